#pragma once

#include "engine/Base.h"
#include "engine/java/Java.h"

#include <jni.h>

/// The Java side in a real virtual machine. A call leaves behind no local reference and no pending exception.
class JniSide : public JavaSide {
public:
    static constexpr jint kVersion = JNI_VERSION_1_6;

    explicit JniSide(JavaVM& machine) : machine_(machine) {}

    JavaValue callStatic(const JavaCall& call) override;

private:
    /// Attaches a thread that Java does not know, until that thread ends. Null when it cannot.
    JNIEnv* environmentOfThisThread();

    JavaVM& machine_;
};

// Texts cross as UTF-16: JNI's own kind of UTF-8 would garble every character beyond the basic plane.

/// Null, with an exception pending, when Java is out of memory.
jstring toJavaString(JNIEnv& env, std::string_view text);
/// Empty for null.
std::string fromJavaString(JNIEnv& env, jstring text);

/*
 * Calls static Java methods from C++, converting arguments on the way in and the result on the way
 * out. A call finds its thread's JNI environment, opens a local reference frame, converts and
 * calls inside it, then clears any exception and drops the frame. By then the result is a plain
 * C++ value. A class or method that is not found, or a Java exception, yields the empty value.
 */
#include "platform/jni/JniSide.h"

#include "engine/text/TextLayout.h"
#include "toolkit/core/Surrogates.h"

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

struct ToJava {
    JNIEnv& env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(const std::string& text) const { return {.l = toJavaString(env, text)}; }
};

/// May leave an exception pending, and then its result means nothing.
JavaValue callMethod(JNIEnv& env, const JavaCall& call)
{
    const jclass type = env.FindClass(call.className.c_str());
    // A failed lookup leaves an exception pending, and most JNI functions may not be called in
    // that state, so without a class the method is not looked up.
    const jmethodID method = type ? env.GetStaticMethodID(type, call.method.c_str(), call.signature.c_str()) : nullptr;
    if (!method)
        return {};

    std::vector<jvalue> arguments;
    for (const JavaValue& argument : call.arguments) {
        arguments.push_back(std::visit(ToJava{env}, argument));
        // Making a Java string can fail, and neither the next conversion nor the call itself may
        // run with that exception pending.
        if (env.ExceptionCheck())
            return {};
    }

    switch (call.resultKind()) {
    case 'Z':
        return env.CallStaticBooleanMethodA(type, method, arguments.data()) != JNI_FALSE;
    case 'I':
        return env.CallStaticIntMethodA(type, method, arguments.data());
    case 'F':
        return env.CallStaticFloatMethodA(type, method, arguments.data());
    case 'D':
        return env.CallStaticDoubleMethodA(type, method, arguments.data());
    case 'L': {
        const auto text = static_cast<jstring>(env.CallStaticObjectMethodA(type, method, arguments.data()));
        return env.ExceptionCheck() ? JavaValue{} : fromJavaString(env, text);
    }
    default:
        env.CallStaticVoidMethodA(type, method, arguments.data());
        return {};
    }
}

}  // namespace

JavaValue JniSide::callStatic(const JavaCall& call)
{
    JNIEnv* env = environmentOfThisThread();
    if (!env)
        return {};

    constexpr int kClassAndResult = 2;
    // Three arguments ask for room for 5 references: up to one for each argument, plus the class
    // and an object result.
    const bool hasFrame = env->PushLocalFrame(static_cast<jint>(call.arguments.size()) + kClassAndResult) == JNI_OK;
    JavaValue result = hasFrame ? callMethod(*env, call) : JavaValue{};
    // This also catches the out-of-memory error that a failed PushLocalFrame leaves pending.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        result = {};
    }
    // Popping without a frame of our own would drop one that belongs to the caller.
    if (hasFrame)
        env->PopLocalFrame(nullptr);
    return result;
}

JNIEnv* JniSide::environmentOfThisThread()
{
    struct Attachment {
        JavaVM& machine;
        ~Attachment() { machine.DetachCurrentThread(); }
    };

    void* env = nullptr;
    if (machine_.GetEnv(&env, kVersion) == JNI_EDETACHED &&
        machine_.AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
        // Constructed when a thread first has to be attached, and destroyed as that thread ends,
        // which detaches it. A thread that the machine already knows skips this block, so it is
        // not detached here.
        thread_local const Attachment attachment{machine_};
    }
    return static_cast<JNIEnv*>(env);
}

jstring toJavaString(JNIEnv& env, std::string_view text)
{
    std::u16string units;
    for (const char32_t character : decodeUtf8(text)) {
        // Beyond the basic plane a character takes two units: U+1F600 becomes D83D DE00.
        if (character >= surrogates::kBasicPlaneSize)
            units += {surrogates::highOf(character), surrogates::lowOf(character)};
        else
            units += static_cast<char16_t>(character);
    }
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string fromJavaString(JNIEnv& env, jstring text)
{
    std::vector<jchar> units(text ? env.GetStringLength(text) : 0);
    if (!units.empty())
        env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // A valid pair uses up two units, hence the extra step of the index. Half a pair on its
        // own becomes U+FFFD, because UTF-8 has no form for it.
        if (surrogates::isHigh(unit) && i + 1 < units.size() && surrogates::isLow(units[i + 1]))
            characters += surrogates::join(unit, units[++i]);
        else
            characters += surrogates::isHigh(unit) || surrogates::isLow(unit) ? kReplacementCharacter : unit;
    }
    return encodeUtf8(characters);
}

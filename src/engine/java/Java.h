#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

/// Nothing (void), a boolean, an int, a float, a double or a String in UTF-8.
using JavaValue = std::variant<std::monostate, bool, int, float, double, std::string>;

/// A kind's letters in a JNI signature: "V" for nothing, "Z", "I", "F", "D", or "Ljava/lang/String;".
const char* javaDescriptorOf(const JavaValue& likeValue);
template <class T>
const char* javaDescriptorOf()
{
    return javaDescriptorOf(JavaValue(std::in_place_type<std::conditional_t<std::is_void_v<T>, std::monostate, T>>));
}

/// A call of a static method.
struct JavaCall {
    /// With slashes: "java/lang/Math".
    std::string className;
    std::string method;
    /// As JNI writes it: "(ILjava/lang/String;)Z".
    std::string signature;
    std::vector<JavaValue> arguments;

    /// The signature's letter for the result: 'V', 'Z', 'I', 'F', 'D', or 'L' for a String.
    char resultKind() const { return signature[signature.find(')') + 1]; }
};

/// Whatever answers the game's calls: a virtual machine, or something in its place.
class JavaSide {
public:
    virtual ~JavaSide() = default;
    /// Nothing when the method is missing or throws. A null String comes back empty.
    virtual JavaValue callStatic(const JavaCall& call) = 0;
};

/// Kept until `shutdown`. Without one, every call gives its default.
void setJavaSide(std::shared_ptr<JavaSide> side);
JavaValue callJava(const JavaCall& call);

/// A Java class whose static methods are called by name. The signature follows from the C++ types.
class JavaClass {
public:
    constexpr explicit JavaClass(const char* name) : name_(name) {}

    constexpr const char* getName() const { return name_; }

    /// Calls a method that returns void.
    template <class... Args>
    void tell(const char* method, const Args&... args) const
    {
        call(method, {}, {valueOf(args)...});
    }

    /// Calls a method that returns a Result; gives the fallback when Java does not answer.
    template <class Result, class... Args>
    Result ask(Result fallback, const char* method, const Args&... args) const
    {
        const JavaValue answer = call(method, fallback, {valueOf(args)...});
        const Result* result = std::get_if<Result>(&answer);
        return result ? *result : fallback;
    }

private:
    template <class T>
    static JavaValue valueOf(const T& value)
    {
        if constexpr (std::is_arithmetic_v<T>)
            return value;
        else
            return std::string(value);
    }

    JavaValue call(const char* method, const JavaValue& likeResult, std::vector<JavaValue> arguments) const;

    const char* name_;
};

}  // namespace engine

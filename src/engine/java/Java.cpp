/*
 * Passes calls of static Java methods to the installed `JavaSide`, and gives an empty value while
 * none is installed. `JavaClass::call` writes the signature from the C++ values and hands the
 * finished call to `callJava`.
 */
#include "engine/java/Java.h"

#include "engine/base/Shared.h"

namespace engine {
namespace {

struct InstalledSide {
    std::shared_ptr<JavaSide> side;
};

}  // namespace

const char* javaDescriptorOf(const JavaValue& likeValue)
{
    // The variant's index picks the entry, so both must keep the same order; the assertion notices
    // only a different count.
    constexpr const char* kDescriptors[] = {"V", "Z", "I", "F", "D", "Ljava/lang/String;"};
    static_assert(std::size(kDescriptors) == std::variant_size_v<JavaValue>);
    return kDescriptors[likeValue.index()];
}

void setJavaSide(std::shared_ptr<JavaSide> side)
{
    shared<InstalledSide>()->side = std::move(side);
}

JavaValue callJava(const JavaCall& call)
{
    const InstalledSide* installed = sharedIfMade<InstalledSide>();
    return installed && installed->side ? installed->side->callStatic(call) : JavaValue{};
}

JavaValue JavaClass::call(const char* method, const JavaValue& likeResult, std::vector<JavaValue> arguments) const
{
    // An int and a string with a bool as `likeResult` give "(ILjava/lang/String;)Z".
    std::string signature = "(";
    for (const JavaValue& argument : arguments)
        signature += javaDescriptorOf(argument);
    signature.append(")").append(javaDescriptorOf(likeResult));
    return callJava({name_, method, std::move(signature), std::move(arguments)});
}

}  // namespace engine

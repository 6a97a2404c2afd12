#include "engine/base/MissingContent.h"

#include "engine/base/Shared.h"

#include <mutex>

namespace engine {
namespace {

struct MissingContent {
    std::mutex lock;  // texts are also looked up from the Java side's thread
    std::map<std::string, int> uses;
};

}  // namespace

void reportMissing(std::string_view kind, std::string_view name)
{
    auto& missing = *shared<MissingContent>();
    const std::lock_guard guard(missing.lock);
    ++missing.uses[std::string(kind).append(" ").append(name)];
}

const std::map<std::string, int>& missingContent()
{
    return shared<MissingContent>()->uses;
}

}  // namespace engine

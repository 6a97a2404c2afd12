#include "engine/base/Shared.h"

#include "engine/scene/Stage.h"

namespace engine {
namespace {

// Never destroyed: at the end of the process the shared instances are simply left behind.
std::vector<std::function<void()>>& cleanUps()
{
    static auto* list = new std::vector<std::function<void()>>;
    return *list;
}

}  // namespace

void atShutdown(std::function<void()> cleanUp)
{
    cleanUps().push_back(std::move(cleanUp));
}

void shutdown()
{
    if (auto* stage = sharedIfMade<Stage>())
        stage->clear();
    drainAutoreleasePool();
    while (!cleanUps().empty()) {
        const auto cleanUp = std::move(cleanUps().back());
        cleanUps().pop_back();
        cleanUp();
        drainAutoreleasePool();
    }
}

}  // namespace engine

#pragma once

namespace engine {

/// The game as its host sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Once, when the stage has its frame size and the files their folders.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace engine

#pragma once

#include "engine/input/Touch.h"

#include <map>
#include <string_view>

namespace engine {

/// Takes the keyboard's text while it has the focus.
class TextReceiver {
public:
    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    virtual void pressReturn() = 0;

protected:
    ~TextReceiver() = default;
};

/// Hands the host's touches and keys to the scene: front to back, children before parents.
/// Nothing is delivered during a scene transition.
class Input {
public:
    Input();
    ~Input();

    void touchDown(Point location, int id = 0);
    void touchMove(Point location, int id = 0);
    void touchUp(Point location, int id = 0);
    /// Cancels every gesture under way.
    void cancelTouches();

    /// Calls the back-key handler of every node that was on stage when the key went down.
    void pressBack();

    TextReceiver* getTextFocus() const { return textFocus_; }
    /// Not owned: a receiver gives the focus up before it dies.
    void setTextFocus(TextReceiver* receiver) { textFocus_ = receiver; }

private:
    struct Claim {
        RefPtr<Node> node;
        RefPtr<TouchListener> listener;
    };
    struct Gesture {
        Touch touch;
        std::vector<Claim> claims;
    };
    using Phase = std::function<void(const Touch&)> TouchListener::*;

    static void deliver(Gesture gesture, Phase phase);
    void finish(int id, Phase phase);

    std::map<int, Gesture> gestures_;
    TextReceiver* textFocus_ = nullptr;
};

Input& input();

}  // namespace engine

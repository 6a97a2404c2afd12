#pragma once

#include "engine/input/MenuItem.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Holds buttons and tracks the finger over them. It starts at (0, 0), so its buttons lie in its parent's space.
class Menu : public Layer {
public:
    static Menu* create() { return make<Menu>(); }
    Menu();

    /// A disabled or hidden menu takes no touch, and a press under way comes to nothing.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Lines the buttons up, centred on the menu's position.
    void alignItemsVertically(float padding);
    void alignItemsHorizontally(float padding);

    /// The front-most visible, enabled button at a point of the window.
    virtual MenuItem* getItemAt(Point world) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

protected:
    bool acceptsTouches() const { return enabled_ && isVisibleInTree(); }
    MenuItem* getPressedItem() const { return pressed_; }
    /// Moves the press to another button, or with null to none.
    void setPressedItem(MenuItem* item);

private:
    void alignItems(Point direction, float padding);

    RefPtr<MenuItem> pressed_;
    std::optional<int> trackedTouch_;
    bool enabled_ = true;
};

}  // namespace engine

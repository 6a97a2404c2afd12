#pragma once

#include "engine/scene/Node.h"

namespace engine {

class MenuItem;

/// What a button does: made from a function that takes the button, or nothing.
class MenuCallback : public std::function<void(MenuItem*)> {
public:
    MenuCallback(std::nullptr_t = nullptr) {}
    template <std::invocable<MenuItem*> F>
    MenuCallback(F callback) : function(std::move(callback))
    {
    }
    template <std::invocable<> F>
    MenuCallback(F callback) : function([callback = std::move(callback)](MenuItem*) { callback(); })
    {
    }
};

/// A button: a direct child of a `Menu`, anchored at its centre and pressed anywhere in its content size.
class MenuItem : public Node {
public:
    /// An invisible button of that size.
    static MenuItem* create(Size size, MenuCallback callback);
    MenuItem();

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isSelected() const { return selected_; }

    /// The finger came onto the button, or left it.
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    /// Calls back, unless disabled.
    virtual void activate();

    void describe(NodeFacts& facts) const override;

private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// A button that shows one of up to three faces. Any node is a face; the normal one gives the size.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* pressed, Node* disabled, MenuCallback callback)
    {
        return make<MenuItemSprite>(normal, pressed, disabled, std::move(callback));
    }
    static MenuItemSprite* create(Node* normal, MenuCallback callback)
    {
        return create(normal, nullptr, nullptr, std::move(callback));
    }
    bool init(Node* normal, Node* pressed, Node* disabled, MenuCallback callback);

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return pressed_; }
    Node* getDisabledImage() const { return disabled_; }
    void setNormalImage(Node* face);
    void setSelectedImage(Node* face) { replaceFace(pressed_, face); }
    void setDisabledImage(Node* face) { replaceFace(disabled_, face); }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    void replaceFace(RefPtr<Node>& slot, Node* face);
    void showCurrentFace();

    RefPtr<Node> normal_;
    RefPtr<Node> pressed_;
    RefPtr<Node> disabled_;
};

/// A text button that swells under the finger.
class MenuItemLabel : public MenuItemSprite {
public:
    static MenuItemLabel* create(Node* label, MenuCallback callback)
    {
        return make<MenuItemLabel>(label, nullptr, nullptr, std::move(callback));
    }

    void selected() override;
    void unselected() override;

private:
    void zoomTo(float scale);
};

/// A button that steps to its next face at each press, before it calls back.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create(RefVector<Node> faces, MenuCallback callback)
    {
        return make<MenuItemToggle>(std::move(faces), std::move(callback));
    }
    bool init(RefVector<Node> faces, MenuCallback callback);

    int getSelectedIndex() const { return index_; }
    void setSelectedIndex(int index);
    Node* getSelectedFace() const { return faces_[index_]; }

    void selected() override;
    void unselected() override;
    void activate() override;

private:
    RefVector<Node> faces_;
    int index_ = 0;
};

}  // namespace engine

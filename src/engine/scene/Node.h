#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Transform.h"
#include "engine/input/Touch.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class Canvas;

/// What a node tells the tools about itself.
struct NodeFacts {
    std::string frame;
    std::string key;
    std::string text;
    std::optional<bool> enabled;
    /// A label's lines as laid out, and the size of its letters in points as drawn.
    std::vector<std::string> lines;
    std::optional<float> fontSize;
};

/// A place in the scene tree. A parent owns its children; a removed node lives to the end of the frame.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }
    static Node* create(Size contentSize);
    ~Node() override;

    // The tree. Children draw by z-order, negative ones behind their parent; equals draw in the order they were added
    // or their z-order was last set.

    /// Returns the child, and ignores null: `icon_ = addChild(Sprite::create("Icon.png"));`
    template <class T>
    T* addChild(T* child, std::optional<int> zOrder = {}, std::optional<int> tag = {})
    {
        adopt(child, zOrder, tag);
        return child;
    }
    template <class T>
    T* addChild(const RefPtr<T>& child, std::optional<int> zOrder = {}, std::optional<int> tag = {})
    {
        return addChild(child.get(), zOrder, tag);
    }
    /// Positions the child and adds it.
    template <class T>
    T* addChildAt(T* child, Point position, std::optional<int> zOrder = {}, std::optional<int> tag = {})
    {
        if (child)
            child->setPosition(position);
        return addChild(child, zOrder, tag);
    }

    /// Also ends the actions and timers of this node and all below it. Touch listeners stay.
    void removeFromParent();
    /// Leaves the parent with actions and timers only paused.
    void detachFromParent();
    void removeChildByTag(int tag);
    void removeAllChildren();

    Node* getParent() const { return parent_; }
    /// Back to front. A copy, so the tree may change while it is walked.
    RefVector<Node> getChildren() const { return children_; }
    int getChildCount() const { return static_cast<int>(children_.size()); }
    /// The first child with the tag; null when there is none or it is no T.
    template <class T = Node>
    T* getChildByTag(int tag) const
    {
        return dynamic_cast<T*>(findChild(tag));
    }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    // Geometry, in design points. The position is where the anchor lies in the parent.

    Point getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setPosition(Point position);
    void setPosition(float x, float y) { setPosition(Point{x, y}); }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }

    /// Fractions of the content size; (0, 0) for a plain node, the centre for pictures, labels and buttons.
    Point getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Point anchor) { change(anchor_, anchor); }
    /// Makes the position that of the bottom left corner; the anchor stays the pivot. On for layers.
    void setPositionedByCorner(bool byCorner) { change(positionedByCorner_, byCorner); }

    virtual Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { change(contentSize_, size); }
    /// The content size times the scale.
    Size getScaledSize() const;
    /// The middle of the content, in the node's own space.
    Point getContentCenter() const { return getContentSize().center(); }

    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float scale) { setScale(scale, scale); }
    /// A negative scale mirrors.
    void setScale(float x, float y);
    void setScaleX(float x) { change(scaleX_, x); }
    void setScaleY(float y) { change(scaleY_, y); }

    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { change(rotation_, degrees); }
    /// A turn in depth about the anchor, in degrees, around an upright axis that leans by `axisTilt`.
    /// It changes only how the node is drawn.
    void setOrbit(float degrees, float axisTilt = 0);
    float getOrbit() const { return orbit_; }

    /// From the node's space to its parent's, and to the window's (or, off stage, to the top of its tree).
    Transform getTransform() const;
    Transform getWorldTransform() const;
    Point convertToWorldSpace(Point local) const { return getWorldTransform().apply(local); }
    Point convertToNodeSpace(Point world) const { return getWorldTransform().inverse().apply(world); }
    /// Where the position lies in the window.
    Point getWorldPosition() const { return parent_ ? parent_->convertToWorldSpace(position_) : position_; }
    /// The content's box in the parent, and in the window.
    Rect getBoundingBox() const { return getTransform().apply(Rect{{}, getOuterSize()}); }
    Rect getWorldBox() const { return getWorldTransform().apply(Rect{{}, getOuterSize()}); }
    bool containsWorldPoint(Point world) const;

    // Looks. Opacity cascades to the children unless switched off; colour only when switched on.

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible);
    /// Visible, and so is every ancestor.
    bool isVisibleInTree() const;

    /// 0 to 255.
    int getOpacity() const { return color_.a; }
    virtual void setOpacity(int opacity) { change(color_, color_.withAlpha(opacity)); }
    Color getColor() const { return color_.withAlpha(255); }
    /// Tints the node. The colour's own opacity is not used.
    virtual void setColor(Color color) { change(color_, color.withAlpha(color_.a)); }
    void setCascadeOpacityEnabled(bool cascade) { change(cascadesOpacity_, cascade); }
    void setCascadeColorEnabled(bool cascade) { change(cascadesColor_, cascade); }
    /// Tint and opacity with what the ancestors hand down.
    Color getDisplayedColor() const;

    // Actions and timers. They run only while the node is on stage.

    /// Returns the action, so `runAction(...)->getDuration()` is the time to wait. An action serves one node.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    /// Short for running `sequence(delay(seconds), call(callback))`.
    Action* runAfter(float seconds, std::function<void()> callback, int tag = kNoTag);
    Action* getActionByTag(int tag) const;
    int getRunningActionCount() const;
    void stopAction(const Action* action);
    /// Stops every action with the tag.
    void stopActionsByTag(int tag);
    void stopAllActions();

    /// Calls back every `interval` seconds; 0 is every frame.
    void schedule(std::string_view key, float interval, std::function<void(float elapsed)> callback);
    void schedule(std::string_view key, float interval, std::function<void()> callback);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    bool isScheduled(std::string_view key) const;
    void unschedule(std::string_view key);
    void unscheduleAll();

    /// Holds and resumes this node's own actions and timers.
    void pause();
    void resume();

    // News and input.

    /// Hears a notification until `stopObserving` or the node's death.
    void observe(std::string_view name, std::function<void(Object* payload)> handler);
    void observe(std::string_view name, std::function<void()> handler);
    void stopObserving(std::string_view name);
    void stopObserving();

    /// A new listener, owned by the node, to fill in.
    TouchListener* addTouchListener();
    void removeTouchListeners();
    /// Hears the back key while on stage; null stops that.
    void setBackKeyHandler(std::function<void()> handler) { backKeyHandler_ = std::move(handler); }

    // Life on stage. A node enters before its children and leaves after them. The engine walks the tree itself, so an
    // override only calls the hooks of base classes that have some.

    bool isRunning() const { return running_; }
    virtual void onEnter() {}
    /// After `onEnter`: at once in a running scene, or when the scene's transition ends.
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit() {}

    // Drawing.

    /// Draws the node and its children. `parent` maps the parent's space to the window's.
    virtual void visit(Canvas& canvas, const Transform& parent);
    /// Says that the node looks different now; a frame in which none does is not drawn.
    void markChanged() const;
    /// The part of the window to which the node confines its children, when it does.
    virtual std::optional<Rect> getClipBox() const { return {}; }
    virtual void describe(NodeFacts&) const {}

protected:
    /// Takes a child in. A view that scrolls passes it on to its content.
    virtual void adopt(Node* child, std::optional<int> zOrder, std::optional<int> tag);
    /// The size by which the node is anchored and boxed: its content size, unless the content scrolls within it.
    virtual Size getOuterSize() const { return getContentSize(); }

    /// Draws the node itself. `transform` maps its space to the window's.
    virtual void draw(Canvas&, const Transform&) {}
    /// Like `getTransform`, with the turn in depth.
    Transform getDrawTransform() const;
    /// The children behind, the node, the children in front.
    void drawTree(Canvas& canvas, const Transform& transform);

    /// Sets a field that shows on screen.
    template <class T>
    void change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        markChanged();
    }

private:
    friend class Input;
    friend class Stage;

    void insertInOrder(Node* child);
    Node* findChild(int tag) const;
    Transform getPivotTransform() const;
    void enterTree();
    void finishEnteringTree();
    void exitTree();
    void stopTree();

    Node* parent_ = nullptr;
    RefVector<Node> children_;
    RefVector<TouchListener> touchListeners_;
    std::function<void()> backKeyHandler_;

    Point position_;
    Point anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    float orbit_ = 0;
    float orbitAxisTilt_ = 0;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    Color color_;
    /// While the node draws, what `getDisplayedColor` gives, so that its children need not climb the tree.
    Color drawnColor_;

    bool visible_ = true;
    bool positionedByCorner_ = false;
    bool cascadesOpacity_ = true;
    bool cascadesColor_ = false;
    bool running_ = false;
    bool hasFinishedEntering_ = false;
    bool isDrawing_ = false;
};

/// Removes a child kept in a member, if there is one, and clears the member.
template <class Pointer>
void removeAndClear(Pointer& node)
{
    if (node)
        std::exchange(node, nullptr)->removeFromParent();
}

}  // namespace engine

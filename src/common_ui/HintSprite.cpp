/*
 * Makes a short text, fits it to a plate and animates the plate over a parent node. The public
 * forms differ in how they build the text, in the unit of its width and in the ending they choose;
 * each hands its result to pop(), which replaces the parent's current toast, runs the animation
 * and returns its length.
 */
#include "common_ui/HintSprite.h"

#include "common_ui/Buttons.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr int kToastTag = 1;
constexpr Point kRise{0, 20};
constexpr Size kPlateMargin{20, 6};

// A toast that stays or only fades remains a child of the parent until the next one replaces it;
// fadeAndLeave takes it out itself.
enum class Ending { stay, fade, fadeAndLeave };

struct Toast {
    Node* parent;
    float inTime;
    int zOrder;
    float height;
    Ending ending;
};

Sprite* createPlate()
{
    return Sprite::create("AlertLayer/HintSprite.pvr.ccz");
}

/// The part of the plate that a text may cover.
Size textRoom()
{
    // A plate is made here only to be measured. One 600 wide in a window 500 wide leaves 500 - 40
    // = 460 for the text.
    const Size plate = createPlate()->getContentSize();
    return {std::min(plate.width, windowSize().width) - 2 * kPlateMargin.width, plate.height - 2 * kPlateMargin.height};
}

QVLabel* boxed(QVLabel* label, float width)
{
    constexpr float kBoxHeight = 100;
    const Size room = textRoom();
    label->setColor(kTextColor);
    label->setAlignment(Align::center, VerticalAlign::center);
    label->setShrinksToFit(true);
    // The box is capped at the plate's room, so a long text shrinks instead of running over the
    // edge.
    label->setDimensions({std::min(width, room.width), std::min(kBoxHeight, room.height)});
    return label;
}

float pop(const Toast& toast, Node* text)
{
    if (!toast.parent)
        return 0;
    // Whatever child carries tag 1 goes, so a parent must not use that tag for a child of its own.
    toast.parent->removeChildByTag(kToastTag);
    const Point place = toast.parent->getContentSize().at({0.5f, toast.height});
    Sprite* plate = toast.parent->addChildAt(createPlate(), place, toast.zOrder, kToastTag);
    plate->addChildAt(text, plate->getContentCenter());
    plate->setOpacity(100);
    plate->setScale(0.5f);
    // With an inTime of 0.1 the plate rises 20 points in 0.1 s and 20 more in 0.6 s; a fade adds 1
    // s, which makes 1.7 s.
    return plate
        ->runAction(sequence(spawn(fadeIn(toast.inTime), scaleTo(toast.inTime, 1), moveBy(toast.inTime, kRise)),
                             moveBy(0.6f, kRise), toast.ending != Ending::stay ? fadeOut(1) : nullptr,
                             toast.ending == Ending::fadeAndLeave ? removeSelf() : nullptr))
        ->getDuration();
}

}  // namespace

float HintSprite::showHintSprite(const std::string& key, float inTime, Node* parent, float width, int zOrder,
                                 float height, int fontSize)
{
    return pop({parent, inTime, zOrder, height, Ending::stay}, boxed(boldLabel(key, fontSize), width));
}

float HintSprite::showHintSpriteAction(const std::string& key, float inTime, Node* parent, float width, int zOrder,
                                       float height, int fontSize)
{
    return pop({parent, inTime, zOrder, height, Ending::fade}, boxed(boldLabel(key, fontSize), resNumber(width)));
}

float HintSprite::showHintSpriteActionAutoText(const std::string& key, float inTime, Node* parent, float width,
                                               int zOrder, float height, int fontSize)
{
    return pop({parent, inTime, zOrder, height, Ending::fadeAndLeave}, boxed(boldLabel(key, fontSize), width));
}

float HintSprite::showHintSpriteActionAutoTextWithNum(const std::string& key, Node* parent, float first, float second,
                                                      float third, int decimals)
{
    QVLabel* label = QVLabel::createDescribeFontWithNum(key, 48, first, second, third, decimals);
    return pop({parent, 0.1f, 10000, 0.5f, Ending::fadeAndLeave}, boxed(label, 480));
}

float HintSprite::showHintSpriteAction(const std::string& firstKey, const std::string& middle,
                                       const std::string& lastKey, float inTime, Node* parent, float width, int zOrder)
{
    constexpr float kFontSize = 37;
    // The row skips boxed(), so the labels take the width as it is and rowOf() gets the room's
    // width.
    Node* row = rowOf({boldLabel(firstKey, kFontSize, width), plainLabel(middle, kFontSize, width),
                       boldLabel(lastKey, kFontSize, width)},
                      0, textRoom().width);
    return pop({parent, inTime, zOrder, 0.5f, Ending::fade}, row);
}

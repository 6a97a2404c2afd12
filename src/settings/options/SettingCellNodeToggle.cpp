/*
 * Draws a settings row whose look is fixed by its cell type: a switch, a pair of size pills or the
 * three speed buttons. createFace picks the builder, and the face it returns becomes the menu
 * item's picture. Switches and size rows never redraw, so another state needs another row of the
 * other type. The speed row is the exception: it keeps its buttons, and refreshItem relights them.
 */
#include "settings/options/SettingCellNodeToggle.h"

#include "settings/options/SetItemNode.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

// One entry serves both states of a switch: the row's type matches either on or off, and which one
// it matches decides the picture.
struct SwitchLook {
    SettingCellType on;
    SettingCellType off;
    const char* icon;
    const char* key;
    // A second, smaller line under the title; null for a title of one line.
    const char* secondKey = nullptr;
};

constexpr SwitchLook kSwitchLooks[] = {
    {kSettingCellLeftHandedOn, kSettingCellLeftHandedOff, "leftHand", "SetLaley_Des_LeftHanded"},
    {kSettingCellAutoHintsOn, kSettingCellAutoHintsOff, "hints", "SetLaley_Des_AutoHints"},
    {kSettingCellCard3On, kSettingCellCard3Off, "drawThree", "SetLaley_Des_Draw3"},
    {kSettingCellCardMoveTipOn, kSettingCellCardMoveTipOff, "moveTip", "SetLaley_Des_CardMoveTip",
     "SetLaley_Des_CardMoveTip1"},
    {kSettingCellAutoCardOn, kSettingCellAutoCardOff, "autoCard", "SetLaley_Des_AutoCard", "SetLaley_Des_AutoCard1"},
    {kSettingCellSoundOn, kSettingCellSoundOff, "sound", "SetLaley_Des_Sound"},
    {kSettingCellNoMoveTipOn, kSettingCellNoMoveTipOff, "noMoves", "SetLaley_Des_NoMoveTip"},
    {kSettingCellFingerHintsOn, kSettingCellFingerHintsOff, "finger", "SetLaley_Des_AutoHintsAnimation"},
};

// Ends well clear of the switch, so that a long title never seems to run into it; so does the line below it.
constexpr float kSwitchTitleWidth = 455;

// The knob sits half the track's height in from one end. On a track 100 wide and 40 high its
// centre is at 80 when on and at 20 when off. The right anchor lets tracks end at the same edge
// whatever their width.
Sprite* switchPicture(bool on)
{
    Sprite* track = Sprite::createWithFrame(on ? "SettingLayer/switchOn.png" : "SettingLayer/switchOff.png");
    const Size size = track->getContentSize();
    const float end = size.height / 2;
    track->addChildAt(Sprite::createWithFrame("SettingLayer/switchTopIcon.png"), {on ? size.width - end : end, end});
    track->setAnchorPoint(kAnchorRight);
    return track;
}

}  // namespace

bool SettingCellNodeToggle::init(SettingCellType type, MenuCallback callback)
{
    cellType_ = type;
    Node* face = createFace();
    // A type without a look gives a null face, and init fails before the menu item sees it.
    return face && MenuItemSprite::init(face, nullptr, nullptr, std::move(callback));
}

Node* SettingCellNodeToggle::createFace()
{
    // The default takes every other type, known or not; getNormalSprite then sorts out those that
    // are no switch.
    switch (cellType_) {
    case kSettingCellSpeedSlow:
    case kSettingCellSpeedMid:
    case kSettingCellSpeedQuick:
        return getActionSpeedNode();
    case kSettingCellFontRegular:
    case kSettingCellFontLarge:
        return getFontSizeNode(false);
    case kSettingCellCardNumRegular:
    case kSettingCellCardNumLarge:
        return getFontSizeNode(true);
    default:
        return getNormalSprite();
    }
}

Node* SettingCellNodeToggle::getNormalSprite() const
{
    const SwitchLook* look = std::ranges::find_if(
        kSwitchLooks, [this](const SwitchLook& each) { return each.on == cellType_ || each.off == cellType_; });
    if (look == std::end(kSwitchLooks))
        return nullptr;

    Node* face = settingRowFace(kSettingRowSize, look->icon);
    face->addChildAt(switchPicture(cellType_ == look->on), resPoint({718, kSettingRowSize.height / 2}));
    // With a second line the title moves up from the middle, 0.5, to 0.66 of the row's height, and
    // the second line goes 43 below it.
    const QVLabel* title = addRowTitle(face, look->key, kSwitchTitleWidth, look->secondKey ? 0.66f : 0.5f);
    if (look->secondKey) {
        QVLabel* secondLine = rowLabel(look->secondKey, 28, kSwitchTitleWidth);
        secondLine->setAnchorPoint(kAnchorLeft);
        face->addChildAt(secondLine, title->getPosition() - resPoint({0, 43}));
    }
    return face;
}

// Serves both text size and card numbers. Both pills are always drawn, and the cell type says
// which is chosen: either of the two large types lights the right one. The pills take no touches
// of their own here, as the row is one button.
Node* SettingCellNodeToggle::getFontSizeNode(bool cardNumbers) const
{
    const bool large = cellType_ == kSettingCellFontLarge || cellType_ == kSettingCellCardNumLarge;
    const float middle = kSettingRowSize.height / 2;
    Node* face = settingRowFace(kSettingRowSize, cardNumbers ? "cardNumbers" : "fontSize");
    addRowTitle(face, cardNumbers ? "SetLaley_Des_CardFont" : "SetLaley_Des_FontSize", 250);
    face->addChildAt(OptionPill::create("SetLaley_Des_Regular", !large), resPoint({445, middle}));
    face->addChildAt(OptionPill::create("SetLaley_Des_Large", large), resPoint({630, middle}));
    return face;
}

// The only builder that fills speedButtons_, which is why refreshItem does nothing in the other
// rows. The buttons are made without asking which speed is current; lighting it is left to
// refreshItem.
Node* SettingCellNodeToggle::getActionSpeedNode()
{
    constexpr float kTitleHeight = 0.74f;
    Node* face = settingRowFace(kSpeedRowSize, "speed", kTitleHeight);
    addRowTitle(face, "SetLaley_Des_ActionSpeed", 600, kTitleHeight);
    for (const SpeedOption& option : kSpeedOptions)
        speedButtons_.push_back(face->addChildAt(SetItemNode::create(option.type), option.getPosition()));
    return face;
}

void SettingCellNodeToggle::refreshItem()
{
    for (SetItemNode* button : speedButtons_)
        button->isCurrentSpeed() ? button->showOnSp() : button->showOffSp();
}

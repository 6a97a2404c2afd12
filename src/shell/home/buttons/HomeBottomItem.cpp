/*
 * Builds the buttons at the foot of the home screen, as two layouts: a toggle with a glow, or a
 * wide plate with icon and label. The pictures hang on an inner body, which the bounces scale,
 * while a press scales the whole item, so the two do not disturb each other. The type is kept as
 * the tag, and the later refresh calls read it to decide what applies. The draw mode comes from
 * the profile at creation; after that the owner has to pass changes in.
 */
#include "shell/home/buttons/HomeBottomItem.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

// Shared by every bounce of the body, so a second one cannot start on top of the first and leave
// it misshapen.
constexpr int kBounceTag = 100;
constexpr float kSecondsPerBounce = 1.5f;
constexpr Color kUnchosenColor{102, 181, 29};
// Places are fractions of the button's body.
constexpr Point kToggleIcon{0.5f, 0.68f};
constexpr Point kToggleLabel{0.5f, 0.27f};
constexpr Point kWideIcon{0.15f, 0.52f};
constexpr Point kDrawThreeIcon{0.15f, 0.5f};
constexpr Point kWideLabel{0.58f, 0.55f};

Size bodySize(HomeBottomItemTypes type)
{
    if (type == kHomeBottomItemPlay)
        return resSize({493, 140});
    return resSize(type == kHomeBottomItemDailyChallenge ? Size{493, 117} : Size{200, 100});
}

// For example, draw three unlit gives "HomeLayer/3cardIcon_1.png", and draw one lit gives
// "HomeLayer/1cardIcon.png".
std::string modeIcon(bool drawThree, bool lit = true)
{
    return format("HomeLayer/%dcardIcon%s.png", drawThree ? 3 : 1, lit ? "" : "_1");
}

}  // namespace

bool HomeBottomItem::init(MenuCallback callback, HomeBottomItemTypes type)
{
    const Size size = bodySize(type);
    // The empty node gives the item its size, from which the places of the pictures are worked
    // out.
    if (!MenuItemSprite::init(Node::create(size), nullptr, nullptr, std::move(callback)))
        return false;
    // Must come before refreshUi below, which reads the tag to choose the icon.
    setTag(type);
    body_ = addChildAt(Node::create(size), size.at(kAnchorBottom));
    // Standing on its bottom edge, the body squashes down towards its foot and not towards its
    // middle.
    body_->setAnchorPoint(kAnchorBottom);

    const bool drawsThree = gameUser()->getCardPatternType() == kCardPatternDrawThree;
    switch (type) {
    case kHomeBottomItemDrawOne:
    case kHomeBottomItemDrawThree:
        buildToggle(type == kHomeBottomItemDrawThree);
        // Chosen when the button and the profile agree. With draw three in the profile, the
        // draw-three toggle gets true == true and the other true == false.
        refreshUi(drawsThree == (type == kHomeBottomItemDrawThree));
        break;
    case kHomeBottomItemPlay:
        buildWideButton("HomeLayer/btn_green.png", modeIcon(drawsThree), "HomeBottomItem_Play", 76,
                        Color::hex(0x14561c));
        placePlayIcon(drawsThree);
        break;
    case kHomeBottomItemDailyChallenge:
        buildWideButton("HomeLayer/btn_yellow.png", "HomeLayer/challengeIcon.png", "HomeBottomItem_Challenge", 64,
                        Color::hex(0x7a3507));
        break;
    }
    return true;
}

Sprite* HomeBottomItem::addPicture(const std::string& frame, Point place)
{
    return body_->addChildAt(Sprite::createWithFrame(frame), getContentSize().at(place));
}

void HomeBottomItem::buildToggle(bool drawThree)
{
    // The glow is a pill of our own that fills the toggle's half of the plate beneath, so it sits in the middle.
    glow_ = addPicture(drawThree ? "HomeLayer/select2.png" : "HomeLayer/select1.png", kAnchorCenter);
    icon_ = addPicture(modeIcon(drawThree), kToggleIcon);
    icon_->setScale(0.56f);
    label_ = body_->addChildAt(boldLabel(drawThree ? "HomeBottomItem_3Card" : "HomeBottomItem_1Card", 34, 140),
                               getContentSize().at(kToggleLabel));
}

void HomeBottomItem::buildWideButton(const std::string& plate, const std::string& icon, const std::string& key,
                                     float fontSize, Color outline)
{
    addPicture(plate, kAnchorCenter);
    icon_ = addPicture(icon, kWideIcon);
    label_ = body_->addChildAt(boldLabel(key, fontSize, 300, kWhite), getContentSize().at(kWideLabel));
    label_->setOutline(outline, 2);
}

void HomeBottomItem::refreshUi(bool chosen)
{
    // The wide buttons have no glow, so for them this does nothing and isChosen stays false.
    if (!glow_)
        return;
    glow_->setVisible(chosen);
    icon_->setFrame(modeIcon(getTag() == kHomeBottomItemDrawThree, chosen));
    label_->setColor(chosen ? kWhite : kUnchosenColor);
}

void HomeBottomItem::refresPlayIcon(bool drawThree)
{
    if (getTag() != kHomeBottomItemPlay)
        return;
    icon_->setFrame(modeIcon(drawThree));
    // The two icons sit at slightly different heights, 0.5 and 0.52, so a change of frame needs a
    // new place too.
    placePlayIcon(drawThree);
    // During another bounce the icon still changes, only without the flip.
    if (!body_->getActionByTag(kBounceTag))
        body_->runAction(sequence(scaleTo(0.08f, 1, 0.6f), scaleTo(0.08f, 1)), kBounceTag);
}

void HomeBottomItem::placePlayIcon(bool drawThree)
{
    icon_->setPosition(getContentSize().at(drawThree ? kDrawThreeIcon : kWideIcon));
}

// The motion itself is shorter than the time returned: after a win it takes 0.3 + 0.03 + 0.3 =
// 0.63 seconds of the 1.5, which leaves a pause before the next step. 0 says that another bounce
// is running and nothing was started.
float HomeBottomItem::bounce(float squashSeconds)
{
    if (body_->getActionByTag(kBounceTag))
        return 0;
    body_->runAction(sequence(scaleTo(squashSeconds, 1.1f, 0.6f), delay(0.03f), scaleTo(0.1f, 0.95f, 1.2f),
                              scaleTo(0.1f, 1.05f, 0.9f), scaleTo(0.1f, 1)),
                     kBounceTag);
    return kSecondsPerBounce;
}

float HomeBottomItem::showSucceedAction()
{
    const float seconds = bounce(0.3f);
    // The light is added only if the bounce started, and the finger hint is switched off only if
    // the light could be made.
    if (seconds > 0 && addChildAt(passingEffect(kMapAnimationHomePlayLight), getContentCenter(), 10))
        gameUser()->setFirstShowHomeFinger(false);
    return seconds;
}

void HomeBottomItem::selected()
{
    MenuItemSprite::selected();
    setScale(QVMenuItemNormalSprite::kPressedScale);
}

void HomeBottomItem::unselected()
{
    MenuItemSprite::unselected();
    setScale(1);
}

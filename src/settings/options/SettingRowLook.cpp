/*
 * Builds the parts that rows of the settings share: the face with its separator and icon, the
 * labels, the pill of an option, and the test for the speed in use. A face comes first, since
 * addRowTitle() reads its height to place the title. Sizes and places arrive in art pixels and are
 * converted here on their way to the nodes.
 */
#include "settings/options/SettingRowLook.h"

#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr Color kChosenColor{253, 221, 64};
constexpr Color kUnchosenColor{50, 163, 95};
constexpr float kIconX = 46;
constexpr float kTitleX = 98;
/// Two points more with the large-font option.
constexpr float kTitleSize = 44;

}  // namespace

Node* settingRowFace(Size size, const std::string& icon, float iconHeight)
{
    Node* face = Node::create(resSize(size));
    face->addChildAt(Sprite::createWithFrame("SettingLayer/line.png"), resPoint({size.width / 2, 0}));
    face->addChildAt(Sprite::createWithFrame("SettingLayer/" + icon + ".png"),
                     resPoint({kIconX, iconHeight * size.height}));
    return face;
}

QVLabel* addRowTitle(Node* face, const std::string& key, float maxWidth, float height)
{
    QVLabel* title = rowLabel(key, kTitleSize, maxWidth);
    title->setAnchorPoint(kAnchorLeft);
    // Only x is converted, because the face's height has been through resSize() already.
    return face->addChildAt(title, {resNumber(kTitleX), height * face->getContentSize().height});
}

QVLabel* rowLabel(const std::string& key, float size, float maxWidth, Color color)
{
    QVLabel* label = QVLabel::createBoldFont(key, size, false, size + 2);
    label->setColor(color);
    label->setLabelWidth(maxWidth);
    return label;
}

bool OptionPill::init(const std::string& key, bool chosen)
{
    pill_ = addChild(Sprite::create());
    label_ = addChild(boldLabel(key, 38, 150));
    showChosen(chosen);
    // The pill is created without a picture, so its size is known only after showChosen() has set
    // a frame.
    setContentSize(pill_->getContentSize());
    setAnchorPoint(kAnchorCenter);
    for (Node* part : getChildren())
        part->setPosition(getContentCenter());
    return true;
}

void OptionPill::showChosen(bool chosen)
{
    isChosen_ = chosen;
    pill_->setFrame(chosen ? "SettingLayer/switchOn1.png" : "SettingLayer/switchOff1.png");
    pill_->setVisible(true);
    label_->setColor(chosen ? kChosenColor : kUnchosenColor);
}

void OptionPill::hidePill(bool lit)
{
    // Only the picture goes: isChosen_ stays as it was, and the next showChosen() makes the pill
    // visible again.
    if (lit == isChosen_)
        pill_->setVisible(false);
    label_->setColor(kUnchosenColor);
}

bool SpeedOption::isCurrent() const
{
    // The speeds are compared exactly, so a stored 1.5 matches none of them and makes the middle
    // option the current one.
    const auto stored = std::ranges::find(kSpeedOptions, gameUser()->getActionSpeed(), &SpeedOption::speed);
    return type == (stored == kSpeedOptions.end() ? kSettingCellSpeedMid : stored->type);
}

Point SpeedOption::getPosition() const
{
    return resPoint({x, 0.31f * kSpeedRowSize.height});
}

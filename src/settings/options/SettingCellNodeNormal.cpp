/*
 * Turns a cell type into a row with an icon, a title and an arrow, using a table of looks. The
 * arrow and any value text share one node, and pressing or releasing the row rescales that node as
 * a whole.
 */
#include "settings/options/SettingCellNodeNormal.h"

#include "settings/options/SettingRowLook.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

struct LinkLook {
    SettingCellType type;
    const char* icon;
    const char* key;
    // Null for a row without a value; a key here also narrows the title.
    const char* valueKey = nullptr;
};

constexpr LinkLook kLinkLooks[] = {
    {kSettingCellSupport, "support", "SetLaley_Des_Support"},
    {kSettingCellHowToPlay, "howToPlay", "SetLaley_Des_HowToPlay"},
    {kSettingCellPrivacyPolicy, "privacy", "SetLaley_Des_PrivacyPolicy"},
    {kSettingCellPrivacyOptions, "privacyOptions", "Setting_PrivacySettings"},
    {kSettingCellTermsOfService, "terms", "SetLaley_Des_TermsOfService"},
    {kSettingCellQuit, "quit", "SetLaley_Des_Quit"},
    // In each language this key reads that language's own name.
    {kSettingCellLanguage, "earthIcon", "SetLaley_Des_Language", "SetLaley_Des_English"},
    {kSettingCellStatistics, "statistics", "SetLaley_Des_Statistics"},
    {kSettingCellCloudSave, "Save", "Save_Title"},
};

}  // namespace

bool SettingCellNodeNormal::init(SettingCellType type, MenuCallback callback)
{
    const LinkLook* look = std::ranges::find(kLinkLooks, type, &LinkLook::type);
    // A type missing from the table fails before anything is built, so a new link row needs an
    // entry above.
    if (look == std::end(kLinkLooks))
        return false;

    Node* face = settingRowFace(kSettingRowSize, look->icon);
    // A value takes up to 260 and ends 34 left of the arrow's centre, at 698 - 34 = 664. It can
    // thus reach back to 404, so the title gets 280 instead of 530.
    addRowTitle(face, look->key, look->valueKey ? 280 : 530);
    trailing_ = face->addChildAt(Node::create(), resPoint({698, kSettingRowSize.height / 2}));
    trailing_->addChild(Sprite::createWithFrame("SettingLayer/arrow.png"));
    if (look->valueKey)
        trailing_->addChildAt(rowLabel(look->valueKey, 44, 260), resPoint({-34, 0}))->setAnchorPoint(kAnchorRight);
    return MenuItemSprite::init(face, nullptr, nullptr, std::move(callback));
}

void SettingCellNodeNormal::selected()
{
    MenuItemSprite::selected();
    trailing_->setScale(QVMenuItemNormalSprite::kPressedScale);
}

void SettingCellNodeNormal::unselected()
{
    MenuItemSprite::unselected();
    trailing_->setScale(1);
}

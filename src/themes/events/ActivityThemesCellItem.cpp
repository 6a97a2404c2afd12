/*
 * Draws one event row and can switch it to another event, which lets a scrolling list reuse it.
 * `init` builds the parts once and leaves their content to `refreshWithType`, which picks banner
 * and caption from a table and decides on the two marks from the profile and the shop.
 */
#include "themes/events/ActivityThemesCellItem.h"

#include "common_ui/Buttons.h"
#include "profile/DataSource.h"
#include "themes/shop/ShopPieces.h"
#include "themes/shop/ThemeShop.h"
#include "toolkit/widgets/QVLanguageFitLabelBMFont.h"

namespace {

struct Banner {
    const char* frame;
    const char* key;
};

// Ordered by event number, starting at 1, so entries must stay in step with `DailyMissionType`.
constexpr Banner kBanners[] = {
    {"ActivityThemesLayer/FatherDay.png", "SuperDaddy_des"},
    {"ActivityThemesLayer/SummerDay.png", "SummerDay_Des"},
    {"ActivityThemesLayer/Anniversary.png", "Anniversary_Des"},
    {"ActivityThemesLayer/AutumnDay.png", "MapleSeason_Des"},
    {"ActivityThemesLayer/AllSaintsDay.png", "AllSaintsDay_Des"},
    {"ActivityThemesLayer/ThanksgivingDay.png", "ThanksgivingDay_Des"},
    {"ActivityThemesLayer/Christmas.png", "Christmas_Des"},
    {"ActivityThemesLayer/ValentinesDay.png", "Valentine_Des"},
    {"ActivityThemesLayer/SpringDay.png", "SpringDay_Des"},
    {"ActivityThemesLayer/MotherDay.png", "MotherDay_Des"},
};

constexpr float kCaptionY = 38;
constexpr float kCaptionScale = 0.8f;
constexpr float kCaptionWidth = 225;
constexpr float kPressedButtonScale = 0.8f;

const Banner& bannerOf(DailyMissionType type)
{
    // Event 3 reads entry 2. A number outside the table, such as 0 for no event, falls back to the
    // first entry instead of reading past the end.
    return kBanners[type >= 1 && type <= std::ssize(kBanners) ? type - 1 : 0];
}

}  // namespace

bool ActivityThemesCellItem::init(DailyMissionType type, MenuCallback callback)
{
    if (!MenuItemSprite::init(Node::create(kSize), nullptr, nullptr, std::move(callback)))
        return false;
    // Empty until `refreshWithType` sets its frame.
    banner_ = addChildAt(Sprite::create(), kSize.center());
    description_ =
        addChildAt(QVLanguageFitLabelBMFont::createWithBMFontFitLanguage("GameText/GameTextY60", bannerOf(type).key),
                   {20, kCaptionY});
    description_->setAnchorPoint(kAnchorLeft);
    viewButton_ = addChildAt(buttonFace("CommonResources/Btn_Green_small1.png", "ThemesGuideLayer_View", 46),
                             {kSize.width - 80, kCaptionY - 1});
    // A child of the button's picture, so it shrinks along with it on a press.
    newMark_ = viewButton_->addChildAt(Sprite::createWithFrame("CommonResources/New.png"),
                                       viewButton_->getContentSize().at({0.92f, 0.85f}));
    discount_ = addChildAt(discountBadge(), {24, kSize.height - 24});
    discount_->setRotation(-30);
    refreshWithType(type);
    return true;
}

void ActivityThemesCellItem::refreshWithType(DailyMissionType type)
{
    cellType_ = type;
    banner_->setFrame(bannerOf(type).frame);
    // Set after the frame, so that a banner of another size still fills the row.
    banner_->setContentSize(kSize);
    description_->setTextKey(bannerOf(type).key);
    // Measured after the new text is set. A caption 450 wide gets 225 / 450 = 0.5, and one 200
    // wide stays at the cap of 0.8. The lower limit of 1 avoids dividing by zero for an empty
    // text.
    description_->setScale(
        std::min(kCaptionScale, kCaptionWidth / std::max(1.0f, description_->getContentSize().width)));

    // Nothing left to pay means that the player has the whole set, and then neither mark shows.
    const bool isOwned = theme_shop::priceOfMissing(theme_shop::eventSet(type)) == 0;
    newMark_->setVisible(!isOwned && gameUser()->getDailyMissionTypeNew(type));
    discount_->setVisible(!isOwned && theme_shop::isRunning(type));
}

void ActivityThemesCellItem::selected()
{
    MenuItemSprite::selected();
    // Shrinks just the button, though the whole row takes the press.
    viewButton_->setScale(kPressedButtonScale);
}

void ActivityThemesCellItem::unselected()
{
    MenuItemSprite::unselected();
    viewButton_->setScale(1);
}

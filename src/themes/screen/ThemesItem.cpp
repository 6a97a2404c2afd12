/*
 * Draws one theme cell as layers over an empty button: picture, selection frame, padlock with
 * price, check mark and "new" mark. Measures come from a table with one row per theme type.
 * refreshWithId() returns a cell to its plain state, and the other methods then add what the
 * screen asks for. Lock and check mark are linked: a mark fills up by a timer that does not start
 * while isLocked_ is true, and the end of the unlocking starts it.
 */
#include "themes/screen/ThemesItem.h"

#include "common_ui/Effects.h"
#include "themes/screen/GoldItem.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

/// Sizes are in art pixels, places in fractions of the cell.
struct Look {
    Size cell;
    float pictureScale;
    Size selection;
    float lockScale;
    Point priceTag;
    Point newMark;
    // Seconds a dropped check mark stays before it fades. On a card face it is gone after 0.2 +
    // 0.25 = 0.45 s.
    float checkMarkWait;
    float checkMarkFade;
};

// Rows must follow the order of the theme types from kThemesBg on, as lookOf() subtracts to find
// them.
constexpr Look kLooks[] = {
    {{136, 199}, 1, {160, 222}, 0.75f, {0.5f, 0.08f}, {0.95f, 0.95f}, 0, 0.15f},     // background
    {{565, 209}, 1, {585, 222}, 1, {0.85f, 0.13f}, {0.95f, 0.87f}, 0.2f, 0.25f},     // card face
    {{110, 167}, 1, {130, 181}, 0.61f, {0.5f, 0.12f}, {0.9f, 0.9f}, 0.2f, 0.25f},    // card back
    {{136, 199}, 1, {160, 222}, 0.75f, {0.5f, 0.08f}, {0.95f, 0.95f}, 0, 0.15f},     // background effect
    {{136, 162}, 1.6f, {158, 184}, 0.75f, {0.5f, 0.08f}, {0.95f, 0.95f}, 0, 0.15f},  // click effect
};

constexpr Color kLockedTint{178, 178, 178};
constexpr float kMatScale = 1.6f;
constexpr float kUnlockSeconds = 0.834f;
// In percent. An empty mark is full after 15 frames, the last step being cut off at 100.
constexpr float kFillPerFrame = 7;
// Marks both the bursting padlock and the delayed unlocking, so that refreshWithId() can cancel
// the two together.
constexpr int kUnlockTag = 13;
constexpr char kFillTimer[] = "updateTime";

const Look& lookOf(ThemesType type)
{
    return kLooks[type - kThemesBg];
}

}  // namespace

Size ThemesItem::getCellSize(ThemesType type)
{
    return resSize(lookOf(type).cell);
}

std::string ThemesItem::getPictureName(Theme theme)
{
    if (theme.type == kThemesBgEffect)
        return ThemesData::getBgEffNameOfIndex(theme.id);
    if (theme.type == kThemesClickEffect)
        return ThemesData::getClickCardEffNameOfIndex(theme.id);
    if (theme.id < 0 || theme.id >= ThemesData::getItemCount(theme.type))
        return {};
    if (theme.type == kThemesBg)
        return format("Bg/bg_%d.png", theme.id);
    if (theme.type == kThemesCardFace)
        return format("ThemesCardPreview/cf__%d.png", theme.id);
    return format("CardBack/cardback_%d.png", theme.id);
}

bool ThemesItem::init(Theme theme, MenuCallback callback)
{
    // The name is tested first, so a theme without a picture never becomes a button.
    if (getPictureName(theme).empty() ||
        !QVMenuItemNormalSprite::init(Node::create(getCellSize(theme.type)), std::move(callback)))
        return false;
    theme_ = theme;
    const Look& look = lookOf(theme.type);
    const Point center = getContentCenter();

    picture_ = addChildAt(Sprite::create(), center, 2);
    picture_->setScale(look.pictureScale);
    selection_ = addChildAt(NineSlice::createWithFrame("ThemesLayer/Select.png", {18, 18, 17, 17}), center, 2);
    selection_->setContentSize(resSize(look.selection));
    newMark_ = addChildAt(Sprite::createWithFrame("CommonResources/New.png"), getContentSize().at(look.newMark), 1000);
    refreshWithId(theme.id);
    return true;
}

void ThemesItem::refreshWithId(int id)
{
    theme_.id = id;
    setTag(id);
    if (const std::string name = getPictureName(theme_); !name.empty())
        picture_->setFrame(name);
    dim(false);
    isLocked_ = false;
    removeAndClear(lock_);
    // Without this, an unlocking begun for the former theme would end later and clear the lock of
    // the new one.
    stopActionsByTag(kUnlockTag);
    removeChildByTag(kUnlockTag);
    stopUpdateTime();
    removeAndClear(checkMark_);
    selection_->setVisible(false);
    hiddenNewSp();
}

void ThemesItem::showLockSprite(int price)
{
    // A lock already shown stays as it is, with its old price; refreshWithId() removes it.
    if (price < 1 || lock_)
        return;
    const Look& look = lookOf(theme_.type);
    isLocked_ = true;
    lock_ = addChild(Node::create(), 3);
    lock_->addChildAt(Sprite::createWithFrame("ThemesLayer/lock.png"), getContentCenter())->setScale(look.lockScale);
    lock_->addChildAt(GoldItem::create(price), getContentSize().at(look.priceTag));
    dim(true);
}

void ThemesItem::hiddenLockSprite()
{
    // The padlock and the grey go at once, but isLocked_ stays true until the burst is over, 0.834
    // s later.
    removeAndClear(lock_);
    dim(false);
    showLockAnimation();
}

void ThemesItem::showLockAnimation()
{
    addChildAt(passingEffect(kGameAnimationLock, "active", lookOf(theme_.type).lockScale), getContentCenter(), 10,
               kUnlockTag);
    const auto unlock = [this] {
        isLocked_ = false;
        startUpdateTime();
    };
    runAfter(kUnlockSeconds, unlock, kUnlockTag);
}

void ThemesItem::hiddenSelectedSprite()
{
    selection_->setVisible(false);
    hiddenProgressTimes();
}

void ThemesItem::showProgressTimes()
{
    removeAndClear(checkMark_);
    checkMark_ =
        addChildAt(ProgressBar::create(Sprite::createWithFrame("ThemesLayer/right.png")), getContentCenter(), 3);
    startUpdateTime();
}

void ThemesItem::hiddenProgressTimes()
{
    stopUpdateTime();
    const Look& look = lookOf(theme_.type);
    // The member is cleared at once while the old mark fades by itself, so a new mark can be added
    // meanwhile and getPercentage() answers 0.
    if (ProgressBar* mark = std::exchange(checkMark_, nullptr))
        mark->runAction(sequence(delay(look.checkMarkWait), fadeOut(look.checkMarkFade), removeSelf()));
}

void ThemesItem::setPercentage(float percentage)
{
    // This also starts the timer, so the mark goes on from the given value: from 40 it is full
    // after 9 more frames. On a locked item it stays put.
    showProgressTimes();
    checkMark_->setPercentage(percentage);
}

void ThemesItem::startUpdateTime()
{
    if (!isLocked_ && !isScheduled(kFillTimer))
        schedule(kFillTimer, 0, [this] { updateTime(); });
}

void ThemesItem::stopUpdateTime()
{
    unschedule(kFillTimer);
}

void ThemesItem::updateTime()
{
    if (checkMark_)
        checkMark_->setPercentage(std::min(100.0f, getPercentage() + kFillPerFrame));
    // Also stops when there is no mark to fill, as after unlocking a theme that is not selected.
    if (!checkMark_ || getPercentage() >= 100)
        stopUpdateTime();
}

bool ThemesCardFaceItem::init(int id, MenuCallback callback)
{
    // Made before the base init(), which calls dim() through refreshWithId() and so already needs
    // the mat. It can only be added as a child afterwards, at order 1 beneath the picture at 2.
    mat_ = Sprite::createWithFrame("ThemesLayer/cardFaceBg.png");
    if (!ThemesItem::init({kThemesCardFace, id}, std::move(callback)))
        return false;
    addChildAt(mat_, getContentCenter(), 1)->setScale(kMatScale);
    return true;
}

void ThemesCardFaceItem::dim(bool dimmed)
{
    for (Sprite* picture : {mat_, picture_})
        picture->setColor(dimmed ? kLockedTint : kWhite);
}

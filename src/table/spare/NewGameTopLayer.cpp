/*
 * Shows the profile's title, level and experience on a panel, and animates a win's experience into
 * the bar. The gain is booked in the profile during `init`, while `shownExperience_` keeps the old
 * amount. `startAddExpAction` then flies icons to the bar and starts a timer whose ticks raise the
 * shown amount until it meets the profile's, levelling up on the way. Each change ends in
 * `refresh`, which redraws the panel from the profile and `shownExperience_`. The title button
 * opens and closes a list of titles, where picking an earned one stores it in the profile.
 */
#include "table/spare/NewGameTopLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "platform/GameSound.h"
#include "profile/DataSource.h"
#include "table/spare/TitleItems.h"
#include "toolkit/widgets/QVIgnoreMoveMenu.h"
#include "toolkit/widgets/QVLanguageFitLabelBMFont.h"
#include "toolkit/widgets/scroll/QVScrollLayer.h"

namespace {

constexpr char kCountUp[] = "count up";
constexpr char kExperienceIcon[] = "NewGameTopLayer/expIcon.png";
constexpr float kCountUpSeconds = 1;
constexpr int kFlyingIcons = 10;
constexpr Point kChooserSlide{0, 60};

}  // namespace

bool NewGameTopLayer::init(bool titleButton, bool addExperience, bool backdrop)
{
    GameUser* user = gameUser();
    // Read before the gain is added; otherwise the bar would start at its final amount and have
    // nothing to count up.
    shownExperience_ = user->getUserExperience();
    if (addExperience) {
        gained_ = user->getGameSuccessBonusExpNum() + user->getDailyWinActionExpNum();
        user->addUserExperience(gained_);
    }
    if (backdrop)
        addBackdrop();
    panel_ =
        addChildAt(Sprite::create("GameLayer/NewGameTopLayerBG.png"), windowSize().at(kAnchorTop) - Point{0, 8}, 2);
    panel_->setAnchorPoint(kAnchorTop);
    addExperienceBar();
    addTitle(titleButton);
    refresh();
    return true;
}

void NewGameTopLayer::addBackdrop()
{
    // Centred at three quarters of the window's height and half as high as the window, the shade
    // covers the upper half.
    Sprite* shade = addChildAt(Sprite::createWithFrame("NewGameTopLayer/shade.png"), windowSize().at({0.5f, 0.75f}));
    shade->setContentSize({windowSize().width, windowSize().height / 2});
    shade->setOpacity(130);
}

void NewGameTopLayer::addExperienceBar()
{
    const Size size = panel_->getContentSize();
    const Point middle = size.at({0.54f, 0.27f});
    panel_->addChildAt(Sprite::createWithFrame("NewGameTopLayer/progressBg.png"), middle);
    bar_ = panel_->addChildAt(ProgressBar::create(Sprite::createWithFrame("NewGameTopLayer/progress.png")), middle);
    // The icon hangs 12 to the left of the bar's edge, so the bar has to exist first. The flying
    // icons later aim at this one.
    icon_ =
        panel_->addChildAt(Sprite::createWithFrame(kExperienceIcon), {bar_->getBoundingBox().left() - 12, middle.y});
    experienceLabel_ = panel_->addChildAt(plainLabel("", 30), middle);
    levelLabel_ = panel_->addChildAt(plainLabel("", 48, 200, {255, 226, 120}), size.at({0.2f, 0.68f}));
}

void NewGameTopLayer::addTitle(bool asButton)
{
    const Point place = panel_->getContentSize().at({0.66f, 0.68f});
    titleItem_ = panel_->addChild(Menu::create())->addChildAt(TitleItem::create([this] { toggleChooser(); }), place);
    // When disabled, the item still shows the title but cannot open the chooser.
    titleItem_->setEnabled(asButton);
    if (!asButton || !gameUser()->checkCanShowNewGameFingerAnimation())
        return;
    finger_ = panel_->addChildAt(loopingEffect(kGameAnimationFinger, "idle", 0.35f), place + Point{80, 0}, 1);
    if (finger_) {
        // Starts transparent, so that the finger stays unseen through the delay and then fades in.
        finger_->setOpacity(0);
        finger_->runAction(sequence(delay(0.4f), fadeIn(0.5f)));
    }
}

void NewGameTopLayer::refresh()
{
    const GameUser* user = gameUser();
    const int needed = user->getNextUserLevelExperienceNum();
    // Guards the division for a level that reports no further need; the bar is then empty.
    bar_->setPercentage(needed > 0 ? 100 * shownExperience_ / needed : 0);
    experienceLabel_->setPlainText(format("%d/%d", static_cast<int>(shownExperience_), needed));
    levelLabel_->setPlainText(format("LV.%d", user->getUserLevel()));
    // Keeps the title between 1 and the highest one that the level allows, whatever number the
    // profile holds. The upper limit must be at least 1 for `clamp` to be valid.
    titleItem_->showTitle(std::clamp(user->getTitleId(), 1, GameUser::getTitleIdOfUserLevel(user->getUserLevel())));
}

void NewGameTopLayer::startAddExpAction(Point from)
{
    constexpr float kFlight = 0.6f;
    const Point goal = icon_->getWorldPosition();
    const auto arrive = [this, goal] {
        playSound(kSoundEffectGold);
        addChildAt(rewardFlash(), goal, 4);
    };
    // Icons leave 0.02 s apart: the first lands after 0.6 s and the tenth after 0.78 s, each with
    // its own sound and flash.
    for (int i = 0; i < kFlyingIcons; ++i) {
        addChildAt(Sprite::createWithFrame(kExperienceIcon), from, 3)
            ->runAction(sequence(delay(0.02f * i), sineIn(moveTo(kFlight, goal)), call(arrive), removeSelf()));
    }
    addChildAt(amountFigure(gained_), from, 3)
        ->runAction(sequence(moveBy(0.5f, {0, 60}), spawn(moveBy(0.25f, {0, 30}), fadeOut(0.25f)), removeSelf()));
    // Counting begins as the first icon lands, while the others are still in the air.
    runAfter(kFlight, [this] { startUpdateTime(); });
}

void NewGameTopLayer::startUpdateTime()
{
    schedule(kCountUp, 0, [this](float seconds) { updateTime(seconds); });
}

void NewGameTopLayer::stopUpdateTime()
{
    unschedule(kCountUp);
}

void NewGameTopLayer::updateTime(float seconds)
{
    GameUser* user = gameUser();
    // Spreads the gain over about one second: a gain of 50 moves 1 in a tick of 0.02 s. The
    // minimum of 1 keeps the count moving when nothing was gained.
    const float step = std::max(gained_, 1) * seconds / kCountUpSeconds;
    // Never runs past the profile's own amount, so a long tick cannot overshoot.
    shownExperience_ = std::min<float>(shownExperience_ + step, user->getUserExperience());
    // `needed` is read before the level-up, so the old level's need is what gets subtracted: 105
    // shown of 100 needed leaves 5 in the new level. One tick handles at most one level, and the
    // test for the end waits for a later tick.
    if (const int needed = user->getNextUserLevelExperienceNum(); needed > 0 && shownExperience_ >= needed) {
        user->checkIsUserLevelUp();
        shownExperience_ -= needed;
    } else if (shownExperience_ >= user->getUserExperience()) {
        stopUpdateTime();
    }
    refresh();
}

void NewGameTopLayer::showDailyWinAction()
{
    constexpr float kGrowth = 0.2f;
    playSound(kSoundEffectBonus);
    const std::string key = format("GameOverLayer_Des_DailyWin%d", gameUser()->getWinNumOfDay());
    Node* praise = QVLanguageFitLabelBMFont::createWithBMFontFitLanguage("GameText/GameTextY60", key);
    if (!addChildAt(praise, windowCenter(), 5))
        return;
    // Leaves room for the later growth of 0.2. In a window 640 wide, a text of 800 gets 0.8 - 0.2
    // = 0.6 and grows to 0.8, which is exactly 640. Short texts stop at 1.
    const float scale = std::min(1.0f, windowSize().width / praise->getContentSize().width - kGrowth);
    praise->setScale(0);
    praise->runAction(sequence(backOut(scaleTo(0.27f, scale)), delay(0.5f), scaleTo(0.5f, scale + kGrowth),
                               fadeOut(0.3f), removeSelf()));
}

void NewGameTopLayer::toggleChooser()
{
    playSound(kSoundEffectButton);
    removeAndClear(finger_);
    // The pointer is cleared before the fade begins, so a tap during the fade opens a new chooser
    // instead of closing the old one twice.
    if (Node* closing = std::exchange(chooser_, nullptr)) {
        closing->runAction(sequence(spawn(sineIn(moveBy(0.15f, kChooserSlide)), fadeOut(0.4f)), removeSelf()));
        return;
    }
    // Starts 60 above its resting place and slides down from behind the panel, whose order of 2 is
    // above this 1.
    chooser_ =
        addChildAt(createChooser(), Point{windowCenter().x, panel_->getBoundingBox().bottom()} + kChooserSlide, 1);
    chooser_->setAnchorPoint(kAnchorTop);
    chooser_->setOpacity(0);
    chooser_->runAction(spawn(sineOut(moveBy(0.25f, -kChooserSlide)), fadeIn(0.4f)));
}

Node* NewGameTopLayer::createChooser()
{
    constexpr Size kRow = TitleBtnItem::kSize;
    constexpr Size kView{kRow.width, 6.5f * kRow.height};
    int titles = 0;
    // Counts titles upwards from 1 until a number has no level above 0, so title numbers must have
    // no gaps.
    while (GameUser::getLevelOfTitleId(titles + 1) > 0)
        ++titles;

    Sprite* frame = Sprite::create("GameLayer/NewGameTopLayer_Item_bg.png");
    auto* list = frame->addChildAt(QVScrollLayer::createList(kView, kQVScrollLayerStyleVertical),
                                   frame->getContentCenter() - kView.center());
    // The content is as high as all rows together, while the view shows six and a half; the cut
    // row hints that the list scrolls.
    list->setContentSize({kRow.width, titles * kRow.height});
    Menu* menu = list->addChild(QVIgnoreMoveMenu::createClipped());
    for (int title = 1; title <= titles; ++title) {
        const bool earned = GameUser::getLevelOfTitleId(title) <= gameUser()->getUserLevel();
        // Unearned titles get a grey row, which takes no callback.
        TitleBtnItem* row =
            earned ? TitleBtnItem::create(title, [=, this] { chooseTitle(title); }) : TitleGrayItem::create(title);
        row->setChosen(title == gameUser()->getTitleId());
        // Heights count from the bottom, so title 1 gets the top place: with 10 titles its centre
        // is at 9.5 rows, or 513.
        menu->addChildAt(row, kRow.at({0.5f, titles - title + 0.5f}));
    }
    list->scrollToTop();
    return frame;
}

void NewGameTopLayer::chooseTitle(int title)
{
    // A row tapped while its chooser fades out finds the pointer already cleared and changes
    // nothing.
    if (!chooser_)
        return;
    gameUser()->setTitleId(title);
    refresh();
    // The chooser is open here, so this call closes it.
    toggleChooser();
}

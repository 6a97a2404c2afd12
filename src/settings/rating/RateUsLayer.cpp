/*
 * Leads the player through a rating card whose steps replace one another within one dialog. Each
 * step starts with beginStep(), which clears away the last one, and then adds its own pictures and
 * buttons. The main button always runs googleRateCallBack(), which picks what follows from step_
 * and stars_: five stars lead to the store step, fewer to the reasons and then the thanks. Leaving
 * by the close button does not mark the game as rated, while finishing the store or the thanks
 * step does.
 */
#include "settings/rating/RateUsLayer.h"

#include "profile/DataSource.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

/// By step.
constexpr const char* kBackgrounds[] = {
    "AlertLayer/RateUsLayer/RateStepOneBg.pvr.ccz", "AlertLayer/RateUsLayer/RateStepThreeBg.pvr.ccz",
    "AlertLayer/RateUsLayer/RateStepTwoBg.pvr.ccz", "AlertLayer/RateUsLayer/RateStepFourBg.pvr.ccz"};

constexpr Color kTileColor{250, 250, 250, 255};
// The same tile, darker and half transparent while it is held down.
constexpr Color kPressedTileColor{128, 128, 128, 128};
constexpr float kSlideTime = 0.5f;

// In art pixels.
constexpr float kMargin = 58;
constexpr float kButtonY = 83;
constexpr float kButtonHeight = 80;
constexpr float kButtonPadding = 20;
constexpr Size kStarTile{90, 90};
constexpr Size kTickTile{70, 70};

/// A picture with words in it, from the language's sheet.
Sprite* words(const std::string& name)
{
    return Sprite::createWithFrame("GoogleRateLayer/" + name + ".png");
}

/// The picture on a plain tile.
Node* tile(const std::string& frame, Size size, Color color)
{
    // The size is used as it is, so callers convert art pixels before they come here.
    Node* face = Node::create(size);
    face->addChild(ColorLayer::create(color, size));
    face->addChildAt(Sprite::createWithFrame(frame), size.center());
    return face;
}

// Each state gets a tile of its own, since a node can have only one parent.
void setPicture(MenuItemSprite* button, const std::string& frame, Size size)
{
    button->setNormalImage(tile(frame, size, kTileColor));
    button->setSelectedImage(tile(frame, size, kPressedTileColor));
}

MenuItemSprite* tileButton(const std::string& frame, Size size, MenuCallback callback)
{
    return MenuItemSprite::create(tile(frame, size, kTileColor), tile(frame, size, kPressedTileColor), nullptr,
                                  std::move(callback));
}

/// As wide as its words, whatever their language.
MenuItemSprite* wordButton(const std::string& name, MenuCallback callback)
{
    // The sprite is made here just to measure the words: 200 wide with a padding of 20 on both
    // sides gives 240, before conversion of the padding.
    const Size size{words(name)->getContentSize().width + 2 * resNumber(kButtonPadding), resNumber(kButtonHeight)};
    return tileButton("GoogleRateLayer/" + name + ".png", size, std::move(callback));
}

void slideOff(Sprite* line, std::function<void()> done)
{
    // Meant for lines held by their left end, as addLine() makes them: one 400 wide ends up
    // between -400 and 0, just outside the card.
    const Point offCard{-line->getContentSize().width, line->getPositionY()};
    // The callback runs after the slide, so it may remove the line.
    line->runAction(sequence(sineIn(moveTo(kSlideTime, offCard)), call(std::move(done))));
}

}  // namespace

bool RateUsLayer::init(const std::string& from)
{
    // Comes before the first step, whose stars and words are looked up by frame name.
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    from_ = from;
    initGoolePlayRateAlert();
    return true;
}

void RateUsLayer::loadResources()
{
    addSpriteFramesWithFile("AlertLayer/RateUsLayer/RateUsLayer.plist");
    // Whichever sheet is loaded, words() asks for the same frame names, so each sheet must have
    // them all. Languages other than Chinese and German get the last one.
    if (QVLanguageHelper::isChinese())
        addSpriteFramesWithFile("AlertLayer/RateUsLayer/GoogleRateLayer_Zh.plist");
    else if (QVLanguageHelper::getCurrentLanguage() == kQVLanguageGerman)
        addSpriteFramesWithFile("AlertLayer/RateUsLayer/GoogleRateLayer_De.plist");
    else
        addSpriteFramesWithFile("AlertLayer/RateUsLayer/GoogleRateLayer.plist");
}

Sprite* RateUsLayer::getBgSprite()
{
    // The background of Step::stars, with which step_ starts out, so the first beginStep() finds
    // nothing to change.
    return Sprite::create(kBackgrounds[0]);
}

// The steps

void RateUsLayer::beginStep(Step step)
{
    // The step is the index into kBackgrounds, so that table must follow the order of Step and not
    // the numbers in its file names: store is 1 and takes the second entry.
    if (std::exchange(step_, step) != step)
        changeBackgroundSprite(kBackgrounds[static_cast<int>(step)]);
    // This also removes the main button. mainButton_ is not reset, so each step has to call
    // addButtons() before using it.
    menu_->removeAllChildren();
    removeAndClear(card_);
    // Cuts off whatever leaves the card, so that lines and titles can slide in and out at its
    // edges.
    card_ = bgNode_->addChild(ScissorNode::create(visibleSize_));
    // These pointed into the card and the menu that were just emptied. A null title_ also tells
    // initStarAlert() that no star has been pressed yet.
    lines_ = {};
    arrow_ = title_ = nullptr;
    setStarSprites({});
    setFeedItemMenus({});
    setFeedSprites({});
}

Sprite* RateUsLayer::addLine(const std::string& picture, float y)
{
    Sprite* line = card_->addChildAt(words(picture), resPoint({kMargin, y}));
    line->setAnchorPoint(kAnchorLeft);
    return line;
}

void RateUsLayer::addButtons(const std::string& closePicture, const std::string& mainPicture)
{
    mainButton_ = wordButton(mainPicture, [this] { googleRateCallBack(); });
    mainButton_->setAnchorPoint(kAnchorRight);
    // The button's edge lies 58 - 20 = 38 from the card's, so that the words inside its padding
    // end at the margin of 58.
    menu_->addChildAt(mainButton_, {visibleSize_.width - resNumber(kMargin - kButtonPadding), resNumber(kButtonY)});
    if (closePicture.empty())
        return;
    MenuItem* close = wordButton(closePicture, [this] { googleCloseButtonAction(); });
    close->setAnchorPoint(kAnchorRight);
    // Right against the main button's left edge, wherever the length of its words puts that.
    menu_->addChildAt(close, mainButton_->getPosition() - Point{mainButton_->getContentSize().width, 0});
}

void RateUsLayer::initGoolePlayRateAlert()
{
    beginStep(Step::stars);
    lines_ = {addLine("content_click_1", 510), addLine("content_click_2", 405), addLine("content_click_3", 186)};
    initStarSprites();
    addButtons("button_close", "button_rate");
    // Has to follow addButtons(), as the disabled picture takes the size of the finished button.
    mainButton_->setDisabledImage(
        tile("GoogleRateLayer/button_rate_disable.png", mainButton_->getContentSize(), kTileColor));
    // Until starMenuCallBack() enables it, so this step cannot be left by the main button while
    // stars_ is still 0.
    mainButton_->setEnabled(false);
}

void RateUsLayer::initStarSprites()
{
    for (int i = 0; i < kStars; ++i) {
        starSprites_.push_back(
            tileButton("RateUsLayer/star_none.png", resSize(kStarTile), [this, i] { starMenuCallBack(i + 1); }));
        // The index fits because beginStep() emptied the list. The stars stand at x = 110, 225,
        // 340, 455 and 570.
        menu_->addChildAt(starSprites_[i], resPoint({110 + 115.0f * i, 286}), 0, i + 1);
    }
    arrow_ = card_->addChildAt(Sprite::createWithFrame("RateUsLayer/arrow.png"), resPoint({543, 204}));
}

void RateUsLayer::initStarAlert(int stars)
{
    const std::string picture = format("GoogleRateLayer/title_%d.png", stars);
    // From the second press on the three lines have been sent off already, and only the title's
    // picture changes.
    if (title_)
        return title_->setFrame(picture);

    removeAndClear(arrow_);
    slideOff(lines_[0], [this] { removeFirstLineSprite(); });
    slideOff(lines_[1], [this] { removeSecondeLineSprite(); });
    slideOff(lines_[2], [this] { removeThirdLineSprite(); });
    const float y = resNumber(458);
    title_ = card_->addChild(Sprite::createWithFrame(picture));
    // Starts out of sight: on a card 600 wide, a title of 300 has its centre at 900 and moves to
    // 300.
    title_->setPosition(visibleSize_.width + title_->getContentSize().width, y);
    title_->runAction(sineIn(moveTo(kSlideTime, {visibleSize_.width / 2, y})));
}

void RateUsLayer::initRateGoogleAlert()
{
    beginStep(Step::store);
    addLine("content_google_1", 746);
    addLine("content_google_2", 635);
    card_->addChildAt(words("content_google_3"), {visibleSize_.width / 2, resNumber(360)});
    addButtons("button_cancle", "button_rategoogle");
}

void RateUsLayer::initFeedBackAlert()
{
    beginStep(Step::feedback);
    addLine("title_feed", 718);
    // Six reasons from y = 626 down to 186. The box and the words share one callback, so pressing
    // either ticks the reason. The pictures count from 1, ticked_ from 0.
    for (int i = 0; i < kReasons; ++i) {
        const float y = 626 - 88.0f * i;
        const auto tick = [this, i] { feedMenuCallBack(i); };
        feedItemMenus_.push_back(tileButton("RateUsLayer/nochoose_icon.png", resSize(kTickTile), tick));
        feedSprites_.push_back(wordButton(format("feeditem_%d", i + 1), tick));
        menu_->addChildAt(feedItemMenus_[i], resPoint({82, y}), 0, i + 1);
        menu_->addChildAt(feedSprites_[i], resPoint({118, y}), 0, i + 1)->setAnchorPoint(kAnchorLeft);
    }
    addButtons("button_cancle", "button_submit");
}

void RateUsLayer::initThanksAlert()
{
    beginStep(Step::thanks);
    card_->addChildAt(words("feedback"), {visibleSize_.width / 2, resNumber(270)});
    addButtons({}, "button_done");
}

// The buttons

void RateUsLayer::starMenuCallBack(int stars)
{
    initStarAlert(stars);
    stars_ = stars;
    for (int i = 0; i < kStars; ++i)
        setPicture(starSprites_[i], i < stars ? "RateUsLayer/star_red.png" : "RateUsLayer/star_none.png",
                   resSize(kStarTile));
    mainButton_->setEnabled(true);
}

void RateUsLayer::feedMenuCallBack(int reason)
{
    // The flag is changed first, and the picture then follows it; a second press takes the tick
    // away.
    ticked_[reason] = !ticked_[reason];
    setPicture(feedItemMenus_[reason],
               ticked_[reason] ? "RateUsLayer/choose_icon.png" : "RateUsLayer/nochoose_icon.png", resSize(kTickTile));
}

void RateUsLayer::googleRateCallBack()
{
    switch (step_) {
    case Step::stars:
        // Only a full five stars lead to the store; one to four lead to the reasons.
        return stars_ == kStars ? initRateGoogleAlert() : initFeedBackAlert();
    case Step::store:
        return rateUsButtonAction();
    case Step::feedback:
        return initThanksAlert();
    case Step::thanks:
        return finishRated();
    }
}

void RateUsLayer::googleCloseButtonAction()
{
    playSoundEffect(kSoundEffectButton);
    dismissAction(false);
}

void RateUsLayer::closeButtonAction()
{
    playSoundEffect(kSoundEffectButton);
    dismissAction(true);
}

void RateUsLayer::rateUsButtonAction()
{
    playSoundEffect(kSoundEffectButton);
    QVGameCommon::openRateUrl();
    finishRated();
}

// Both ways through the card end here, so fewer than five stars also count as rated once the
// thanks are confirmed.
void RateUsLayer::finishRated()
{
    appInfo()->setDidRate(true);
    dismissAction(false);
}

void RateUsLayer::dismissAction(bool animated)
{
    // Must be set before dismiss() for the closing to go without animation.
    if (!animated)
        setLayerAnimation(kQVAlertAnimationNone);
    dismiss();
}

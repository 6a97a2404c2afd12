/*
 * Shows two cards side by side, this device on the left and the cloud on the right, each with a
 * select button beneath it. Both are drawn by `selectNode` from a `Progress` record, so they
 * differ only in their data. A press reports the chosen side as a confirmation state; the transfer
 * itself is not started here.
 */
#include "settings/cloud/SelectProgressLayer.h"

#include "common_ui/Buttons.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/QVDate.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLanguageFitLabelBMFont.h"

namespace {

constexpr Color kCaptionColor{255, 245, 17};
// Each column stands this far from the middle, which puts the two 324 art pixels apart.
constexpr float kColumnOffset = 162;
// The margin at both sides of a card, kept by the figure lines and by the heading's width.
constexpr float kCardInset = 22;

/// One side of the choice.
struct Progress {
    const char* headingKey;
    const char* picture;
    std::string time;
    int wins;
    int coins;
};

Progress deviceProgress()
{
    // An upload carries the time that the player was shown here.
    GameUser* user = gameUser();
    // This changes the profile: opening the dialog is enough to move the local time to now.
    user->setLocalTime(QVDate::now());
    return {"Save_SelectYourDeviceDes", "SelectProgressLayer/device.png",
            QVFirebaseHelper::formatCloudTime(*user->getLocalTime()), user->getWinLevelNum(), user->getGoldCoinsNum()};
}

Progress cloudProgress()
{
    const GameUser* user = gameUser();
    // Reads what the user object holds of the cloud's copy and makes no request, so the snapshot
    // must have arrived before. The flow opens this dialog on `kSaveProgressSnapshot`.
    return {"Save_SelectCloudBackupDes", "SelectProgressLayer/cloud.png", user->getCloudTime(), user->getCloudWinNum(),
            user->getCloudGoldNum()};
}

void addFigureLine(Node* card, float depth, Node* caption, int figure)
{
    const Size size = card->getContentSize();
    const float y = belowTop(size, depth).y;
    const float inset = resNumber(kCardInset);
    // The caption is anchored at its left edge and the figure at its right, so figures of
    // different lengths still end on one line.
    card->addChildAt(caption, {inset, y})->setAnchorPoint(kAnchorLeft);
    card->addChildAt(plainLabel(std::to_string(figure), 44, 130), {size.width - inset, y})
        ->setAnchorPoint(kAnchorRight);
}

}  // namespace

bool SelectProgressLayer::init()
{
    addSpriteFramesWithFile("AlertLayer/SelectProgressLayer.plist");
    if (!QVAlertLayer::init())
        return false;
    addTitleBar("Save_GameSyncBtn");

    // Subtracting this gives the left column and adding it the right one, for cards and buttons
    // alike.
    const Point column = resPoint({kColumnOffset, 0});
    const Point cards = belowTop(visibleSize_, 440);
    const Point buttons = belowTop(visibleSize_, 820);
    bgNode_->addChildAt(selectNode(false), cards - column);
    bgNode_->addChildAt(selectNode(true), cards + column);
    menu_->addChildAt(textButton(kGreenButtonSmall, "Save_SelectBtn", 56, [this] { yesAction(); }), buttons - column);
    menu_->addChildAt(textButton(kGreenButtonSmall, "Save_SelectBtn", 56, [this] { noAction(); }), buttons + column);
    return true;
}

Node* SelectProgressLayer::selectNode(bool cloud)
{
    const Progress progress = cloud ? cloudProgress() : deviceProgress();
    Sprite* plate = Sprite::createWithFrame("SelectProgressLayer/item2.png");
    plate->setScale(1.6f);
    // The plate is scaled inside a wrapping node. What is added to the card therefore keeps its
    // own size instead of growing by 1.6 too.
    Node* card = rowOf({plate});
    const Size size = card->getContentSize();

    Node* heading = QVLanguageFitLabelBMFont::createWithBMFontFitLanguage("GameText/GameTextY60", progress.headingKey);
    // The heading is drawn at 0.75 or smaller, to stay between the margins. With a card 300 wide
    // and margins of 22, 256 are left, so a heading 400 wide is scaled to 0.64.
    heading->setScale(std::min(0.75f, (size.width - 2 * resNumber(kCardInset)) / heading->getContentSize().width));
    card->addChildAt(heading, belowTop(size, 48));
    card->addChildAt(Sprite::createWithFrame(progress.picture), belowTop(size, 180));
    card->addChildAt(boldLabel("Save_SureTimeDes", 36, 260, kCaptionColor), belowTop(size, 296));
    card->addChildAt(plainLabel(progress.time, 30, 270), belowTop(size, 342));
    addFigureLine(card, 430, boldLabel("Save_SureLvDes", 40, 130, kCaptionColor), progress.wins);
    addFigureLine(card, 520, Sprite::createWithFrame("SelectProgressLayer/gold.png"), progress.coins);
    return card;
}

void SelectProgressLayer::yesAction()
{
    // `reportPress` does not tell whether the press counted, and the closing below must follow
    // only one that did.
    if (!acceptPress())
        return;
    reportMenuItem(kSaveProgressKeepDeviceConfirm);
    dismiss();
}

// The button under the cloud's card. Despite the name it is no refusal: it leads to a confirmation
// just as `yesAction` does for the device.
void SelectProgressLayer::noAction()
{
    reportPress(kSaveProgressUseCloudConfirm);
}

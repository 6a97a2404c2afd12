/*
 * Builds a column of cards and arrows from one page's sprite sheet and pops the pieces up in turn,
 * top to bottom. init() stores the page and loads its sheet, showInNode() lays the column out, and
 * closItemAction() dismisses it unless the lock is on.
 */
#include "common_ui/HelpStepsLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "toolkit/core/language/QVLanguageHelper.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr int kStepCount = 3;
constexpr float kStepDistance = 330;  // art pixels
constexpr float kFirstDelay = 0.1f;
constexpr float kStagger = 0.15f;

}  // namespace

bool HelpStepsLayer::init(Page page)
{
    page_ = std::move(page);
    addSpriteFramesWithFile("AlertLayer/" + page_.name + ".plist");
    if (!QVAlertLayer::init())
        return false;
    setLayerAnimation(kQVAlertAnimationFade);
    menu_->addChildAt(MenuItem::create(visibleSize_, [this] { closItemAction(); }), visibleSize_.center());
    return true;
}

void HelpStepsLayer::showInNode(Node* node)
{
    QVAlertLayer::showInNode(node);

    std::vector<Node*> column;
    for (int step = 1; step <= kStepCount; ++step) {
        column.push_back(getItemNode(step));
        if (step < kStepCount)
            column.push_back(Sprite::createWithFrame(page_.name + "/arrows.png"));
    }
    // Each element takes half a step. Starting 380 above the centre, the cards stand at 380, 50
    // and -280 art pixels with the arrows at 215 and -115 between them; the closing line lands at
    // -495.
    Point place = visibleSize_.center() + resPoint({0, kStepDistance + 50});
    float wait = kFirstDelay;
    for (Node* element : column) {
        popUp(bgNode_->addChildAt(element, place), wait);
        place.y -= resNumber(kStepDistance / 2);
        wait += kStagger;
    }
    const float end =
        popUp(bgNode_->addChildAt(boldLabel("GetStuckLayer_Tap", 48, 680), place - resPoint({0, 50})), wait);

    // Set for every page but true only for one that insists; the timer clears it at the time
    // popUp() gave for the closing line, and taps before that do nothing.
    isLocked_ = page_.insistsOnReading;
    runAfter(end, [this] { isLocked_ = false; });
}

Node* HelpStepsLayer::getItemNode(int step) const
{
    Sprite* card = Sprite::create("AlertLayer/PuzzleHelpLayerBG.png");
    const float fontSize = QVLanguageHelper::getCurrentLanguage() == kQVLanguageRussian ? 45 : 48;
    card->addChildAt(Sprite::createWithFrame(format("%s/icon%d.png", page_.name.c_str(), step)), resPoint({125, 112}));
    card->addChildAt(paragraph(page_.keyPrefix + std::to_string(step), fontSize, {370, 184}), resPoint({425, 112}));
    return card;
}

void HelpStepsLayer::closItemAction()
{
    if (isLocked_)
        return;
    playSoundEffect(kSoundEffectButton);
    dismiss();
}

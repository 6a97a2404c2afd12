/*
 * Asks for a typed word and reports `kCodeConfirmed` only when the entry matches. A wrong entry
 * brings a hint and leaves the dialog unlatched, so the player can try again or cancel.
 */
#include "settings/cloud/DeleteAccountLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/ChoiceButtons.h"
#include "common_ui/HintSprite.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

/// The same in every language.
constexpr char kWord[] = "DELETE";
// Must not fall below the six letters of `kWord`, or no entry could match.
constexpr int kMaxLength = 12;

bool isTheWord(std::string_view text)
{
    // Only a to z are raised, so "delete" and "Delete" both match. The typed text alone is
    // converted, so `kWord` has to stay in capitals; an empty entry or one with an extra space
    // differs in length and fails.
    const auto capital = [](char letter) { return letter >= 'a' && letter <= 'z' ? char(letter - 'a' + 'A') : letter; };
    return std::ranges::equal(text, std::string_view(kWord), {}, capital);
}

}  // namespace

bool DeleteAccountLayer::init()
{
    addSpriteFramesWithFile("AlertLayer/DeleteAccountLayer.plist");
    if (!QVAlertLayer::init())
        return false;
    addTitleBar("Save_DeleteTitle");
    bgNode_->addChildAt(Sprite::createWithFrame("DeleteAccountLayer/bin.png"), belowTop(visibleSize_, 255));
    bgNode_->addChildAt(paragraph("Save_EnterDes", 44, {600, 190}), belowTop(visibleSize_, 475));
    addWordBox();
    addChoice(*menu_, belowTop(visibleSize_, 815), {"Save_DeleteBtn", [this] { yesAction(); }},
              {"Save_CancelBtn", [this] { closItemAction(); }});
    return true;
}

void DeleteAccountLayer::addWordBox()
{
    NineSlice* background = NineSlice::createWithFrame("DeleteAccountLayer/DellteTextBg.png");
    const Size picture = background->getOriginalSize();
    wordBox_ = EditBox::create({1.6f * picture.width, 1.6f * picture.height}, background);
    wordBox_->setFontSize(resNumber(53));
    wordBox_->setFontColor(kTextColor);
    wordBox_->setAlignment(Align::center);
    wordBox_->setMaxLength(kMaxLength);
    wordBox_->setPlaceholder(kWord);
    bgNode_->addChildAt(wordBox_, belowTop(visibleSize_, 650));
}

void DeleteAccountLayer::yesAction()
{
    // Only reads the latch: a wrong word must not use up the one press that counts. `reportPress`
    // sets it once the word is right.
    if (isLatched())
        return;
    if (isTheWord(wordBox_->getText())) {
        // Ends the input before the report, because this dialog stays open beneath the loading
        // one.
        wordBox_->endEditing();
        reportPress(kCodeConfirmed);
    } else {
        playSoundEffect(kSoundEffectButton);
        HintSprite::showHintSpriteAction("Save_IncorrectInput", 0.1f, this, 700, 100, 0.5f);
    }
}

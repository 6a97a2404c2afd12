/*
 * Turns the notification `kSaveProgressState` into a call of the virtual `saveProgressState`,
 * which by default passes the state to the delegate after `kForwardDelay`.
 */
#include "settings/cloud/CloudDialog.h"

#include "common_ui/Buttons.h"
#include "platform/Notifications.h"

namespace {

constexpr float kForwardDelay = 0.25f;

}  // namespace

void CloudDialog::onEnter()
{
    observe(kSaveProgressState, [this](Object* payload) {
        // A payload that is null or no `Integer` gives a null pointer here and is dropped.
        if (const auto* state = dynamic_cast<const Integer*>(payload))
            saveProgressState(state->getValue());
    });
}

void CloudDialog::saveProgressState(int state)
{
    // This goes past the latch on purpose of order: a state must still get through after a button
    // press has latched the dialog.
    runAfter(kForwardDelay, [this, state] { reportMenuItem(state); });
}

void CloudDialog::addIntroduction(float pictureDepth, float textDepth)
{
    addSpriteFramesWithFile("AlertLayer/SaveProgressLayer.plist");
    addTitleBar("Save_Title");
    bgNode_->addChildAt(Sprite::createWithFrame("SaveProgressLayer/cloud.png"), belowTop(visibleSize_, pictureDepth));
    bgNode_->addChildAt(paragraph("Save_Des", 42, {600, 135}), belowTop(visibleSize_, textDepth));
}

MenuItem* CloudDialog::itemNode(const std::string& frame, const std::string& icon, const std::string& key,
                                MenuCallback action)
{
    return textButton(frame, key, 58, std::move(action), "SaveProgressLayer/" + icon);
}

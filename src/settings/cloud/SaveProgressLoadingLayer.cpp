/*
 * Shows a spinner while a request runs and sorts the states that arrive. Those with a result
 * dialog go on to the delegate, a finished deletion is completed here, and others just close the
 * dialog. With neither a button nor a working back key, it leaves the stage only through such a
 * state.
 */
#include "settings/cloud/SaveProgressLoadingLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "common_ui/HintSprite.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "settings/cloud/DeleteAccountLayer.h"

namespace {

constexpr float kSecondsPerTurn = 3.5f;
constexpr float kRestartDelay = 1;

}  // namespace

bool SaveProgressLoadingLayer::init()
{
    addSpriteFramesWithFile("AlertLayer/SaveProgressLoadingLayer.plist");
    if (!QVAlertLayer::init())
        return false;
    Sprite* spinner = Sprite::createWithFrame("SaveProgressLoadingLayer/Loading.png");
    spinner->runAction(spinForever(kSecondsPerTurn));
    Sprite* plate = Sprite::createWithFrame("SaveProgressLoadingLayer/plate.png");
    plate->addChildAt(rowOf({spinner, boldLabel("Loading_Btn", 56, 320)}, 14), plate->getContentCenter());
    bgNode_->addChildAt(plate, visibleSize_.center());
    return true;
}

void SaveProgressLoadingLayer::saveProgressState(int state)
{
    switch (state) {
    case kSaveProgressBusy:
        // The wait goes on: for the same state the flow has the sync dialog start an upload, and
        // this dialog stays up for its answer.
        return;
    case kSaveProgressFailed:
    case kSaveProgressSuccess:
    case kSaveProgressRestored:
    case kSaveProgressCloudNotice:
        return CloudDialog::saveProgressState(state);
    case kSaveProgressDeletedOffline:
    case kSaveProgressDeleted:
        return finishDeletion();
    default:
        return dismissWhenShown();
    }
}

void SaveProgressLoadingLayer::finishDeletion()
{
    // The screens beneath show a profile that is gone, so no later answer may uncover them.
    stopObserving();
    // Only the panel is hidden. The dialog itself stays on stage, because it carries the hint and
    // the delayed restart, and it goes on swallowing the back key.
    bgNode_->setVisible(false);
    HintSprite::showHintSprite("Save_DeleteSuccessDes", 0.1f, this, 500);
    DataSource::sharedDataSource()->deleteAccount();
    // The pause of `kRestartDelay` gives the player a second to see the hint before the game
    // starts over.
    runAfter(kRestartDelay, [] { notifications().post(kRestartAfterAccountDeleted); });
}

void SaveProgressLoadingLayer::didDismissActionDone()
{
    // A deletion that succeeds never closes this dialog. After any other, the one beneath has no live button left.
    for (Node* sibling : getParent()->getChildren()) {
        // The deletion dialog latched itself when it reported, so `layerDismiss` would do nothing;
        // `dismissWhenShown` does not ask the latch.
        if (auto* deletion = dynamic_cast<DeleteAccountLayer*>(sibling))
            deletion->dismissWhenShown();
    }
    CloudDialog::didDismissActionDone();
}

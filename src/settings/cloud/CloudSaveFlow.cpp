/*
 * Routes each dialog's report to a handler for that dialog's type, which closes the dialog, opens
 * the next one or starts a request. Most requests go through `waitFor`, which puts up the loading
 * dialog first; the state that answers comes back as a report of its own and leads to a result
 * dialog. This works only if the delegate hands the reports it gets to `handleMenuItem`.
 */
#include "settings/cloud/CloudSaveFlow.h"

#include "platform/QVAdController.h"
#include "settings/cloud/DeleteAccountLayer.h"
#include "settings/cloud/SaveProgressLoadingLayer.h"
#include "settings/cloud/SaveProgressLoginLayer.h"
#include "settings/cloud/SaveProgressStateLayer.h"
#include "settings/cloud/SelectProgressLayer.h"
#include "settings/cloud/SyncProgressLayer.h"
#include "settings/options/SettingLayer.h"

namespace {

constexpr float kShortDelay = 0.4f;
constexpr float kLongDelay = 0.5f;

void requestDeletion()
{
    // Offline or signed out, no account request is made. The state passed on instead is one that
    // the loading dialog finishes just as it does `kSaveProgressDeleted`.
    if (QVAdController::CheckNetworkConnection() && QVFirebaseHelper::isLogin())
        QVFirebaseHelper::deleteAccount();
    else
        QVFirebaseHelper::getSaveProgressState(kSaveProgressDeletedOffline, {}, {}, {}, {});
}

}  // namespace

bool CloudSaveFlow::handleMenuItem(QVAlertLayer* dialog, int code)
{
    // The type has to be settled before the code is read, because codes overlap: 0 is both
    // `SaveProgressLoginLayer::kCodeSignIn` and `DeleteAccountLayer::kCodeConfirmed`. A null
    // dialog fails every cast and gives false.
    if (auto* settings = dynamic_cast<SettingLayer*>(dialog))
        settingsDidReport(*settings, code);
    else if (auto* login = dynamic_cast<SaveProgressLoginLayer*>(dialog))
        loginDidReport(*login, code);
    else if (auto* sync = dynamic_cast<SyncProgressLayer*>(dialog))
        syncDidReport(*sync, code);
    else if (auto* selection = dynamic_cast<SelectProgressLayer*>(dialog))
        selectionDidReport(*selection, code);
    else if (auto* result = dynamic_cast<SaveProgressStateLayer*>(dialog))
        resultDidReport(*result, code);
    else if (auto* waiting = dynamic_cast<SaveProgressLoadingLayer*>(dialog))
        waitingDidReport(*waiting, code);
    else if (dynamic_cast<DeleteAccountLayer*>(dialog))
        waitFor(requestDeletion, kLongDelay);
    else
        return false;
    return true;
}

// Reports

void CloudSaveFlow::settingsDidReport(QVAlertLayer& dialog, int code)
{
    // A second report during the closing would open another dialog on top of the first one's
    // successor.
    if (dialog.getIsDismissing())
        return;
    dialog.dismiss();
    if (code == SettingLayer::kCodeDeleteAccount)
        showSaveProgressStateLayer(kSaveProgressDeleteConfirm);
    else if (code == SettingLayer::kCodeCloudSave)
        QVFirebaseHelper::isLogin() ? showSyncProgressLayer() : showSaveProgressLoginLayer();
}

void CloudSaveFlow::loginDidReport(LatchedDialog& dialog, int code)
{
    // After `kCodeSignIn` the dialog stays open beneath the loading one. It forwards arriving
    // states too, and the first of them takes the other branch and closes it.
    if (code == SaveProgressLoginLayer::kCodeSignIn)
        waitFor(QVFirebaseHelper::login, kShortDelay);
    else
        dialog.dismissWhenShown();
}

void CloudSaveFlow::syncDidReport(LatchedDialog& dialog, int code)
{
    if (dialog.getIsDismissing())
        return;
    // Sync leaves this dialog open, since the answer to the snapshot request reaches it as a
    // further report: `kSaveProgressSnapshot` then closes it and opens the choice.
    if (code == SyncProgressLayer::kCodeSync)
        return waitFor(QVFirebaseHelper::getCloudDataSnapshot, kShortDelay);
    // The cloud holds no copy yet, so there is nothing to choose.
    if (code == kSaveProgressBusy)
        return QVFirebaseHelper::setCloudData();

    dialog.dismissWhenShown();
    if (code == kSaveProgressSnapshot)
        showSelectProgressLayer();
    else if (code == kSaveProgressSignOutConfirm)
        showSaveProgressStateLayer(kSaveProgressSignOutConfirm);
}

void CloudSaveFlow::selectionDidReport(LatchedDialog& dialog, int code)
{
    dialog.dismissWhenShown();
    // Nothing is transferred yet. The two codes of the choice are themselves states with a
    // yes-or-no dialog, and the request waits for that answer.
    showSaveProgressStateLayer(SaveProgressState(code));
}

void CloudSaveFlow::resultDidReport(LatchedDialog& dialog, int code)
{
    dialog.dismissWhenShown();
    // The code is the state that the dialog showed, so a failure leads to a new login, a success
    // to the sync dialog and a confirmation to its request or, for the deletion, to the typed
    // word.
    switch (code) {
    case kSaveProgressFailed:
        return waitFor(QVFirebaseHelper::login, kLongDelay);
    case kSaveProgressSuccess:
        return showSyncProgressLayer();
    case kSaveProgressSignOutConfirm:
        return QVFirebaseHelper::loginOut();
    case kSaveProgressDeleteConfirm:
        return showDeleteAccountLayer();
    case kSaveProgressUseCloudConfirm:
        return waitFor(QVFirebaseHelper::getCloudData, kShortDelay);
    case kSaveProgressKeepDeviceConfirm:
        return waitFor(QVFirebaseHelper::setCloudData, kShortDelay);
    // `kSaveProgressRestored` and `kSaveProgressCloudNotice` end here: their button only closes
    // the dialog.
    default:
        return;
    }
}

void CloudSaveFlow::waitingDidReport(LatchedDialog& dialog, int code)
{
    if (dialog.getIsDismissing())
        return;
    dialog.dismissWhenShown();
    // Scheduled on `screen_`, because the loading dialog is on its way out. The action holds
    // `this`, so the flow must still exist when it runs.
    screen_->runAfter(kShortDelay, [this, code] { showSaveProgressStateLayer(SaveProgressState(code)); });
}

// Dialogs

void CloudSaveFlow::open(QVAlertLayer* dialog)
{
    if (willOpenDialog_)
        willOpenDialog_();
    // The delegate comes before the showing, since a cloud dialog starts to observe states as soon
    // as it enters the stage.
    dialog->setDelegate(delegate_);
    dialog->showInNode(screen_);
}

void CloudSaveFlow::waitFor(void (*request)(), float delay)
{
    // The loading dialog must be up before the request is made, or an answer that comes at once
    // would find it not yet listening.
    showSaveProgressLoadingLayer();
    screen_->runAfter(delay, request);
}

void CloudSaveFlow::showSaveProgressLoginLayer()
{
    open(SaveProgressLoginLayer::create());
}

void CloudSaveFlow::showSyncProgressLayer()
{
    open(SyncProgressLayer::create());
}

void CloudSaveFlow::showSelectProgressLayer()
{
    open(SelectProgressLayer::create());
}

void CloudSaveFlow::showSaveProgressStateLayer(SaveProgressState state)
{
    open(SaveProgressStateLayer::create(state));
}

void CloudSaveFlow::showSaveProgressLoadingLayer()
{
    open(SaveProgressLoadingLayer::create());
}

void CloudSaveFlow::showDeleteAccountLayer()
{
    open(DeleteAccountLayer::create());
}

#pragma once

#include "platform/QVFirebaseHelper.h"
#include "toolkit/widgets/QVAlertLayer.h"

class LatchedDialog;

/// Leads from one cloud-save dialog to the next and makes their requests: sign-in, sync, sign-out and deletion.
/// A screen that opens the settings keeps one as a member and offers it every report:
///
///     CloudSaveFlow cloudSave_{this, this};
///
///     if (cloudSave_.handleMenuItem(dialog, code))
///         return;
class CloudSaveFlow {
public:
    /// The dialogs open in `screen` with that delegate, each after a call of `willOpenDialog`.
    CloudSaveFlow(Node* screen, QVAlertLayerDelegate* delegate, std::function<void()> willOpenDialog = {})
        : screen_(screen), delegate_(delegate), willOpenDialog_(std::move(willOpenDialog))
    {
    }

    /// Acts on a code of `SettingLayer` or of a cloud-save dialog. False for any other dialog.
    bool handleMenuItem(QVAlertLayer* dialog, int code);

    void showSaveProgressLoginLayer();
    void showSyncProgressLayer();
    void showSelectProgressLayer();
    void showSaveProgressStateLayer(SaveProgressState state);
    void showSaveProgressLoadingLayer();
    void showDeleteAccountLayer();

private:
    void settingsDidReport(QVAlertLayer& dialog, int code);
    void loginDidReport(LatchedDialog& dialog, int code);
    void syncDidReport(LatchedDialog& dialog, int code);
    void selectionDidReport(LatchedDialog& dialog, int code);
    void resultDidReport(LatchedDialog& dialog, int code);
    void waitingDidReport(LatchedDialog& dialog, int code);

    void open(QVAlertLayer* dialog);
    /// Opens the waiting dialog and makes the request after the delay.
    void waitFor(void (*request)(), float delay);

    Node* screen_;
    QVAlertLayerDelegate* delegate_;
    std::function<void()> willOpenDialog_;
};

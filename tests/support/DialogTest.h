#pragma once

#include "support/GameTest.h"
#include "toolkit/widgets/QVAlertLayer.h"

/// Opens one dialog on the empty stage, and stands in for the screen that would have opened it.
class DialogTest : public GameTest, public QVAlertLayerDelegate {
protected:
    explicit DialogTest(DriverOptions options = {}) : GameTest(std::move(options)), felt(showStage())
    {
        wait(1);  // the first video loads
    }

    /// Returns once the dialog stands, unless `seconds` is too short for that.
    template <class Dialog>
    RefPtr<Dialog> open(Dialog* created, float seconds = 0.6f)
    {
        const RefPtr<Dialog> dialog = created;
        dialog->setDelegate(this);
        dialog->showInNode(felt);
        wait(seconds);
        return dialog;
    }

    /// Presses the back key in every frame until the dialog has gone.
    bool backOutOf(QVAlertLayer* dialog)
    {
        return waitUntil([&] {
            dialog->onBackKey();
            return !dialog->getParent();
        });
    }

    void alertLayerDelegateDidPressMenuItem(QVAlertLayer* dialog, int code, float) override
    {
        codes.push_back(code);
        if (dismissesOnCode)
            dialog->dismiss();
    }

    Node* felt;
    std::vector<int> codes;
    bool dismissesOnCode = true;
};

/*
 * Lets a dialog answer once: its button actions pass through `acceptPress`, which sets the latch,
 * and a closing asked for during the opening animation is kept in a flag until
 * `didShowActionDone`.
 */
#include "settings/LatchedDialog.h"

#include "common_ui/Buttons.h"

void LatchedDialog::addTitleBar(const std::string& titleKey)
{
    bgNode_->addChildAt(titleLabel(titleKey), belowTop(visibleSize_, 60))->setLabelWidth(449);
    menu_->addChild(closeButton(visibleSize_, [this] { closItemAction(); }));
}

bool LatchedDialog::acceptPress()
{
    // `exchange` sets the latch and returns its old value: the first call gets false and goes on,
    // each later one gets true and leaves without a sound.
    if (std::exchange(isLatched_, true))
        return false;
    playSoundEffect(kSoundEffectButton);
    return true;
}

void LatchedDialog::reportPress(int code)
{
    if (acceptPress())
        reportMenuItem(code);
}

void LatchedDialog::closItemAction()
{
    if (acceptPress())
        dismissWhenShown();
}

void LatchedDialog::layerDismiss()
{
    if (!isLatched_)
        dismiss();
}

void LatchedDialog::dismissWhenShown()
{
    if (isShowing_)
        leavesWhenShown_ = true;
    else
        dismiss();
}

void LatchedDialog::didShowActionDone()
{
    QVAlertLayer::didShowActionDone();
    if (leavesWhenShown_)
        dismiss();
}

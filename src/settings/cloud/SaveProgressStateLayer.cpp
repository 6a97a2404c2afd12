/*
 * Builds the result and question dialogs from one table: the state picks a row, and the row gives
 * the texts, the icon and the number of buttons. The main button reports the same state back,
 * which tells the receiver what was confirmed; cancel and the cross close without a report.
 */
#include "settings/cloud/SaveProgressStateLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/ChoiceButtons.h"

namespace {

// The defaults serve rows that leave out their last fields. Without an `icon` no picture is added,
// and without a `cancelButton` there is one button instead of two.
struct Wording {
    int state = 0;
    const char* title = "";
    const char* text = "";
    const char* icon = nullptr;
    const char* button = "Save_ContinueBtn";
    const char* cancelButton = nullptr;
};

constexpr char kCloud[] = "SaveProgressStateLayer/Cloud.png";
constexpr char kWarning[] = "SaveProgressStateLayer/Warning.png";

// Rows are found by `state`, so their order is free. The row for `kSaveProgressSuccess` stops
// after its icon and so gets a single button with `Save_ContinueBtn`.
constexpr Wording kWordings[] = {
    {kSaveProgressFailed, "Save_FailedTitle", "Save_FailedDes", "SaveProgressStateLayer/Error.png", "Save_FailedBtn"},
    {kSaveProgressSuccess, "Save_SuccessTitle", "Save_SuccessDes", "SaveProgressStateLayer/Complete.png"},
    {kSaveProgressRestored, "Save_Title", "Save_SureSuccessBtn", kCloud},
    {kSaveProgressCloudNotice, "Save_Title", "Save_SureSuccessBtn", kCloud},
    {kSaveProgressSignOutConfirm, "Save_SureTitle", "Save_SignOutDes", kWarning},
    {kSaveProgressDeleteConfirm, "Save_DeleteTitle", "Save_DeleteDes", kWarning, "Save_DeleteBtn", "Save_CancelBtn"},
    {kSaveProgressUseCloudConfirm, "Save_SureTitle", "Save_SureDes1", "SaveProgressStateLayer/Download.png",
     "Save_SureYesBtn", "Save_SureNoBtn"},
    {kSaveProgressKeepDeviceConfirm, "Save_SureTitle", "Save_SureDes2", "SaveProgressStateLayer/Upload.png",
     "Save_SureYesBtn", "Save_SureNoBtn"},
};

/// In art pixels below the panel's top.
struct Layout {
    float icon;
    float iconScale;
    float text;
    Size textBox;
    float buttons;
};

constexpr Layout kShortLayout{228, 0.85f, 398, {600, 140}, 546};
// Belongs to `kLargePanel`, which `getBgSprite` picks for the same state. The two choices must
// change together, or the contents no longer fit the panel.
constexpr Layout kDeletionLayout{270, 1, 565, {600, 340}, 815};

Wording wordingOf(int state)
{
    // A state without a row gets the defaults of `Wording`: no icon and one continue button, which
    // still reports that state.
    const Wording* wording = std::ranges::find(kWordings, state, &Wording::state);
    return wording == std::end(kWordings) ? Wording{} : *wording;
}

}  // namespace

bool SaveProgressStateLayer::init(SaveProgressState state)
{
    // `getBgSprite` reads this field, so it must be set before the base class builds the panel;
    // its default would always give the small one.
    state_ = state;
    addSpriteFramesWithFile("AlertLayer/SaveProgressStateLayer.plist");
    if (!QVAlertLayer::init())
        return false;

    const Wording wording = wordingOf(state);
    const Layout& layout = state == kSaveProgressDeleteConfirm ? kDeletionLayout : kShortLayout;
    addTitleBar(wording.title);
    if (wording.icon) {
        Sprite* icon = bgNode_->addChildAt(Sprite::createWithFrame(wording.icon), belowTop(visibleSize_, layout.icon));
        icon->setScale(layout.iconScale);
    }
    bgNode_->addChildAt(paragraph(wording.text, 44, layout.textBox), belowTop(visibleSize_, layout.text));

    const Point buttons = belowTop(visibleSize_, layout.buttons);
    if (wording.cancelButton)
        addChoice(*menu_, buttons, {wording.button, [this] { yesAction(); }},
                  {wording.cancelButton, [this] { closItemAction(); }});
    else
        menu_->addChildAt(textButton(kGreenButtonMid, wording.button, 60, [this] { itemAction(); }), buttons);
    return true;
}

Sprite* SaveProgressStateLayer::getBgSprite()
{
    return Sprite::create(state_ == kSaveProgressDeleteConfirm ? kLargePanel : kSmallPanel);
}

void SaveProgressStateLayer::yesAction()
{
    // The latch is taken by hand because the flag has to be set between the accepted press and the
    // report.
    if (!acceptPress())
        return;
    // Set before the report, so that the delegate can already read `getIsYes` while it handles the
    // code. The single button of the other states leaves it false.
    setIsYes(true);
    reportMenuItem(state_);
}

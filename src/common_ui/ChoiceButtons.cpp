/*
 * Puts two text buttons into a menu at equal distances from a point, confirm on the left and
 * cancel on the right, and hands both labels to shareLabelSize together.
 */
#include "common_ui/ChoiceButtons.h"

#include "common_ui/ButtonRow.h"
#include "common_ui/Buttons.h"
#include "toolkit/core/resolution/QVRes.h"

void addChoice(Menu& menu, Point middle, ChoiceButton confirm, ChoiceButton cancel)
{
    constexpr float kFontSize = 56;
    const Point offset = resPoint({160, 0});
    shareLabelSize({
        menu.addChildAt(textButton(kBlueButtonSmall, confirm.key, kFontSize, std::move(confirm.action)),
                        middle - offset),
        menu.addChildAt(textButton(kGreenButtonSmall, cancel.key, kFontSize, std::move(cancel.action)),
                        middle + offset),
    });
}

/*
 * Builds a dialog with two answers, Later and View. Later closes it here, while View only reports
 * a code and leaves the rest to the opener. Both share isAnswered_, so just the first press
 * counts.
 */
#include "themes/preview/ThemesGuideLayer.h"

#include "common_ui/Buttons.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"

bool ThemesGuideLayer::init()
{
    if (!QVAlertLayer::init())
        return false;
    // Recorded as soon as the dialog is built, whatever the player answers.
    gameUser()->setDidShowFishTheme(true);

    bgNode_->addChildAt(boldLabel("ThemesGuideLayer_Title", 55, 600), belowTop(visibleSize_, 59));
    bgNode_->addChildAt(Sprite::create("AlertLayer/ThemesGuideLayerBG.png"), belowTop(visibleSize_, 246))
        ->setScale(1.5f);
    bgNode_->addChildAt(paragraph("ThemesGuideLayer_Des", 40, {610, 104}), belowTop(visibleSize_, 437));

    const Point buttons = belowTop(visibleSize_, 560);
    const Point apart = resPoint({160, 0});
    menu_->addChildAt(textButton(kBlueButtonSmall, "ThemesGuideLayer_Later", 52, [this] { closItemAction(); }),
                      buttons - apart);
    menu_->addChildAt(textButton(kGreenButtonSmall, "ThemesGuideLayer_View", 52, [this] { previewItemAction(); }),
                      buttons + apart);
    QVFirebaseHelper::firebaseEvents("ThemesGuideLayer", "guideLayerShow");
    return true;
}

void ThemesGuideLayer::closItemAction()
{
    if (std::exchange(isAnswered_, true))
        return;
    playSoundEffect(kSoundEffectButton);
    dismiss();
}

void ThemesGuideLayer::previewItemAction()
{
    if (std::exchange(isAnswered_, true))
        return;
    // Set before the report, so that a handler which asks getIsDidPreview() already gets true.
    isDidPreview_ = true;
    playSoundEffect(kSoundEffectButton);
    reportMenuItem(kCodePreview);
}

/*
 * Shows the themes being tried on, at their places on the screen. Everything is drawn from
 * `preview` in tabs_, so a theme that is not owned looks just as it would after buying.
 * showPreview() puts up the background at once, hangs the two cards above the window until
 * dropPreviewsIn() lets them fall, and adds the effects after a delay. From then on
 * UpdatePreview() redraws just the piece that belongs to the current tab.
 */
#include "common_ui/Effects.h"
#include "themes/preview/BackgroundPreview.h"
#include "themes/screen/ThemesItem.h"
#include "themes/screen/ThemesLayer.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

// A little more than the fall in moveAction(), which takes 0.1 + 0.25 + 0.15 = 0.5 s, so the
// effects start once the cards have landed if the screen is shown right after init().
constexpr float kEffectsDelay = 0.55f;
// These orders continue those of ThemesLayer.cpp: the background effect lies above the panel at
// 2000 but under the cards, and the click effect plays on top of the face card.
constexpr int kBgEffectZOrder = 2002;
constexpr int kCardsZOrder = 2003;
constexpr int kClickEffectZOrder = 2004;

Point facePlace()
{
    return resPoint({307, 1125}, {307, 1250});
}

Point backPlace()
{
    return {resNumber(650), facePlace().y};
}

/// Gathers itself, falls past its place and settles.
void moveAction(Node* node, Point target)
{
    // With a give of 33 and a target at 1000, the node rises 33 from where it is, drops to 967 and
    // comes back up to 1000.
    const Point give = resPoint({0, 33});
    node->runAction(sequence(moveTo(0.1f, node->getPosition() + give), sineInOut(moveTo(0.25f, target - give)),
                             sineInOut(moveTo(0.15f, target))));
}

}  // namespace

void ThemesLayer::showPreview()
{
    const auto addAboveWindow = [this](int tab, Point place) {
        return addChildAt(Sprite::createWithFrame(ThemesItem::getPictureName(previewOf(tab))),
                          {place.x, 1.5f * visibleSize_.height}, kCardsZOrder);
    };
    showBackgroundPreview();
    facePreview_ = addAboveWindow(kThemesSelectedItemCardFace, facePlace());
    backPreview_ = addAboveWindow(kThemesSelectedItemCardBack, backPlace());
    runAfter(kEffectsDelay, [this] {
        // The screen may start closing before the timer fires; effects added then would miss the
        // clean-up in clearTheStage().
        if (isDismissing_)
            return;
        showBgEffPreview();
        showClickCardPreview();
    });
}

void ThemesLayer::dropPreviewsIn()
{
    moveAction(facePreview_, facePlace());
    moveAction(backPreview_, backPlace());
    moveAction(topBar_, {});
}

void ThemesLayer::UpdatePreview()
{
    switch (currentTab_) {
    case kThemesSelectedItemBg:
        return showBackgroundPreview();
    case kThemesSelectedItemCardFace:
        return facePreview_->setFrame(ThemesItem::getPictureName(previewOf(currentTab_)));
    case kThemesSelectedItemCardBack:
        return backPreview_->setFrame(ThemesItem::getPictureName(previewOf(currentTab_)));
    case kThemesSelectedItemBgEffect:
        return showBgEffPreview();
    default:
        return showClickCardPreview();
    }
}

void ThemesLayer::showBackgroundPreview()
{
    // Has to be read before the pointer is cleared. The first call replaces nothing and so has
    // nothing to purge.
    const bool isReplacing = background_;
    removeAndClear(background_);
    background_ = addChild(BackgroundPreview::create(tabs_[kThemesSelectedItemBg].preview));
    // Browsing would otherwise pile up every background looked at.
    if (isReplacing)
        purgeUnusedResourcesSoon();
}

// Made anew for each choice, since the id selects the GameAnimationType itself. Click effects
// share one type and differ by animation name, so that skeleton can be kept.
void ThemesLayer::showBgEffPreview()
{
    removeAndClear(bgEffect_);
    const GameAnimationType effect =
        ThemesData::getBgEffAnimationNameOfIndex(tabs_[kThemesSelectedItemBgEffect].preview);
    bgEffect_ = addChildAt(loopingEffect(effect), visibleSize_.at(kAnchorBottom), kBgEffectZOrder);
}

void ThemesLayer::showClickCardPreview()
{
    const std::string animation =
        ThemesData::getClickCardEffAnimationNameOfIndex(tabs_[kThemesSelectedItemClickEffect].preview, true);
    // An empty name means there is nothing to play. Clearing the pointer as well sends the next
    // real effect to the last branch, which makes a new skeleton.
    if (animation.empty())
        removeAndClear(clickEffect_);
    else if (clickEffect_)
        clickEffect_->play(animation, true);
    else
        clickEffect_ =
            addChildAt(loopingEffect(kGameAnimationClickCardEff, animation), facePlace(), kClickEffectZOrder);
}

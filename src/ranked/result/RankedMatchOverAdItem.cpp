/*
 * Puts an x2 picture on the button's face and leaves the rest to GameOverAdItem, naming a badge
 * picture when a video is needed.
 */
#include "ranked/result/RankedMatchOverAdItem.h"

bool RankedMatchOverAdItem::init(MenuCallback callback, bool needsVideo, float pulseDelay)
{
    Sprite* face = Sprite::createWithFrame("RankedMatchOverLayer/adBg.png");
    face->addChildAt(Sprite::createWithFrame("RankedMatchOverLayer/x2.png"), face->getContentSize().at({0.47f, 0.56f}));
    return GameOverAdItem::init(face, needsVideo ? "RankedMatchOverLayer/ad.png" : "", std::move(callback), pulseDelay);
}

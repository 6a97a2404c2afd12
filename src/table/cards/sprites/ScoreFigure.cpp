/*
 * Builds a hidden picture-digit label whose own action sequence reveals, lifts, fades and removes
 * it; the caller has to add it to a node.
 */
#include "table/cards/sprites/ScoreFigure.h"

#include "model/GameConfig.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

Node* risingScoreFigure(int points, Point card, float wait)
{
    const float height = GameConfig::sharedGameConfig()->getCardSize().height;
    // The sign picks the prefix and the picture set: 50 reads "A50", -15 reads "X15", and 0 counts
    // as a loss, "X0".
    Node* figure = points > 0 ? QVLabelSpriteFrame::create(format("A%d", points), "GameLayer/cardScore/")
                              : QVLabelSpriteFrame::create(format("X%d", -points), "GameLayer/cardScore/s");
    figure->setPosition(card + Point{0, 0.2f * height});
    figure->setScale(0.5f);
    figure->setVisible(false);
    figure->runAction(sequence(delay(wait), show(), spawn(moveBy(0.25f, {0, 0.4f * height}), scaleTo(0.25f, 1)),
                               spawn(moveBy(0.35f, {0, 0.5f * height}), fadeOut(0.35f)), removeSelf()));
    return figure;
}

/*
 * Builds a numbered button by placing the level's digits on a picture and handing that face, with
 * the callback, to the base class.
 */
#include "editor/EditLevelPointsSprite.h"

#include "toolkit/widgets/QVLabelSpriteFrame.h"

bool EditLevelPointsSprite::init(MenuCallback callback, int level)
{
    levelPointIndex_ = level;
    Sprite* face = Sprite::createWithFrame("LevelPoints/levelPoint.png");
    face->addChildAt(QVLabelSpriteFrame::create(std::to_string(level), "LevelPoints/level", "LevelPoints.pvr.ccz"),
                     face->getContentCenter());
    return QVMenuItemNormalSprite::init(face, std::move(callback));
}

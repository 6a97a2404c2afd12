/*
 * Builds one board tile: the parity of its tile index picks both the picture and the wash laid
 * over it.
 */
#include "merge/pieces/MergeTileSprite.h"

#include "model/GameConfig.h"
#include "profile/features/merge/MergeTileData.h"

bool MergeTileSprite::init(int x, int y)
{
    constexpr Color kEvenWash{150, 0, 0, 100};
    constexpr Color kOddWash{0, 150, 0, 100};
    // Compared with 0 and not 1, as a negative odd index leaves -1.
    const bool isOdd = MergeTileData::getTileIndex(x, y) % 2 != 0;
    setContentSize(GameConfig::sharedGameConfig()->getMergeTileSize());
    setAnchorPoint(kAnchorCenter);
    addChildAt(Sprite::createWithFrame(isOdd ? "MergeLayer/tileDark.png" : "MergeLayer/tile.png"), getContentCenter());
    addChild(ColorLayer::create(isOdd ? kOddWash : kEvenWash, getContentSize()));
    return true;
}

#pragma once

#include "engine/Engine.h"

/// One tile of a chequered board, washed red or green.
class MergeTileSprite : public Node {
public:
    static MergeTileSprite* create(int x, int y) { return make<MergeTileSprite>(x, y); }
    bool init(int x, int y);
};

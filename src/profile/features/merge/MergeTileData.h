#pragma once

#include "engine/Base.h"

/// The board is this many tiles wide and high.
constexpr int kMergeBoardSide = 5;
constexpr int kMergeTileCount = kMergeBoardSide * kMergeBoardSide;

/// A tile of the merge board: columns run left to right, rows top to bottom.
class MergeTileData : public Object {
public:
    static MergeTileData* create(int x = 0, int y = 0) { return make<MergeTileData>(x, y); }
    MergeTileData(int x, int y) : posX_(x), posY_(y) {}

    static constexpr bool isOnBoard(int x, int y)
    {
        return x >= 0 && x < kMergeBoardSide && y >= 0 && y < kMergeBoardSide;
    }
    static constexpr int getTileIndex(int x, int y) { return x + kMergeBoardSide * y; }
    int getTileIndex() const { return getTileIndex(posX_, posY_); }

    int getPosX() const { return posX_; }
    void setPosX(int value) { posX_ = value; }
    int getPosY() const { return posY_; }
    void setPosY(int value) { posY_ = value; }

private:
    int posX_;
    int posY_;
};

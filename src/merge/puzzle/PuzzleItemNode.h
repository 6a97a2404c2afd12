#pragma once

#include "engine/Engine.h"
#include "profile/features/PuzzleLayerData.h"

class QVLabel;

/// A page of the collection: a picture in its frame, veiled where chips are missing, over a ring that counts them.
/// The collection's sheet must be loaded.
class PuzzleItemNode : public Node {
public:
    /// In art pixels.
    static constexpr Size kPageSize{768, 1050};

    /// Pictures and chips count from 1. Null for a picture below that.
    static PuzzleItemNode* create(int picture) { return make<PuzzleItemNode>(picture); }
    bool init(int picture);

    /// Turns the page into that of another picture.
    void refreshForIndex(int picture);
    /// Flies this picture's pending chips in, which are then pending no more. Returns the seconds that takes.
    float checkTempChip();
    /// The middle of a chip's place; (0, 0) for a number below 1.
    Point getPosOfChipId(int chip) const;
    /// Gives the frame a little shake.
    void bgshake();

private:
    Point pictureCenter() const;
    void addCounter();
    void showCollectChip();
    Sprite* showChipOfId(int chip, int zOrder);
    float showTempChip(int chip, float wait, bool isLast);
    float showPuzzleFinishAction(float time);
    void puzzleFinishDone();
    void updataProgressTimer();

    RefPtr<PuzzleLayerData> data_;
    int picture_ = 0;
    int shownCount_ = 0;

    Sprite* frame_ = nullptr;
    ProgressBar* ring_ = nullptr;
    QVLabel* countLabel_ = nullptr;
    Node* canvas_ = nullptr;      ///< everything that belongs to the picture now shown
    Node* unfinished_ = nullptr;  ///< on the canvas: the veil, the grid and the chips; null on a complete picture
};

#pragma once

#include "toolkit/core/QVCoding.h"

/// A species: 1 to 6 live in the first aquarium, 7 to 14 in the ocean.
enum FishID : int { kFishNone = 0, kFishFirst = 1, kFishFirstOfOcean = 7, kFishLast = 14 };

/// The backgrounds that are aquariums.
enum FishbowlID : int { kFishbowlNone = 0, kFishbowlFishMap = 28, kFishbowlOcean = 29, kFishbowlDeepOcean = 30 };

/// A fish's slot in its aquarium, from 1.
using FishRankIndex = int;

/// One fish of an aquarium background. Nothing of it is saved.
class FishData : public QVCoding {
public:
    static FishData* create(FishID fish = kFishNone) { return make<FishData>(fish); }
    explicit FishData(FishID fish) : fishID_(fish) {}

    FishID getFishID() const { return fishID_; }
    void setFishID(FishID value) { fishID_ = value; }
    FishRankIndex getFishRankIndex() const { return fishRankIndex_; }
    void setFishRankIndex(FishRankIndex value) { fishRankIndex_ = value; }
    FishbowlID getFishbowlID() const { return fishbowlID_; }
    void setFishbowlID(FishbowlID value) { fishbowlID_ = value; }

private:
    FishID fishID_;
    FishRankIndex fishRankIndex_ = 0;
    FishbowlID fishbowlID_ = kFishbowlNone;
};

#pragma once

#include "engine/Base.h"

/// A level of the merge game's purchase offer, 1 to 5.
using MergeIAPDataID = int;

/// What a level of the purchase offer holds.
class MergeIAPData : public Object {
public:
    static constexpr MergeIAPDataID kTopLevel = 5;

    static MergeIAPData* create(MergeIAPDataID id) { return make<MergeIAPData>(id); }
    bool init(MergeIAPDataID id);
    /// Looks up the three counts of the stored level.
    void initWithData();

    MergeIAPDataID getMergeIAPDataID() const { return mergeIAPDataID_; }
    int getGoldNum() const { return goldNum_; }
    int getShellNum() const { return shellNum_; }
    int getMagicNum() const { return magicNum_; }

private:
    MergeIAPDataID mergeIAPDataID_ = 0;
    int goldNum_ = 0;
    int shellNum_ = 0;
    int magicNum_ = 0;
};

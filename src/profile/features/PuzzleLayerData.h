#pragma once

#include "toolkit/core/IdSet.h"
#include "toolkit/core/QVCoding.h"

#include <string>

constexpr int kPuzzlePictureCount = 51;
constexpr int kPuzzleChipsPerPicture = 48;

/// The puzzle chips that the player owns. Pictures fill in order, each in a random order of chips.
/// Pictures and chips count from 1, and chip 17 of picture 3 has the key "3_17".
/// A "temp" chip is one that is owned, but whose arrival the puzzle screen has not shown yet.
class PuzzleLayerData : public QVCoding {
public:
    static PuzzleLayerData* create() { return make<PuzzleLayerData>(); }

    /// Awards that many new chips, as long as any are left.
    void setPuzzleChip(int count);
    /// Awards one chip of a picture; false when it has none left.
    bool randChipIdOfPicture(int picture);

    /// The picture that receives new chips.
    int getPictureId() const;
    /// How many pictures the screen has shown complete.
    int getCollectPictureId() const;
    /// Whether every chip of the picture after those is owned.
    bool checkCollectFull() const;
    int getAllChipNum() const { return chipDic_.size(); }
    int getTempAllChipNum() const { return tempChipDic_.size(); }

    static std::string chipKey(int picture, int chip) { return format("%d_%d", picture, chip); }
    bool getChipItemOfIndex(const std::string& key) const { return chipDic_.contains(key); }
    bool getChipItemOfIndex(int picture, int chip) const { return getChipItemOfIndex(chipKey(picture, chip)); }
    void setChipItemOfIndex(const std::string& key);
    void setChipItemOfIndex(int picture, int chip) { setChipItemOfIndex(chipKey(picture, chip)); }
    bool getTempChipItemOfIndex(const std::string& key) const { return tempChipDic_.contains(key); }
    bool getTempChipItemOfIndex(int picture, int chip) const { return getTempChipItemOfIndex(chipKey(picture, chip)); }
    void setTempChipItemOfIndex(const std::string& key);
    void setTempChipItemOfIndex(int picture, int chip) { setTempChipItemOfIndex(chipKey(picture, chip)); }
    void removeTempChipItemOfIndex(const std::string& key) { tempChipDic_.erase(key); }

    /// The chips packed for the cloud.
    std::string getPuzzleData() const;
    /// Restores as many fields as the text holds.
    void setPuzzleData(const std::string& packed);

    const IdSet& getChipDic() const { return chipDic_; }
    void setChipDic(IdSet chips) { chipDic_ = std::move(chips); }
    const IdSet& getTempChipDic() const { return tempChipDic_; }
    void setTempChipDic(IdSet chips) { tempChipDic_ = std::move(chips); }
    bool getDidShowHelp() const { return didShowHelp_; }
    void setDidShowHelp(bool value) { didShowHelp_ = value; }

private:
    void archive(Fields& field) override;
    void didDecode() override { dropImpossibleChips(); }
    void dropImpossibleChips();

    IdSet chipDic_;
    IdSet tempChipDic_;
    bool didShowHelp_ = false;
};

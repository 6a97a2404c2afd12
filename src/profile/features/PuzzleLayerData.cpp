/*
 * Awards puzzle chips at random and derives the progress through the pictures from the sizes of
 * two sets: the owned chips and those not yet shown. Because sizes decide, a key that names no
 * chip would shift the current picture, so loading from the archive and from the cloud text both
 * end in dropImpossibleChips.
 */
#include "profile/features/PuzzleLayerData.h"

#include "toolkit/core/QVRandomHelper.h"
#include "toolkit/core/QvUtilityClass.h"

#include <algorithm>

namespace {

constexpr int kMostChipsAtOnce = 1001;

bool isChipKey(const std::string& key)
{
    const int picture = leadingInt(key);
    // Without an underscore, find gives npos and adding 1 wraps to 0, so substr stays within the
    // key. The comparison with the rebuilt key then refuses it, as it does 3_17x.
    const int chip = leadingInt(std::string_view(key).substr(key.find('_') + 1));
    return picture >= 1 && picture <= kPuzzlePictureCount && chip >= 1 && chip <= kPuzzleChipsPerPicture &&
           key == PuzzleLayerData::chipKey(picture, chip);
}

void keepOnly(IdSet& chips, auto isKept)
{
    // The exchange empties the set first, so the loop walks the old contents while the kept keys
    // go into the new ones.
    for (const std::string& key : std::exchange(chips, {})) {
        if (isKept(key))
            chips.insert(key);
    }
}

}  // namespace

void PuzzleLayerData::archive(Fields& field)
{
    field("ChipDic", chipDic_);
    field("TempChipDic", tempChipDic_);
    field("DidShowHelp", didShowHelp_, true);
}

void PuzzleLayerData::dropImpossibleChips()
{
    // The owned chips go first, because the second pass tests against what is left of them.
    keepOnly(chipDic_, isChipKey);
    keepOnly(tempChipDic_, [this](const std::string& key) { return chipDic_.contains(key); });
}

void PuzzleLayerData::setPuzzleChip(int count)
{
    count = std::min(count, kMostChipsAtOnce);
    // The picture is worked out anew for each chip, so an award can run over: with picture 1 one
    // chip short, 3 chips finish it and put two into picture 2.
    while (count > 0 && randChipIdOfPicture(getPictureId()))
        --count;
}

bool PuzzleLayerData::randChipIdOfPicture(int picture)
{
    if (picture < 1 || picture > kPuzzlePictureCount)
        return false;
    std::vector<std::string> missing;
    for (int chip = 1; chip <= kPuzzleChipsPerPicture; ++chip) {
        if (std::string key = chipKey(picture, chip); !chipDic_.contains(key) && !tempChipDic_.contains(key))
            missing.push_back(std::move(key));
    }
    if (missing.empty())
        return false;
    const std::string& drawn = missing[QVRandomHelper::randomInt(static_cast<int>(missing.size()))];
    tempChipDic_.insert(drawn);
    chipDic_.insert(drawn);
    return true;
}

int PuzzleLayerData::getPictureId() const
{
    // 48 chips give 48 / 48 + 1 = 2. All 2448 would give 52, so the cap stays at the last picture,
    // where the next draw finds nothing and ends the award.
    return std::min(getAllChipNum() / kPuzzleChipsPerPicture + 1, kPuzzlePictureCount);
}

int PuzzleLayerData::getCollectPictureId() const
{
    return std::clamp((getAllChipNum() - getTempAllChipNum()) / kPuzzleChipsPerPicture, 0, kPuzzlePictureCount);
}

bool PuzzleLayerData::checkCollectFull() const
{
    // With 100 chips owned and 10 of them unshown, 90 / 48 = 1 picture is shown complete, and 100
    // >= 96 says that the second is ready.
    return getAllChipNum() >= kPuzzleChipsPerPicture * (getCollectPictureId() + 1);
}

void PuzzleLayerData::setChipItemOfIndex(const std::string& key)
{
    if (!chipDic_.contains(key))
        chipDic_.insert(key);
}

void PuzzleLayerData::setTempChipItemOfIndex(const std::string& key)
{
    if (!tempChipDic_.contains(key))
        tempChipDic_.insert(key);
}

std::string PuzzleLayerData::getPuzzleData() const
{
    std::string packed;
    QvUtilityClass::appendBool(packed, didShowHelp_);
    QvUtilityClass::appendJoinedExpand48Dict(packed, chipDic_);
    QvUtilityClass::appendJoinedExpand48Dict(packed, tempChipDic_);
    packed.pop_back();  // the last field has no separator
    return packed;
}

void PuzzleLayerData::setPuzzleData(const std::string& packed)
{
    // The fields carry no names, so they must be read in the order in which getPuzzleData writes
    // them.
    const auto fields = QvUtilityClass::split(packed);
    int position = 0;
    didShowHelp_ = QvUtilityClass::parseSafeIntToBool(fields, position, didShowHelp_);
    QvUtilityClass::parseSafeDictExpand48(fields, position, chipDic_);
    QvUtilityClass::parseSafeDictExpand48(fields, position, tempChipDic_);
    dropImpossibleChips();
}

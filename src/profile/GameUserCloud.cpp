/*
 * Turns the player's progress and look into single strings and back. One list of fields serves
 * both directions: a getter runs it with a Packer, the matching setter with an Unpacker, so the
 * order of the list is also the order in the string. Unpacking writes straight over the profile,
 * and the setters then put right values that are out of range. Puzzle and daily challenge strings
 * are left to the objects that hold that data.
 */
#include "profile/GameUser.h"

#include "platform/Notifications.h"
#include "profile/DataSource.h"
#include "profile/PackedFields.h"
#include "profile/StatisticsData.h"
#include "profile/features/Mending.h"
#include "profile/features/PuzzleLayerData.h"
#include "profile/features/ThemesData.h"
#include "profile/features/daily/DailyChallengeData.h"

// Other devices read these strings by position: new fields go at the end.

void GameUser::packedEssentials(auto& self, auto& field, int& wands)
{
    // Self is const when packing and mutable when unpacking, so its type is left open. Wands come
    // in separately because they are kept as a prop count, not as a field of the profile.
    field(self.goldCoinsNum_, 0);
    field(self.goldChangeNum_, 0);
    field(self.playLevelNum_, 0);
    field(self.playLevelNum_3_, 0);
    field(wands, 0);
    field(self.logDayNum_, 0);
    field(self.showGameOverNum_, 0);
    field(self.winCard1Num_, 0);
    field(self.winCard3Num_, 0);
    field(self.winCh1Num_, 0);
    field(self.newGameNum_, 0);
    field(self.isDidGuide_);
    field(self.gameOVerAdDidShow_);
    field(self.didShowAutoCard_);
    field(self.didShowDailyChallengeTipLayer_);
    field(self.firstShowPuzzle_);
    field(self.autoGameOverSpin_);
    field(self.didShowMagic_);
    field(self.didShowOneMoreGame_);
    field(self.didSpinHelpLayer_);
    field(self.didShowFishTheme_);
    field(self.didGameOver_);
    field(self.didStopSpin_);
    field(self.firstShowHomeFinger_);
    // The order of these three modes is part of the format too.
    for (StatisticsData* mode : {self.statisticsData_Nor_1_, self.statisticsData_Nor_3_, self.statisticsData_Ch_1_})
        field.share(mode, &StatisticsData::getStatisticsData, &StatisticsData::setStatisticsData);
    field(self.magicChangeNum_);
    field(self.didShowChallengeUnlockLayer_);
    field(self.didOpenChallengeUnlockLayer_);
}

void GameUser::packedLook(auto& self, auto& field)
{
    // This goes to the app-wide settings, not to the profile, so unpacking a look changes both.
    field.share(appSetting(), &AppSetting::getThemeSetData, &AppSetting::setThemeSetData);
    field(self.gameBgID_);
    field(self.gameBgEffID_);
    field(self.clickCardEffID_);
    field(self.cardThemesID_);
    field(self.levelPatternType_);
    field(self.cardPatternType_);
    field(self.cardFaceType_);
    field(self.cardBackType_);
    field(self.showNewMagicStickNum_);
    field(self.isMaxFontSize_);
    field(self.isNewMagicStick_);
    field(self.didAutoCard_);
    field(self.didCardMoveTip_);
    field(self.fingerHints_);
    field(self.cardNumScael_);
    field(self.actionSpeed_);
    field(self.activityThemesNewDic_);
    field.share(self.themesData_.get(), &ThemesData::getThemeSetData, &ThemesData::setThemeSetData);
}

std::string GameUser::getUDEssential() const
{
    Packer packer(kBetweenFields);
    int wands = getPropNumber(kPropMagicStick);
    packedEssentials(*this, packer, wands);
    return packer.text();
}

void GameUser::setUDEssential(const std::string& packed)
{
    // An empty string leaves the profile as it is instead of resetting it.
    if (packed.empty())
        return;
    Unpacker unpacker(packed, kBetweenFields);
    int wands = 0;
    packedEssentials(*this, unpacker, wands);
    // A count from outside is held in range: -5 is stored as 0. Mending comes last, so that it
    // works on the values just read.
    setPropNumber(kPropMagicStick, std::clamp(wands, 0, kLargestCount));
    mendTallies();
}

std::string GameUser::getThemeSetData() const
{
    Packer packer(kBetweenFields);
    packedLook(*this, packer);
    return packer.text();
}

void GameUser::setThemeSetData(const std::string& packed)
{
    // Both are taken before unpacking, which overwrites the fields they are compared with or
    // restored from.
    const float oldSpeed = actionSpeed_;
    const bool hadLargeFont = isMaxFontSize_;
    Unpacker unpacker(packed, kBetweenFields);
    packedLook(*this, unpacker);

    if (!isUsableSpeed(actionSpeed_))
        actionSpeed_ = oldSpeed;
    // Labels flip their size on this news, so it is told only when the option has changed.
    if (isMaxFontSize_ != hadLargeFont)
        notifications().post(kLabelFontSizeDidChangedNotification);
}

std::string GameUser::getPuzzleData() const
{
    return puzzleLayerData_->getPuzzleData();
}

void GameUser::setPuzzleData(const std::string& packed)
{
    puzzleLayerData_->setPuzzleData(packed);
}

std::string GameUser::getChallengeData() const
{
    return dailyChallengeData_->getChallengeData();
}

void GameUser::setChallengeData(const std::string& packed)
{
    dailyChallengeData_->setChallengeData(packed);
}

void GameUser::setCloudSnapshootData(const std::string& time, int wins, int coins)
{
    // These are only noted beside the profile: the player's own coins and wins do not change here.
    cloudTime_ = time;
    cloudWinNum_ = wins;
    cloudGoldNum_ = coins;
}

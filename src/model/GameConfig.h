#pragma once

#include "model/GuideConfig.h"

class LevelConfig;

/// The game's layout constants, in design points, and the content of the configuration archive that ships with it.
class GameConfig : public Object {
public:
    static GameConfig* sharedGameConfig() { return shared<GameConfig>(); }
    GameConfig();

    Size getCardSize() const { return cardSize_; }
    void setCardSize(Size value) { cardSize_ = value; }
    /// The step between the cards of a tableau pile.
    float getCardOffsetY() const { return cardOffsetY_; }
    void setCardOffsetY(float value) { cardOffsetY_ = value; }
    /// The step between piles.
    float getCardOffsetX() const { return cardOffsetX_; }
    void setCardOffsetX(float value) { cardOffsetX_ = value; }
    /// The step of the waste's fan.
    float getDiscardOffsetX() const { return discardOffsetX_; }
    void setDiscardOffsetX(float value) { discardOffsetX_ = value; }
    /// Points a second.
    float getMoveSpeed() const { return moveSpeed_; }
    void setMoveSpeed(float value) { moveSpeed_ = value; }
    float getAnimationScale() const { return 0.625f; }
    Size getMergeTileSize() const { return {69, 69}; }

    float getFishMinPosY() const { return fishMinPosY_; }
    void setFishMinPosY(float value) { fishMinPosY_ = value; }
    float getFishMaxPosY() const { return fishMaxPosY_; }
    void setFishMaxPosY(float value) { fishMaxPosY_ = value; }
    /// A swimming height for a fish in front, and for one far behind.
    float getFishRandomPosY() const;
    float getFishRandomFarPosY() const;

    /// Reads the configuration archive. A missing or damaged one changes nothing.
    void decryptGameCfg();
    /// The ad waterfalls; null until the archive is read.
    Dictionary* getAdConfigDic() const { return adConfig_; }
    /// Null until the archive is read, and for an unknown guide.
    GuideConfig* getGuideConfig(GuideID id) const;

    // ---- For the developer's tools

    /// Builds the archive from its two property lists, into the writable folder.
    bool encryptGameCfg();
    /// Writes a configuration archive of that name into the writable folder.
    static bool saveCgfOfName(Dictionary* content, const std::string& name);
    /// The path of the editor's own file for a level.
    static std::string getEditLevelConfigStr(int levelId, GamePatternType pattern);
    /// The editor's own file, else the package's, else the template under this id; null when none loads.
    static LevelConfig* getEditLevelConfig(int levelId, GamePatternType pattern);
    static bool saveLevelToFile(const LevelConfig* config, GamePatternType pattern);
    /// The mode that the editor works on.
    GamePatternType getLevelChallengeType() const { return levelChallengeType_; }
    void setLevelChallengeType(GamePatternType value) { levelChallengeType_ = value; }

private:
    void readGuides(const Dictionary* definitions);

    Size cardSize_;
    float cardOffsetY_ = 30;
    float cardOffsetX_ = 67.5f;
    float discardOffsetX_ = 20;
    float moveSpeed_ = 3000;
    float fishMinPosY_;
    float fishMaxPosY_;
    GamePatternType levelChallengeType_ = kGamePatternDrawOne;
    RefPtr<Dictionary> adConfig_;
    std::map<std::string, RefPtr<GuideConfig>> guides_;
};

#pragma once

#include "common_ui/animations/AnimationCatalogue.h"
#include "model/CardTypes.h"
#include "model/GameAnimationType.h"

class GameAnimationData : public AnimationData<GameAnimationData, GameAnimationType> {
public:
    /// Without an extension; empty for a number that has no skeleton.
    static std::string getAnimationFileName(GameAnimationType type);
    /// The animation that the suit effects and the star burst play; empty for the rest, whose screens choose.
    static std::string getAnimationName(GameAnimationType type);
    static GameAnimationType getAnimationTypeForCardsType(CardSuitTypes suit);
    static GameAnimationType getAnimationTypeForFishbowlItemType(int) { return kGameAnimationNone; }
};

/// The skeletal effects of the table and the dialogs.
class GameAnimationHelper : public AnimationCatalogue<GameAnimationHelper, GameAnimationData> {
public:
    /// Only the two coin effects, which come by the dozen, stay loaded.
    static bool checkFishIsAutoRel(GameAnimationType type)
    {
        return type != kGameAnimationGoldRotation && type != kGameAnimationGoldChange;
    }
};

/*
 * Holds a player's intended action while a dialog asks for confirmation. The values go in through
 * create(), are kept unchanged by init(), and can be read back through the getters once
 * kCodeGiveUp has been reported. The dialog never interprets them.
 */
#pragma once

#include "dialogs/PauseItemType.h"
#include "model/GameTypes.h"
#include "toolkit/widgets/QVAlertLayer.h"

/// Warns a player who is leaving a deal of the puzzle chips it holds. It carries what the player was about to do.
class StayLayer : public QVAlertLayer {
public:
    /// The delegate dismisses the dialog and carries out the stored action.
    static constexpr int kCodeGiveUp = 1;

    static StayLayer* create(PauseItemType item, LevelPatternType pattern, CardPatternType cards, int year, int month,
                             int day)
    {
        return make<StayLayer>(item, pattern, cards, year, month, day);
    }
    // Fields are filled only after the base class has initialised. If that fails, init() returns
    // false and they keep the defaults below.
    bool init(PauseItemType item, LevelPatternType pattern, CardPatternType cards, int year, int month, int day);

    PauseItemType getPauseItemType() const { return pauseItemType_; }
    void setPauseItemType(PauseItemType value) { pauseItemType_ = value; }
    int getYear() const { return year_; }
    void setYear(int value) { year_ = value; }
    int getMonth() const { return month_; }
    void setMonth(int value) { month_ = value; }
    int getDay() const { return day_; }
    void setDay(int value) { day_ = value; }
    LevelPatternType getPatternType() const { return patternType_; }
    void setPatternType(LevelPatternType value) { patternType_ = value; }
    CardPatternType getCardType() const { return cardType_; }
    void setCardType(CardPatternType value) { cardType_ = value; }

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/BG670x640.png"); }
    void loadResources() { addSpriteFramesWithFile("AlertLayer/WatchVideoLayer.plist"); }
    void addChipsAtStake();
    void giveUpItemAction();
    void continueItemAction();

    PauseItemType pauseItemType_ = kPauseItemClose;
    // These defaults last only until init() overwrites them. The date is stored as given, without
    // a range check, so 0, 0, 0 passes through as it is.
    LevelPatternType patternType_ = kLevelPatternNormal;
    CardPatternType cardType_ = kCardPatternDrawOne;
    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
};

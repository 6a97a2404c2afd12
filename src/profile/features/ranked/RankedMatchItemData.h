#pragma once

#include "profile/features/ranked/RankedMatchDan.h"
#include "toolkit/core/QVCoding.h"

/// The entrants have the ids 1 to 10, and the player is the first.
constexpr int kRankedPlayerId = 1;
constexpr int kRankedEntrantCount = 10;
/// Avatars, names and the languages of the name table all count from 1.
constexpr int kRankedHeadCount = 15;
constexpr int kRankedNameCount = 100;
constexpr int kRankedNameLanguageCount = 13;

/// One entrant of the league: the player or a simulated opponent.
class RankedMatchItemData : public QVCoding {
public:
    static RankedMatchItemData* create() { return make<RankedMatchItemData>(); }

    /// Makes this a newcomer at the lowest dan.
    void intData(int id, int nameId, int nameIdLanguage, int headId, int points);
    /// The points never fall below 0.
    void addPoints(int points);
    /// The change stays within as many points as a count may hold, either way.
    void addChangePoints(int points);
    bool isPlayer() const { return id_ == kRankedPlayerId; }

    int getId() const { return id_; }
    void setId(int value) { id_ = value; }
    /// The place that the league screen last showed; -1 for a newcomer.
    int getOldIndex() const { return oldIndex_; }
    void setOldIndex(int value) { oldIndex_ = value; }
    /// 0 for the player.
    int getNameId() const { return nameId_; }
    void setNameId(int value) { nameId_ = value; }
    int getNameIdLanguage() const { return nameIdLanguage_; }
    void setNameIdLanguage(int value) { nameIdLanguage_ = value; }
    int getHeadId() const { return headId_; }
    void setHeadId(int value) { headId_ = value; }
    RankedMatchDan getCurDanIndex() const { return curDanIndex_; }
    void setCurDanIndex(RankedMatchDan value) { curDanIndex_ = value; }
    int getCurPoints() const { return curPoints_; }
    void setCurPoints(int value) { curPoints_ = value; }
    /// The player's result that waits to be applied, or an opponent's last gain.
    int getChangePoints() const { return changePoints_; }
    void setChangePoints(int value) { changePoints_ = value; }
    /// For an opponent in the top ten, the dan above its own. Not saved.
    int getCurIndex() const { return curIndex_; }
    void setCurIndex(int value) { curIndex_ = value; }
    /// Whether the archive held the dan, and the points, as play writes them. True for an entrant made in play.
    bool isReadDanSound() const { return isReadDanSound_; }
    bool areReadPointsSound() const { return areReadPointsSound_; }

private:
    void archive(Fields& field) override;
    void didDecode() override;

    int id_ = 0;
    int oldIndex_ = -1;
    int nameId_ = 0;
    int nameIdLanguage_ = 0;
    int headId_ = 0;
    RankedMatchDan curDanIndex_ = kRankedMatchDanNewbie;
    int curPoints_ = 0;
    int changePoints_ = 0;
    int curIndex_ = 0;
    bool isReadDanSound_ = true;
    bool areReadPointsSound_ = true;
};

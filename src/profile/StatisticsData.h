#pragma once

#include "toolkit/core/QVCoding.h"

#include <string>

/// The statistics of one mode. Score, time and moves are those of won games; a high or a minimum of 0 means none yet.
class StatisticsData : public QVCoding {
public:
    static StatisticsData* create() { return make<StatisticsData>(); }

    /// Counts a win and brings the sums, extremes and averages up to date.
    void recordWin(int score, float seconds, int moves);

    /// The record packed for the cloud.
    std::string getStatisticsData() const;
    /// Replaces every figure, with 0 where the text has none. An empty text changes nothing.
    void setStatisticsData(const std::string& packed);

    /// All wins, with those that earlier versions counted.
    int getWinGames() const;
    /// The wins that the sums and averages cover.
    int getWinGames1() const { return winGames1_; }

    /// None of these goes below 0. A count stops at the largest that a read keeps, and a sum at the most that its wins
    /// can add up to.
    void addAllGames(int games);
    void addWinGames1(int wins);
    void addAllScore(float score);
    void addAllTime(float seconds);
    void addAllMove(float moves);

    int getAllGames() const { return allGames_; }
    void setAllGames(int value) { allGames_ = value; }
    float getAllScore() const { return allScore_; }
    void setAllScore(float value) { allScore_ = value; }
    float getAllTime() const { return allTime_; }
    void setAllTime(float value) { allTime_ = value; }
    float getAllMove() const { return allMove_; }
    void setAllMove(float value) { allMove_ = value; }
    float getHighTimes() const { return highTimes_; }
    void setHighTimes(float value) { highTimes_ = value; }
    float getMinTimes() const { return minTimes_; }
    void setMinTimes(float value) { minTimes_ = value; }
    float getMidTimes() const { return midTimes_; }
    void setMidTimes(float value) { midTimes_ = value; }
    int getHighScore() const { return highScore_; }
    void setHighScore(int value) { highScore_ = value; }
    int getMinScore() const { return minScore_; }
    void setMinScore(int value) { minScore_ = value; }
    float getMidScore() const { return midScore_; }
    void setMidScore(float value) { midScore_ = value; }
    int getHighMoves() const { return highMoves_; }
    void setHighMoves(int value) { highMoves_ = value; }
    int getMinMoves() const { return minMoves_; }
    void setMinMoves(int value) { minMoves_ = value; }
    float getMidMoves() const { return midMoves_; }
    void setMidMoves(float value) { midMoves_ = value; }

private:
    void archive(Fields& field) override;
    void didDecode() override;
    static void packedFields(auto& self, auto& field);
    void addToSum(float& sum, float amount) const;

    int allGames_ = 0;
    int winGames_ = 0;
    int winGames1_ = 0;
    float allScore_ = 0;
    float allTime_ = 0;
    float allMove_ = 0;
    float highTimes_ = 0;
    float minTimes_ = 0;
    float midTimes_ = 0;
    int highScore_ = 0;
    int minScore_ = 0;
    float midScore_ = 0;
    int highMoves_ = 0;
    int minMoves_ = 0;
    float midMoves_ = 0;
};

#pragma once

#include "engine/Engine.h"

class DailyChallengeData;

/// A month in the trophy room: its cup, or a dark one where it earned none.
class RoomCupItem : public MenuItem {
public:
    static RoomCupItem* create(int year, int month, const DailyChallengeData& data)
    {
        return make<RoomCupItem>(year, month, data);
    }
    bool init(int year, int month, const DailyChallengeData& data);

    int getYear() const { return year_; }
    int getMonth() const { return month_; }

    void selected() override;
    void unselected() override;

private:
    void addSparkle(Sprite* cup);

    int year_ = 0;
    int month_ = 0;
};

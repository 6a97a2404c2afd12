#pragma once

#include "daily/missions/MissionDress.h"
#include "profile/features/daily/DailyMissionData.h"

class AwardItem;
class GoldSprite;
class VideoButton;

/// A mission box opening over the whole window, with its rewards, the player's counters and the two ways to claim.
/// It only shows: the dialog pays. Make it before the payment, so that its counters start from the old balances.
class MissionBoxReward : public Node {
public:
    /// From its making until the buttons are there.
    static constexpr float kOpeningTime = 1.8f;

    static MissionBoxReward* create(const MissionDress& dress, const DailyBoxCfg& box, MenuCallback claim,
                                    MenuCallback video)
    {
        return make<MissionBoxReward>(dress, box, claim, video);
    }
    bool init(const MissionDress& dress, const DailyBoxCfg& box, MenuCallback claim, MenuCallback video);

    const DailyBoxCfg& getBox() const { return box_; }
    /// The offer to double, or while no video is ready its waiting look.
    void showVideoItemSprite(bool notReady);

    // Each of these returns its seconds.
    /// Stamps the rewards as doubled.
    float showDoubling();
    /// Flies the rewards into the counters.
    float awardItemFly();

private:
    void addChest();
    void addButtons(MenuCallback claim, MenuCallback video);
    Sprite* videoItemSprite() const;
    void showAwardItem();
    AwardItem* raise(AwardItem* item, float offsetX);

    MissionDress dress_{};
    DailyBoxCfg box_;
    Skeleton* chest_ = nullptr;
    Menu* menu_ = nullptr;
    VideoButton* videoButton_ = nullptr;
    AwardItem* coins_ = nullptr;
    AwardItem* wands_ = nullptr;
    GoldSprite* coinCounter_ = nullptr;
    GoldSprite* wandCounter_ = nullptr;
    Sprite* doubled_ = nullptr;
};

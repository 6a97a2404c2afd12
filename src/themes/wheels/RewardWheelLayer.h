#pragma once

#include "common_ui/RewardedVideoOffer.h"
#include "themes/wheels/WheelSegments.h"
#include "toolkit/widgets/QVAlertLayer.h"

class GoldSprite;
class WheelButton;
class WheelItem;
namespace quorvanti {
class QVLabelSpriteFrame;
}

/// What the two wheels share: the wheel, the draw, and from its stop on the reveal, the doubling and the payment.
/// Wands are paid at the stop, and coins as the dialog closes.
class RewardWheelLayer : public QVAlertLayer {
public:
    /// The amount won; 0 until the wheel has stopped.
    int getBonusNumber() const { return bonusNumber_; }
    bool getbIsGold() const { return kWheelSegments[bonusIndex_].isGold(); }
    /// The prize has been doubled.
    bool getIsCanShowAd() const { return isDoubled_; }
    /// The wheel is on its way to a prize that the player has earned.
    bool getIsShowAddAction() const { return stage_ == Stage::landing; }

    /// Draws a segment. The top value is never rolled, so the last segment has one chance less than its weight.
    int getRandomBonus() const;
    /// The segment that a roll selects, counting from 1 through the weights in order.
    int segmentOfRoll(int roll) const;

    /// Pays a revealed prize first. Ignored whenever closing would lose a prize or pay it twice.
    void dismiss() override;

protected:
    enum class Stage { idle, spinning, landing, revealed, doubling, closing };

    /// What tells one wheel from the other.
    struct Design {
        const char* name;  ///< of its sheet, its frames' folder and its pictures
        const char* ring;
        WheelItem* (*createItem)(int index);
        WheelButton* (*createButton)(MenuCallback callback, bool small);
        const char* doubledEvent;
        float segmentRadius;
        float lightScale;
        float prizeEntranceSeconds;
        Action* (*prizeEntranceEase)(Action*);
    };

    bool init(const Design& design);

    /// Adds the large button, which starts or stops the wheel.
    void addMainButton(MenuCallback callback);
    void hideMainButtons();
    /// Draws the prize, and returns the rotation at which it stands under the pointer.
    float drawPrize();
    /// Lets a video stop the wheel; once it has been watched, `stopSpinAction` runs.
    void addStopVideo(const std::string& category, const std::string& pressAction);
    virtual void stopSpinAction() = 0;
    /// Puts the wheel exactly on the prize and reveals it.
    void stopSpinDone();

    // Hooks.
    virtual Sprite* createPrizeIcon() const;
    virtual void prizeWillBeClaimed() = 0;
    virtual void prizeWillBeDoubled() = 0;
    virtual bool postsGoldChange() const { return true; }

    /// Clicks and answers true while the buttons may act.
    bool acceptPress();
    void hideClaimButtons();
    std::string frameName(const std::string& name) const { return format("%s/%s", design_.name, name.c_str()); }

    Stage stage_ = Stage::idle;
    int bonusIndex_ = 0;
    Node* wheel_ = nullptr;
    std::array<WheelItem*, kWheelSegmentCount> items_{};
    WheelButton* mainButton_ = nullptr;
    WheelButton* doubleButton_ = nullptr;
    RewardedVideoOffer* stopVideo_ = nullptr;
    bool isSettling_ = false;  ///< the buttons wait until the prize's light is up

private:
    Sprite* getBgSprite() override { return nullptr; }
    Size alertLayerBackgroundContentSize() override;

    // The wheel (RewardWheelLayer.cpp)
    void addTitle();
    void initContent();
    void initBonusItems();
    Point buttonPlace(float artPixelsFromMiddle) const;
    bool isVideoUnderWay() const;
    void checkRefreshView(bool ready);
    void videoAdsCompleted();
    void closeItemAction();

    // The prize (RewardWheelLayerPrize.cpp)
    void showPrizeLight();
    void showPrize();
    void showClaimBtn();
    void payWands() const;
    void claimItemAction();
    void btnX2ItemAction();
    void checkRefreshViewx2(bool ready);
    void rewardInterstitialAdsCompletedAction();
    void showDoubleAction();
    void payAndClose();
    float AwardItemFly();

    Design design_{};
    int bonusNumber_ = 0;
    bool isDoubled_ = false;
    MenuItem* closeButton_ = nullptr;
    MenuItemSprite* claimButton_ = nullptr;
    RewardedVideoOffer* doubleVideo_ = nullptr;
    Sprite* prizeIcon_ = nullptr;
    quorvanti::QVLabelSpriteFrame* prizeLabel_ = nullptr;
    GoldSprite* counter_ = nullptr;
};

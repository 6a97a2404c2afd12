#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

class RewardedVideoOffer;
class VideoButton;

/// Out of plays: a video for three more, while today's videos last, or a card game to win some.
class MergeNotEnoughLayer : public QVAlertLayer {
public:
    /// The dialog reports this and stays, locked, for its opener to close.
    static constexpr int kPlayCardGame = 1;

    static MergeNotEnoughLayer* create() { return make<MergeNotEnoughLayer>(); }
    bool init();

    /// The plays that a video has won; they are in the profile already.
    int getBonusNum() const { return bonusNum_; }

    /// Ignored from the start of a video until it has paid.
    void dismiss() override;

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/BG680x1060.png"); }
    void loadResources() { addSpriteFramesWithFile("AlertLayer/MergeNotEnoughLayer.plist"); }
    static Node* videoSprite();
    float getVideoItemPosY() const;
    void showVideoItemSprite();
    /// The offer once the day's videos are used up.
    void showVideoGraySprite();

    void closeItemAction();
    void playGameItemAction();
    void videoItemAction();
    void videoAdsCompleted();
    void videoAdsCompletedAction();

    // These two are null once today's videos are used up.
    VideoButton* videoItem_ = nullptr;
    RewardedVideoOffer* video_ = nullptr;

    int bonusNum_ = 0;
};

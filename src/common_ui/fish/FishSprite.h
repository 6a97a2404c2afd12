#pragma once

#include "common_ui/fish/FishBezierTo.h"
#include "profile/features/FishData.h"

class QVLabel;

enum FishActionType : int { kFishActionNormal = 0 };

/// One fish on one crossing of the screen. It starts when touched, and sometimes speaks. `FishShoal` keeps them coming.
class FishSprite : public Node {
public:
    /// Of the `QVSpeed` that carries the fish, so that a touch can make it dart.
    static constexpr int kPathTag = 100;

    /// Near or far, and its size, are drawn by chance. Null without data.
    static FishSprite* create(FishData* data, FishActionType type = kFishActionNormal)
    {
        return make<FishSprite>(data, type);
    }
    bool init(FishData* data, FishActionType type);

    /// Before the fish's own scale.
    static Size fishSize(FishID fish);

    /// Puts the fish just outside one side of the window, and returns a random way to the other.
    FishBezierTo* getFishBezierTo();
    /// Keeps the belly down in a fish that is turned about to swim left.
    void setFishFlippedY(bool flipped);
    /// Shades the fish for a height.
    void getFitColor(Point position);
    /// Draws near or far and the size anew; the second also rebuilds the fish.
    void checkFishFitScale();
    void refreshViewData();

    /// Says the text that the profile has picked, if there is one.
    void fishBubbleShowAction();
    void fishBubbleDimissAction();
    /// Slides a shown bubble back inside the window, as far as its tail can still point at the fish.
    void keepBubbleInWindow();

    /// The start of an ordinary fish and of an ocean fish. With a `dart` above 0 it is the one of a fish that flees.
    void startSelectedAction(float dart);
    void startSelectedAction1(float dart);

    FishData* getFishData() const { return fishData_; }
    void setFishData(FishData* data) { fishData_ = data; }
    FishID getFishID() const { return fishData_ ? fishData_->getFishID() : kFishNone; }
    FishRankIndex getFishRankIndex() const { return fishData_ ? fishData_->getFishRankIndex() : 0; }
    bool checkInCurFishbowl() const;
    bool getIsFarFish() const { return isFarFish_; }
    bool getIsRareFish() const { return false; }
    int getPrice() const { return 0; }
    float getFishScale() const { return fishScale_; }
    /// Negative while it swims left.
    float getfishScaleY() const { return skeleton_ ? skeleton_->getScaleY() : 1; }
    bool getDidSelected() const { return didSelected_; }
    bool getFishTouchEnable() const { return fishTouchEnable_; }
    void setFishTouchEnable(bool enabled) { fishTouchEnable_ = enabled; }

private:
    bool isOceanFish() const;
    void buildBody(Color farTint);
    void showFishBubble();
    bool onTouchBegan(const Touch& touch);
    void answerTouch();
    void react(std::string_view animation, float untilTouchable, float thenUntilIdle);

    RefPtr<FishData> fishData_;
    Node* body_ = nullptr;
    Skeleton* skeleton_ = nullptr;
    Node* bubble_ = nullptr;
    Node* tail_ = nullptr;
    Point bubbleHome_;
    QVLabel* speech_ = nullptr;
    float fishScale_ = 1;
    bool isFarFish_ = false;
    bool fishTouchEnable_ = false;
    bool didSelected_ = false;
    bool isSpeaking_ = false;
};

#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

#include <array>

/// A rating card in four steps: the stars; then the store for five, or else reasons to tick and a thank-you.
/// Its texts are pictures.
class RateUsLayer : public QVAlertLayer {
public:
    using Buttons = std::vector<MenuItemSprite*>;

    static RateUsLayer* create(const std::string& from) { return make<RateUsLayer>(from); }
    bool init(const std::string& from);

    void dismissAction(bool animated);
    /// Clicks and closes.
    void closeButtonAction();
    /// Opens the store page, marks the game as rated and closes.
    void rateUsButtonAction();

    /// The stars, the tick boxes and the reasons beside them; each is empty outside its step.
    const Buttons& getStarSprites() const { return starSprites_; }
    void setStarSprites(Buttons stars) { starSprites_ = std::move(stars); }
    const Buttons& getFeedItemMenus() const { return feedItemMenus_; }
    void setFeedItemMenus(Buttons boxes) { feedItemMenus_ = std::move(boxes); }
    const Buttons& getFeedSprites() const { return feedSprites_; }
    void setFeedSprites(Buttons reasons) { feedSprites_ = std::move(reasons); }

    const std::string& getFrom() const { return from_; }
    void setFrom(const std::string& from) { from_ = from; }
    bool getFromGameLayer() const { return fromGameLayer_; }
    void setFromGameLayer(bool fromGameLayer) { fromGameLayer_ = fromGameLayer; }

private:
    static constexpr int kStars = 5;
    static constexpr int kReasons = 6;
    enum class Step { stars, store, feedback, thanks };

    Sprite* getBgSprite() override;
    float alertLayerShadowOpacity() override { return 0.7f; }
    void loadResources();

    // The steps.
    void beginStep(Step step);
    void initGoolePlayRateAlert();
    void initStarSprites();
    void initStarAlert(int stars);
    void initRateGoogleAlert();
    void initFeedBackAlert();
    void initThanksAlert();
    Sprite* addLine(const std::string& picture, float y);
    void removeFirstLineSprite() { removeAndClear(lines_[0]); }
    void removeSecondeLineSprite() { removeAndClear(lines_[1]); }
    void removeThirdLineSprite() { removeAndClear(lines_[2]); }
    /// Without a picture there is no close button.
    void addButtons(const std::string& closePicture, const std::string& mainPicture);

    void starMenuCallBack(int stars);
    void feedMenuCallBack(int reason);
    void googleRateCallBack();
    void googleCloseButtonAction();
    void finishRated();

    Step step_ = Step::stars;
    int stars_ = 0;
    std::array<bool, kReasons> ticked_{};

    // These belong to the step that shows.
    Node* card_ = nullptr;
    std::array<Sprite*, 3> lines_{};
    Sprite* arrow_ = nullptr;
    Sprite* title_ = nullptr;
    MenuItemSprite* mainButton_ = nullptr;
    Buttons starSprites_;
    Buttons feedItemMenus_;
    Buttons feedSprites_;

    std::string from_;
    bool fromGameLayer_ = false;
};

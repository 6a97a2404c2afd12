#pragma once

#include "common_ui/VideoButton.h"

/// The button of a result that doubles its reward. It breathes for attention while it can be pressed.
class GameOverAdItem : public VideoButton {
public:
    /// A named badge goes in the face's corner. The higher `pulseDelay`, the rarer the breaths; 0 is none.
    static GameOverAdItem* create(Node* face, const std::string& badgeFrame, MenuCallback callback, float pulseDelay)
    {
        return make<GameOverAdItem>(face, badgeFrame, std::move(callback), pulseDelay);
    }
    bool init(Node* face, const std::string& badgeFrame, MenuCallback callback, float pulseDelay);

    int getMultiple() const { return multiple_; }
    void setMultiple(int multiple) { multiple_ = multiple; }
    /// The scale at rest.
    void setBaseScale(float scale);
    /// The breathing, which unlike a plain button's keeps to that scale.
    void startRepeatForeverAction();
    void stopRepeatForeverAction() { holdStill(baseScale_); }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    Node* createLoadingSign() const override;
    void holdStill(float scale);

    int multiple_ = 1;
    float pulseDelay_ = 0;
    float baseScale_ = 1;
};

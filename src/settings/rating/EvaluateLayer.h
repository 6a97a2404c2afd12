#pragma once

#include "settings/LatchedDialog.h"

#include <array>

/// Asks for one to five stars, and sends whoever submits any to the store page.
class EvaluateLayer : public LatchedDialog {
public:
    static constexpr int kStars = 5;

    static EvaluateLayer* create() { return make<EvaluateLayer>(); }
    bool init();

    /// Only its own buttons close it.
    void onBackKey() override {}

private:
    Sprite* getBgSprite() override { return Sprite::create(kSmallPanel); }
    void addStars();
    void addSubmit();

    void starItemAction(int stars);
    void updateWithStar(int stars);
    void submitItemAction();

    std::array<Sprite*, kStars> highlights_{};
    Node* caption_ = nullptr;  ///< the question, then the chosen rating
    Node* pointer_ = nullptr;
    MenuItem* submit_ = nullptr;
    Sprite* greySubmit_ = nullptr;
};

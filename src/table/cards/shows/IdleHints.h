#pragma once

#include "engine/Engine.h"
#include "model/CardStackData.h"

class CardLayer;

/// Shows a move that the player could make: after ten idle seconds, or on request. A framed copy of the cards slides
/// to their target, or stays put under a pointing finger; and does so again every ten seconds.
class IdleHints {
public:
    /// Where the stock button lies until a hint raises it.
    static constexpr int kDeckMenuZ = 2;

    explicit IdleHints(CardLayer& table);

    // As on `CardLayer`.
    void startAutoHints();
    void stopAutoHints();
    bool checkAutoHints(bool clicked);
    void changeAutoHintsMode();
    void checkAutoTip();
    /// The table is locked for a hint that the player asked for.
    bool getIsClickHints() const { return isClickHints_; }

private:
    struct HintsDetails {
        Point startPos;
        Point targetPos;
        float fingerPosY = 0;
    };

    void autoCheckAutoHints();
    void checkHintsActionDone();
    float showHint(const CardStackData& hint);
    float showRecycleHint();
    float showTipsForDeckToDiscard();
    HintsDetails checkAllAutoHintsSprite(const CardStackData& hint);
    float showTipsForOthers(const HintsDetails& details);
    void addHintNode(const std::vector<Node*>& copies, Point start);
    float slideHint(Point target, float speedShare);
    float pointAtHint(Point spot);
    Action* fadeAndWait(Point start);
    void dimTable(float seconds);

    CardLayer& table_;
    bool autoHintsEnabled_;
    bool isHintShowing_ = false;  // until its first fade
    bool isClickHints_ = false;
    Node* hintNode_ = nullptr;
    Skeleton* hintFinger_ = nullptr;
    ColorLayer* hintShade_ = nullptr;
};

#pragma once

#include "common_ui/Effects.h"

/// The glowing frame around a picked or hinted card.
inline constexpr char kYellowBox[] = "GameLayer/hint_yellowBox.png";

/// Turns the pointing finger so that its hand stays on the screen when it points at something by the right edge.
inline void keepFingerOnScreen(Node* finger, float worldX)
{
    constexpr float kRightmostColumn = 0.85f;
    constexpr float kTurn = 60;
    finger->setRotation(worldX > kRightmostColumn * windowSize().width ? kTurn : 0);
}

#pragma once

#include "engine/Engine.h"

/// The points of a move, gained or lost: after `wait` the figure rises from the card at that point, fades and removes
/// itself. "GameLayer/GameLayer.plist" must be loaded.
Node* risingScoreFigure(int points, Point card, float wait);

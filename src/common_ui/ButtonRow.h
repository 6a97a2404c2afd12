#pragma once

#include "engine/Engine.h"

/// Buttons that stand side by side show their words at one size: the smallest that any of them had to shrink to, so
/// that no answer looks weightier than its neighbour. A face that is made again later needs another call.
void shareLabelSize(const std::vector<MenuItemSprite*>& row);

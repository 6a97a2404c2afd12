#pragma once

#include "engine/Engine.h"

class QVLabel;

/// Buttons that stand side by side show their words at one size: the smallest that any of them had to shrink to, so
/// that no answer looks weightier than its neighbour. A face that is made again later needs another call.
void shareLabelSize(const std::vector<MenuItemSprite*>& row);
/// The same for texts that stand side by side as a pair, such as the captions of two figures.
void shareCaptionSize(const std::vector<QVLabel*>& pair);

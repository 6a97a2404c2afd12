#pragma once

#include "engine/Engine.h"

class QVLabel;
class RankedMatchItemData;

inline constexpr char kHeadSheet[] = "AlertLayer/RankedMatchHead.plist";
inline constexpr Color kDanColor{255, 217, 41};

std::string headFrame(const RankedMatchItemData& entrant);
/// A dan's emblem, so many art pixels wide.
Sprite* danIcon(int dan, float size);
QVLabel* danName(int dan, float fontSize, float maxWidth);
/// An opponent's nickname, or the word for the player.
QVLabel* entrantName(const RankedMatchItemData& entrant, float fontSize, float maxWidth, Color color);

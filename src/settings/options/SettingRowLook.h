#pragma once

#include "common_ui/Buttons.h"
#include "settings/options/SettingCellType.h"

#include <array>

// What the rows of the settings have in common. Widths and places are in art pixels.

inline constexpr Size kSettingRowSize{740, 110};
inline constexpr Size kSpeedRowSize{740, 170};

/// An empty row of that size, with its separator and an icon of the settings' sheet at that fraction of its height.
Node* settingRowFace(Size size, const std::string& icon, float iconHeight = 0.5f);
/// Adds a row's title beside its icon.
QVLabel* addRowTitle(Node* face, const std::string& key, float maxWidth, float height = 0.5f);
/// A bold label that grows a little with the large-font option.
QVLabel* rowLabel(const std::string& key, float size, float maxWidth, Color color = kTextColor);

/// One of several options: a pill with a word on it, lit while it is the chosen one.
class OptionPill : public Node {
public:
    static OptionPill* create(const std::string& key, bool chosen = false) { return make<OptionPill>(key, chosen); }
    bool init(const std::string& key, bool chosen);

    void showChosen(bool chosen);
    /// Takes the lit or the unlit pill away, if it is the one that shows, and leaves the word unlit.
    void hidePill(bool lit);

private:
    Sprite* pill_ = nullptr;
    QVLabel* label_ = nullptr;
    bool isChosen_ = false;
};

/// A choice of how fast the cards move.
struct SpeedOption {
    SettingCellType type;
    const char* key;
    float speed;
    float x;

    /// A stored speed that is none of the three counts as the middle one.
    bool isCurrent() const;
    Point getPosition() const;
};

inline constexpr std::array<SpeedOption, 3> kSpeedOptions{{
    {kSettingCellSpeedSlow, "SetLaley_Des_Slow", 0.3f, 260},
    {kSettingCellSpeedMid, "SetLaley_Des_Mid", 1.0f, 445},
    {kSettingCellSpeedQuick, "SetLaley_Des_Quick", 2.0f, 630},
}};

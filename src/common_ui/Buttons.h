#pragma once

#include "engine/Engine.h"
#include "toolkit/widgets/QVLabel.h"
#include "toolkit/widgets/QVMenuItemNormalSprite.h"

// The pieces that most dialogs are put together from. Font sizes and widths are in art pixels, as for `QVLabel`.

inline constexpr Color kTextColor{243, 243, 243};

inline constexpr char kGreenButton[] = "CommonResources/Btn_Green.png";
inline constexpr char kGreenButtonMid[] = "CommonResources/Btn_Green_Mid.png";
inline constexpr char kGreenButtonSmall[] = "CommonResources/Btn_Green_small.png";
inline constexpr char kBlueButtonSmall[] = "CommonResources/Btn_Blue_small.png";
inline constexpr char kVideoIcon[] = "CommonResources/ADicon_Green.png";
inline constexpr char kGoldIcon[] = "CommonResources/gold.png";
inline constexpr char kMagicIcon[] = "CommonResources/magic.png";

/// The point on a panel's middle line that lies so many art pixels below its top.
Point belowTop(Size panel, float artPixels);

/// A dialog's title. On the common panels it belongs 59 art pixels below the top.
QVLabel* titleLabel(const std::string& key);
/// A key's text in the gold display font, at `scale` or as much of it as fits `maxWidth`.
Node* headline(const std::string& key, float scale, float maxWidth);
/// A bold label of a text key that shrinks to `maxWidth` (0: no limit).
QVLabel* boldLabel(const std::string& key, float size, float maxWidth = 0, Color color = kTextColor);
/// The same for a number or another text that is no key.
QVLabel* plainLabel(const std::string& text, float size, float maxWidth = 0, Color color = kTextColor);
/// A text that wraps, centred in a box of art pixels, and shrinks until it fits.
QVLabel* paragraph(const std::string& key, float size, Size box, Color color = kTextColor);

/// The nodes side by side, `gap` points apart, in a node anchored at its centre. Null ones are left out.
/// It is scaled down to `maxWidth` points when it is wider (0: no limit).
Node* rowOf(const std::vector<Node*>& nodes, float gap = 0, float maxWidth = 0);

/// A button's picture with its content, kept clear of the round ends.
Sprite* buttonFace(const std::string& frame, Node* content);
/// With a text, and before that an icon if one is named.
Sprite* buttonFace(const std::string& frame, const std::string& key, float fontSize, const std::string& icon = {});

/// Buttons that shrink under the finger. The callback plays the click.
QVMenuItemNormalSprite* textButton(const std::string& frame, const std::string& key, float fontSize,
                                   MenuCallback callback, const std::string& icon = {});
QVMenuItemNormalSprite* pictureButton(const std::string& frame, MenuCallback callback);
/// The cross, already placed at the top right of a panel of that size.
QVMenuItemNormalSprite* closeButton(Size panel, MenuCallback callback);

/// The turning wheel and the word beside it, shown while no video is ready.
Node* loadingSign();
/// Greys and disables a button, or restores it.
void setGreyedOut(MenuItem* button, bool greyed, Color grey = {115, 115, 115});

/// "+amount" in the gold picture digits that rise from a claimed reward.
Node* amountFigure(int amount);

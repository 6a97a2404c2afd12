#pragma once

// What the screens that sell themes are put together from.

#include "toolkit/widgets/QVAlertLayer.h"

/// A coin and a price in picture digits.
Node* coinPrice(int price);
/// A former price, crossed out by that frame. The size is in art pixels.
Node* struckPrice(int price, float fontSize, const std::string& strikeFrame);
/// The rosette that says "-70%".
Sprite* discountBadge();

/// The face of the green buy button: its word over the price. A `fullPrice` above that is shown crossed out.
Sprite* priceFace(const std::string& key, int price, int fullPrice, const std::string& strikeFrame);

/// The coin counter as a button, placed at the window's top right.
MenuItem* coinButton(MenuCallback callback);
/// The cross of the full-window screens, placed at the window's top left.
MenuItem* cornerCloseButton(MenuCallback callback);

/// Opens the offer of free coins over a screen, unless it is open already or the screen is closing.
void offerFreeCoins(QVAlertLayer* screen);
/// Sends the back key to that offer. False when it is not open.
bool dismissFreeCoinsOffer(QVAlertLayer* screen);

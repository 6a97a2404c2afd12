/*
 * Builds the parts that the selling screens share, from the price row up to the whole button face,
 * and manages the offer of free coins. The offer is not held in a variable but found among the
 * screen's children by its tag. offerFreeCoins() uses the tag to avoid opening a second one, and
 * dismissFreeCoinsOffer() uses it to pass on a request to close.
 */
#include "themes/shop/ShopPieces.h"

#include "common_ui/Buttons.h"
#include "common_ui/GoldSprite.h"
#include "dialogs/WatchVideoLayer.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

namespace {

// Far above the 2000 to 2004 that ThemesLayer gives to its own parts, so the offer covers them.
constexpr int kOfferZOrder = 100000;

}  // namespace

Node* coinPrice(int price)
{
    Sprite* coin = Sprite::createWithFrame(kGoldIcon);
    coin->setScale(0.6f);
    Node* digits = QVLabelSpriteFrame::create(std::to_string(price), "CommonResources/yellowNum/");
    digits->setScale(0.8f);
    return rowOf({coin, digits}, resNumber(6));
}

// The label is wrapped in a row to get a node with a size of its own, which the strike is then
// centred on.
Node* struckPrice(int price, float fontSize, const std::string& strikeFrame)
{
    Node* figure = rowOf({plainLabel(std::to_string(price), fontSize)});
    Sprite* strike = figure->addChildAt(Sprite::createWithFrame(strikeFrame), figure->getContentCenter());
    // Stretched in width alone: a figure 200 wide gets a line of 220, standing out by 10 on either
    // side.
    strike->setContentSize({1.1f * figure->getContentSize().width, strike->getContentSize().height});
    return figure;
}

Sprite* discountBadge()
{
    Sprite* badge = Sprite::createWithFrame("CommonResources/DiscountBg.png");
    badge->addChildAt(Sprite::createWithFrame("CommonResources/3off.png"), badge->getContentCenter());
    return badge;
}

// A price of 300 against a full price of 1000 shows the old figure and the badge; equal prices
// show neither. In that case `former` is null, so rowOf() has to accept a null entry.
Sprite* priceFace(const std::string& key, int price, int fullPrice, const std::string& strikeFrame)
{
    Sprite* face = Sprite::createWithFrame(kGreenButtonMid);
    const Size size = face->getContentSize();
    const bool isReduced = fullPrice > price;
    Node* former = isReduced ? struckPrice(fullPrice, 36, strikeFrame) : nullptr;
    face->addChildAt(boldLabel(key, 42, 250), size.at({0.5f, 0.75f}));
    face->addChildAt(rowOf({coinPrice(price), former}, resNumber(18)), size.at({0.5f, 0.37f}));
    if (isReduced)
        face->addChildAt(discountBadge(), size.at({0.95f, 0.8f}))->setScale(0.7f);
    return face;
}

MenuItem* coinButton(MenuCallback callback)
{
    // The counter's own box is a thin strip: too little for a finger.
    GoldSprite* counter = GoldSprite::createInCorner(kGoldCoinsPlus);
    // Read before addChildAt() gives the counter a new position inside the face. The finished
    // button then takes over the old spot in the corner.
    const Point corner = counter->getPosition();
    Node* face = Node::create({counter->getContentSize().width + resNumber(56), resNumber(84)});
    face->addChildAt(counter, face->getContentCenter());
    MenuItem* button = QVMenuItemNormalSprite::create(face, std::move(callback));
    button->setPosition(corner);
    return button;
}

MenuItem* cornerCloseButton(MenuCallback callback)
{
    MenuItem* button = pictureButton("CommonResources/close1.png", std::move(callback));
    // Measured down from the window's top, with the fringe height added so that the cross sits
    // below a notch.
    button->setPosition(resNumber(57), windowSize().height - 30 - QVGameCommon::getiPhoneXFringeHeight());
    return button;
}

// Does nothing if no offer can be created. Otherwise the offer gets the screen's own delegate
// before it is shown.
void offerFreeCoins(QVAlertLayer* screen)
{
    if (screen->getIsDismissing() || screen->getChildByTag(WatchVideoLayer::kTag))
        return;
    WatchVideoLayer* offer = WatchVideoLayer::create(true, false);
    if (!offer)
        return;
    offer->setDelegate(screen->getDelegate());
    offer->showInNode(screen);
    offer->setZOrder(kOfferZOrder);
}

// The result tells that an offer was found and asked to close, not that it has already gone.
bool dismissFreeCoinsOffer(QVAlertLayer* screen)
{
    auto* offer = screen->getChildByTag<WatchVideoLayer>(WatchVideoLayer::kTag);
    if (offer)
        offer->dismiss();
    return offer;
}

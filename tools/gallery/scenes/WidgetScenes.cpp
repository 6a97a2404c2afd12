// The toolkit's widgets, above all those that no screen shows.

#include "gallery/Gallery.h"

#include "toolkit/widgets/QVCheckBoxBtn.h"
#include "toolkit/widgets/QVLabel.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"
#include "toolkit/widgets/QVLanguageFitLabelBMFont.h"
#include "toolkit/widgets/QVMenu.h"
#include "toolkit/widgets/QVMenuItemSprite.h"
#include "toolkit/widgets/QVProgressSprite.h"
#include "toolkit/widgets/effects/QVDashLine.h"
#include "toolkit/widgets/effects/QVLabelBMFontAnimated.h"
#include "toolkit/widgets/effects/QVParticleMeteor.h"
#include "toolkit/widgets/effects/QVShake.h"
#include "toolkit/widgets/effects/QVSpriteBlur.h"
#include "toolkit/widgets/scroll/QVScrollLayerTest.h"
#include "toolkit/widgets/scroll/QVTableLayer.h"

namespace {

// A font path without its language part; showAnimatedLetters resolves it through
// BMFontPathFitLanguage.
constexpr char kBitmapFont[] = "GameText/GameTextY60";
constexpr char kWord[] = "GameOverLayer_Des_Reward";
constexpr Color kGold{255, 214, 92};
constexpr Color kShade{0, 0, 0, 70};
// Shared by the table and the zoom view. Both have content larger than this, so both have
// something to scroll.
constexpr Size kViewSize{380, 520};

/// Shows things one below the other, with the common pictures at hand.
class Shelf : public Layer {
public:
    // Every scene here starts with this call, because it prepares the stage and also loads the
    // sheet that common draws from.
    static Shelf* on(Driver& driver)
    {
        Node* felt = driver.showStage();
        return felt->addChild(make<Shelf>());
    }

    // Takes the next strip of that height from the top and returns its centre. The y axis points
    // up, hence the subtraction from the window height. From the initial 40, a strip of 80 brings
    // used_ to 120 and its centre to 80 below the top; a following strip of 44 is centred 142
    // below. Each call uses up space, so call it once for each thing shown.
    Point nextPlace(float height)
    {
        used_ += height;
        return {windowCenter().x, windowSize().height - used_ + height / 2};
    }
    // The height is what the caller reserves, not a measurement of the node, so too small a value
    // makes neighbours overlap. The node is returned for further calls on it.
    template <class T>
    T* put(T* node, float height)
    {
        return addChildAt(node, nextPlace(height));
    }

private:
    // Held as a member so that it lasts as long as the shelf whose children use its pictures.
    Sheet sheet_{"MainMenu/CommonResources.plist"};
    float used_ = 40;
};

// Finds the picture by its frame name, so a Shelf must exist first.
Sprite* common(const std::string& name)
{
    return Sprite::createWithFrame("CommonResources/" + name + ".png");
}

void showLabels(Driver& driver)
{
    Shelf* shelf = Shelf::on(driver);
    shelf->put(QVLabel::createBoldFont68("SetLaley_Des_HowToPlay"), 80);
    // A call through a function pointer gets no default arguments, so all four are written out.
    // The five functions must also share one signature for the list to compile.
    for (auto* create : {QVLabel::createBtnFont38, QVLabel::createBoldFont35, QVLabel::createTitleFont,
                         QVLabel::createBtnFont29, QVLabel::createBtnFont24})
        shelf->put(create("Shop_Des_NotEnoughCoins", false, 0, 0), 44);
    shelf->put(QVLabel::createGreenBtnFont(kWord, 56, kGold), 70)->setLabelUnderline();
    shelf->put(QVLabel::create(kWord, 56), 70)->setOutline(Color::hex(0x8c1d2c), 2);
    shelf->put(QVLabel::create(kWord, 56), 70)->setShadow(kBlack, {2, -3}, 2);
    shelf->put(QVLanguageFitLabelBMFont::createWithBMFontFitLanguage(kBitmapFont, kWord), 80);
    shelf->put(QVLabelSpriteFrame::create("A1250", "CommonResources/goldBonusNum/"), 70);
}

void showAnimatedLetters(Driver& driver)
{
    Shelf* shelf = Shelf::on(driver);
    // Makes a new label in a new strip on each call, so the seven animations run side by side
    // without disturbing one another.
    const auto figures = [&] {
        const std::string font = QVLabelBMFont::BMFontPathFitLanguage(kBitmapFont);
        return shelf->put(QVLabelBMFontAnimated::createWithBMFont(font, "1234567890"), 100);
    };
    figures()->animateInTypewriter(1.5f);
    figures()->animateInFlyInFromLeft(0.6f);
    figures()->animateInSwell(1);
    figures()->animateInRevealFromLeft(5);
    figures()->animateJump(1, 24);
    figures()->animateStretchElastic(1, 1, 1.6f);
    figures()->animateRainbow(1);
}

void showControls(Driver& driver)
{
    Shelf* shelf = Shelf::on(driver);
    QVMenu* menu = shelf->put(QVMenu::create(), 300);
    // Creates fresh sprites for each button, since a node can have only one parent. The item is
    // returned so that the second button can be shown in its selected state.
    const auto addButton = [menu](ItemsAction idleAction) {
        return menu->addChild(QVMenuItemSprite::create(common("Btn_Green_small"), common("Btn_Blue_small"), nullptr,
                                                       nullptr, idleAction));
    };
    addButton(kItemsActionAttention);
    addButton(kItemsActionBreathe)->selected();
    menu->addChild(QVCheckBoxBtn::create(nullptr, "AutoCardTipLayer_Btn_Later", 44));
    menu->addChild(QVCheckBoxBtn::create(nullptr, "AutoCardTipLayer_Btn_TryNow", 44))->showSelected();
    // One item in each of the first two rows and two in the third, so the buttons stand alone and
    // the check boxes share a row. The counts have to add up to the four items added above.
    menu->alignItemsInColumns({1, 1, 2});

    // Empty, partly filled and full, to cover both ends of the range. The strip sets the height,
    // while the centred x is then replaced by 96.
    for (const float share : {0.0f, 0.4f, 1.0f}) {
        auto* bar = QVProgressSprite::createWithFrameName("CommonResources/Btn_Green_small1.png", {26, 0, 360, 50});
        bar->setProgressPercentage(share);
        shelf->put(bar, 70)->setPositionX(96);
    }
}

void showEffects(Driver& driver)
{
    Shelf* shelf = Shelf::on(driver);
    QVDashLine* path = shelf->put(QVDashLine::create(4, 14, 8, 120), 160);
    // The corners are relative to the line's own place and make a zigzag that ends in a right
    // angle. They span 100 in height, which leaves 30 free above and below within the strip of
    // 160. All are added before the animation starts.
    for (const Point corner : {Point{-180, -50}, Point{-90, 50}, Point{20, -50}, Point{180, -50}, Point{180, 50}})
        path->addPath(corner);
    path->startAnimation();

    shelf->put(common("gold4"), 100)->runAction(QVShake::create(1.2f, 20));
    shelf->put(common("gold4"), 120)->runAction(QVShakeScale::create(1.2f, 1.8f));
    shelf->put(QVParticleMeteor::create(2, kQVParticleMeteorPurple), 150);
    shelf->put(QVParticleMeteor::create(1.2f, kQVParticleMeteorLastingBlue), 150);
}

void showBlurs(Driver& driver)
{
    constexpr char kPicture[] = "AlertLayer/Chip.png";
    Shelf* shelf = Shelf::on(driver);
    // The untouched picture comes first, both for comparison and to measure half its size for the
    // blurred ones.
    const Point toCorner = shelf->put(Sprite::create(kPicture), 140)->getContentCenter();
    // The sum suits a node as large as the window and centred on its position, with the picture in
    // its lower left corner. Half the window less half the picture then brings the picture's
    // middle onto the shelf's place. That is why nextPlace is used directly instead of put.
    for (const auto type : {kQVSpriteBlurPlain, kQVSpriteBlurSoft, kQVSpriteBlurSofter})
        shelf->addChildAt(QVSpriteBlur::QVSpriteBlurer(kPicture, type, 6, 8),
                          shelf->nextPlace(140) + windowCenter() - toCorner);
}

/// Rows of three heights, each with a coin and its number.
class CoinTable : public QVTableLayer, public QVTableLayerDataSource {
public:
    // The table is its own data source, so its row methods may be called before init has returned.
    // They rely only on constants and their arguments; keep them free of members that are set up
    // later.
    bool init() { return QVTableLayer::init(kViewSize, this); }

private:
    unsigned numberOfRowsInTableLayer(QVTableLayer*) override { return 40; }
    // The remainder is taken first, so heights repeat as 56, 70, 84: row 4 has remainder 1 and is
    // 70 high.
    float tableLayerHeightForRow(QVTableLayer*, int row) override { return 56.0f + row % 3 * 14; }

    QVTableLayerCell* tableLayerCellForRow(QVTableLayer* table, int row) override
    {
        // Asks the same method that the table uses, so a cell's contents always match the height
        // of its row.
        const Size size{kViewSize.width, tableLayerHeightForRow(table, row)};
        QVTableLayerCell* cell = QVTableLayerCell::create();
        cell->setSelectedBGNode(ColorLayer::create(Color::hex(0x1d6fb8)));
        // Two less than the row, which leaves a thin gap between neighbouring rows.
        cell->addChild(ColorLayer::create(kShade, {size.width, size.height - 2}));
        cell->addChildAt(common("gold"), size.at({0.12f, 0.5f}));
        cell->addChildAt(QVLabel::createWithText(format("%d", 100 * (row + 1)), 44), size.center());
        return cell;
    }
};

void showTable(Driver& driver)
{
    // The shelf is created before the arguments are evaluated, an order C++ guarantees since
    // C++17. So the sheet is loaded by the time the table is made and can ask for cells with
    // coins.
    CoinTable* table = Shelf::on(driver)->addChildAt(make<CoinTable>(), windowCenter());
    table->setAnchorPoint(kAnchorCenter);
    // Added to the offset the table starts with, so the scene shows rows from within the list and
    // not its very edge.
    table->setContentOffset(table->getContentOffset() + Point{0, 150});
    // The finger goes down and is not lifted, which keeps the row beneath it pressed for the
    // picture.
    driver.down(windowCenter());
}

void showZoomView(Driver& driver)
{
    constexpr int kTiles = 8;
    constexpr float kPitch = 80;
    Shelf* shelf = Shelf::on(driver);
    Node* board = Node::create({kTiles * kPitch, kTiles * kPitch});
    for (int tile = 0; tile < kTiles * kTiles; ++tile) {
        // Whole-number division gives the row and the remainder the column; the added half moves
        // to the middle of the square. Tile 19 is column 3, row 2, so it stands at (280, 200).
        Node* ground = board->addChildAt(common("itemBg"), Point{tile % kTiles + 0.5f, tile / kTiles + 0.5f} * kPitch);
        ground->addChildAt(common(tile % 3 == 0 ? "magic" : "gold"), ground->getContentCenter());
    }
    auto* view = shelf->addChildAt(QVScrollLayerTest::create(kViewSize, board), windowCenter());
    view->setDirection(QVScrollLayerTest::Direction::both);
    // The limits are set before the scale, and 1.4 lies between them. The board is 640 on each
    // side, already wider and taller than the view, and 896 at this scale, so it can be moved in
    // both directions.
    view->setZoomLimits(1, 2);
    view->setZoomScale(1.4f, true);
}

const gallery::Scenes kScenes("widgets", {
                                             {"labels", showLabels},
                                             {"letters", showAnimatedLetters},
                                             {"controls", showControls},
                                             {"effects", showEffects},
                                             {"blur", showBlurs},
                                             {"table", showTable},
                                             {"zoom", showZoomView},
                                         });

}  // namespace

/*
 * Fills the panel with the list of the current tab and marks its cells as locked, selected or new.
 * Switching tabs rebuilds the list from scratch; while it scrolls, the list calls refreshCell()
 * with an index and a node that may have served another index before. The index becomes a theme
 * id, the item in the node takes on that id, and dressItem() adds the marks. selectedItem_ ties
 * this to the tap handling: it points to the item that shows the tab's preview choice, or is null.
 */
#include "common_ui/Buttons.h"
#include "profile/DataSource.h"
#include "profile/features/DataCfg.h"
#include "themes/screen/ThemesItem.h"
#include "themes/screen/ThemesLayer.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVIgnoreMoveMenu.h"
#include "toolkit/widgets/scroll/QVInfiniteScrollLayer.h"

namespace {

/// Lengths are in art pixels.
struct TabSpec {
    const char* key;
    const char* icon;
    int perRow;
    Size gap;
    float topMargin;
    // Empty space left after the last row, counted in rows of cell plus gap, so that the end of
    // the list can be scrolled further up.
    float tailRows;
};

// Indexed by tab, so the order must be that of ThemesSelectedItem.
constexpr TabSpec kTabs[] = {
    {"ThemesLayer_Desktop", "ThemesLayer/Bg_icon.png", 4, {44, 35.5f}, 20, 1.5f},
    {"ThemesLayer_CardFront", "ThemesLayer/face_icon.png", 1, {0, 10.5f}, 10, 1.5f},
    {"ThemesLayer_CardBack", "ThemesLayer/back_icon.png", 4, {77, 16.5f}, 16, 1.5f},
    {"ThemesLayer_Animation", "ThemesLayer/bgEff_icon.png", 4, {39, 30.5f}, 18, 1.5f},
    {"ThemesLayer_Effect", "ThemesLayer/cardEff_icon.png", 4, {44, 28}, 18, 0},
};

constexpr Size kListSize{725, 680};
/// From the panel's top down to the list's: just under the gold rim of the tray, which cells must not slide over.
constexpr float kListTopDrop = 64;
constexpr int kTabsZOrder = 10000;
// Lets refreshCell() find the menu that makeCell put into the node.
constexpr int kCellMenuTag = 1;
constexpr int kNewMarkTag = 10;

/// The lists of effects start with "none".
int firstId(ThemesType type)
{
    return type == kThemesBgEffect || type == kThemesClickEffect ? kThemesNoEffect : 0;
}

// Backgrounds appear in an order set by the configuration; the other types simply count up from
// their first id.
int idAt(ThemesType type, int index)
{
    return type == kThemesBg ? DataCfg::getIndexOfShowBgId(index) : firstId(type) + index;
}

// Backgrounds and both kinds of effects share ThemesBgItem; the two card types have items of their
// own.
ThemesItem* createItem(Theme theme, MenuCallback tapped)
{
    if (theme.type == kThemesCardFace)
        return ThemesCardFaceItem::create(theme.id, std::move(tapped));
    if (theme.type == kThemesCardBack)
        return ThemesCardBackItem::create(theme.id, std::move(tapped));
    return ThemesBgItem::create(theme, std::move(tapped));
}

// Gives the bottom left corner of a button. Five steps of 153.6 make 768, the width of the content
// panel, so tab 2 starts at 307.2.
Point getCardFBItemPos(int tab)
{
    return resPoint({153.6f * tab, 677});
}

// The current tab carries its name at the foot, so its icon moves up from the middle to 0.66 of
// the height to make room.
MenuItem* tabButton(const TabSpec& spec, bool isCurrent, MenuCallback callback)
{
    Sprite* face = Sprite::createWithFrame(isCurrent ? "ThemesLayer/btn_green.png" : "ThemesLayer/btn_blue.png");
    const Size size = face->getContentSize();
    face->setCascadeColorEnabled(true);
    face->addChildAt(Sprite::createWithFrame(spec.icon), size.at({0.5f, isCurrent ? 0.66f : 0.5f}));
    if (isCurrent)
        face->addChildAt(boldLabel(spec.key, 30, 140), size.at({0.5f, 0.22f}));
    QVMenuItemNormalSprite* button = QVMenuItemNormalSprite::create(face, std::move(callback));
    button->setSelectedChange(kItemsSelectedChangeGray);
    button->setAnchorPoint(kAnchorBottomLeft);
    return button;
}

// Runs again at every tab switch, so the tag check keeps a second mark from being laid over the
// first.
void showNewSp(MenuItem* button)
{
    if (!button->getChildByTag(kNewMarkTag))
        button->addChildAt(Sprite::createWithFrame("CommonResources/New.png"),
                           button->getContentSize().at({0.89f, 0.95f}), 1000, kNewMarkTag);
}

}  // namespace

// Both looks of a tab are made at the same spot; checkRefreshTapControlStatus() then shows one and
// hides the other.
void ThemesLayer::addTabs()
{
    tabMenu_ = bgNode_->addChild(Menu::create(), kTabsZOrder);
    for (int tab = 0; tab < kTabCount; ++tab) {
        const auto addButton = [&](bool isCurrent) {
            return tabMenu_->addChildAt(tabButton(kTabs[tab], isCurrent, [this, tab] { tabItemAction(tab); }),
                                        getCardFBItemPos(tab));
        };
        tabs_[tab].button = addButton(false);
        tabs_[tab].currentButton = addButton(true);
    }
}

void ThemesLayer::tabItemAction(int tab)
{
    playSoundEffect(kSoundEffectButton);
    // Tapping the current tab makes the sound but keeps the list, and with it the scroll position.
    if (std::exchange(currentTab_, tab) != tab)
        checkRefreshTapControlStatus();
}

void ThemesLayer::checkRefreshTapControlStatus()
{
    for (int tab = 0; tab < kTabCount; ++tab) {
        tabs_[tab].currentButton->setVisible(tab == currentTab_);
        tabs_[tab].button->setVisible(tab != currentTab_);
        if (gameUser()->checkHavmeNewThemes(kindOf(tab)))
            showNewSp(tabs_[tab].button);
    }
    showContentNode();
    refreshBuyButton();
    // Comes after the list is built, because dressItem() reads these same marks to decide which
    // cells show as new.
    gameUser()->getThemesData()->removeNewThemesOfIndex(kindOf(currentTab_));
}

void ThemesLayer::showContentNode()
{
    // The pointer leads into the list about to be removed. Left in place, it would have the next
    // tap call hiddenSelectedSprite() on an item that is gone.
    selectedItem_ = nullptr;
    removeAndClear(list_);

    const ThemesType type = kindOf(currentTab_);
    const TabSpec& spec = kTabs[currentTab_];
    const Size cell = ThemesItem::getCellSize(type);
    const Size gap = resSize(spec.gap);
    // Takes the cell size by value, so the list may go on calling it after this method has
    // returned.
    const auto makeCell = [cell] {
        Node* node = Node::create(cell);
        node->addChild(QVIgnoreMoveMenu::createClipped(), 0, kCellMenuTag);
        return node;
    };

    const Size size = resSize(kListSize);
    auto* list = QVInfiniteScrollLayer::create(size);
    list->setBounces(kQVScrollLayerBouncesHalf);
    list->setClipToBounds(true);
    list->setTouchEnabled(true);
    // Cells share their touches with the list; from there they must not reach the full-screen switch.
    list->setSwallowTouches(true);
    list->setTailSpace(spec.tailRows * (cell.height + gap.height));
    // Taking firstId() off the count matches idAt(): index 0 is the first id, and the last index
    // comes out as getItemCount() - 1.
    list->setData(
        ThemesData::getItemCount(type) - firstId(type), makeCell, cell.width, cell.height, gap.width, gap.height,
        [this](int index, Node* node, bool) { refreshCell(index, node); }, spec.perRow, resNumber(spec.topMargin));
    // Hung from under the rim: its foot runs on below the window, out of sight.
    const Size panel = contentPanel_->getContentSize();
    // In art pixels 732 - 64 - 680 = -12: the list reaches 12 below the foot of the panel.
    list_ = contentPanel_->addChildAt(
        list, {(panel.width - size.width) / 2, panel.height - resNumber(kListTopDrop) - size.height}, 2);
}

// A fresh node gets its item here, while a reused one keeps its item and just changes the id.
void ThemesLayer::refreshCell(int index, Node* cell)
{
    const ThemesType type = kindOf(currentTab_);
    const int id = idAt(type, index);
    Node* menu = cell->getChildByTag(kCellMenuTag);
    if (menu->getChildCount() == 0) {
        const auto tapped = [this](MenuItem* item) { cellItemAction(static_cast<ThemesItem*>(item)); };
        menu->addChildAt(createItem({type, id}, tapped), cell->getContentCenter());
    }
    for (Node* child : menu->getChildren()) {
        auto* item = static_cast<ThemesItem*>(child);
        // The item is about to show another theme. Say the cell of the chosen id 2 is reused for
        // id 9: the pointer goes null, and dressItem() sets it again when some cell next shows id
        // 2.
        if (item == selectedItem_)
            selectedItem_ = nullptr;
        item->refreshWithId(id);
        dressItem(item);
    }
}

void ThemesLayer::dressItem(ThemesItem* item)
{
    ThemesData* themes = gameUser()->getThemesData();
    const Theme theme = item->getTheme();
    // A free theme is entered as owned when its cell is filled. This has to precede the ownership
    // test below, or the theme would get a lock.
    if (theme_shop::listPrice(theme) < 1)
        themes->setOwned(theme.type, theme.id);
    if (!theme_shop::isOwned(theme))
        item->showLockSprite(theme_shop::listPrice(theme));
    if (theme == previewOf(currentTab_)) {
        selectedItem_ = item;
        item->showSelectedSprite();
        // A locked theme being tried on is marked as selected too, but with its progress at 0. The
        // lock must therefore be put on before this point.
        item->setPercentage(item->isLocked() ? 0 : 100);
    }
    if (themes->getNewThemesOfIndex(theme.type, theme.id))
        item->showNewSp();
}

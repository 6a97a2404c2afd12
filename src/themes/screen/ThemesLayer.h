#pragma once

#include "themes/screen/ThemesLayerDelegate.h"
#include "themes/shop/ThemeShop.h"
#include "toolkit/widgets/QVAlertLayer.h"

#include <array>

class BackgroundPreview;
class QVMenuItemNormalSprite;
class ThemesItem;

/// The tabs. Each shows the `ThemesType` that is one higher.
enum ThemesSelectedItem : int {
    kThemesSelectedItemBg,
    kThemesSelectedItemCardFace,
    kThemesSelectedItemCardBack,
    kThemesSelectedItemBgEffect,
    kThemesSelectedItemClickEffect,
};

/// Where the player tries on, chooses and buys the table's look. A choice goes into the profile at once; the other
/// screens hear of it when this one closes.
class ThemesLayer : public QVAlertLayer {
public:
    /// It is the same screen from the table and from home.
    static ThemesLayer* create(bool /*fromTable*/) { return make<ThemesLayer>(); }
    bool init();

    ThemesLayerDelegate* getThemesLayerDelegate() const { return themesDelegate_; }
    void setThemesLayerDelegate(ThemesLayerDelegate* delegate) { themesDelegate_ = delegate; }

    /// The lists are out of the way, to show the whole background.
    bool isFullScreen() const { return isFullScreen_; }
    /// The same switch as a tap on an empty place, as two operations.
    void fullScreenItmeAction() { switchFullScreen(true); }
    void screenItmeAction() { switchFullScreen(false); }
    /// The picture for a button that does one of those.
    static Node* getFullScreenNode(bool on);

    void showInNode(Node* node) override;
    /// Closes the offer of free coins instead, when that is open.
    void dismiss() override;

private:
    static constexpr int kTabCount = 5;

    struct Tab {
        int initial = 0;  ///< the profile's choice when the screen opened
        int preview = 0;  ///< the last one tapped, owned or not
        MenuItem* button = nullptr;
        MenuItem* currentButton = nullptr;
    };

    static ThemesType kindOf(int tab) { return static_cast<ThemesType>(tab + kThemesBg); }
    Theme previewOf(int tab) const { return {kindOf(tab), tabs_[tab].preview}; }

    // The frame (ThemesLayer.cpp)
    Sprite* getBgSprite() override { return nullptr; }
    int alertLayerMenuZOrder() override { return 3; }
    void loadResources();
    void addTopBar();
    void addContentPanel();
    void addEventThemesButton();
    void holdBusy(float seconds);
    void blankBtnItmeAction() { switchFullScreen(!isFullScreen_); }
    void switchFullScreen(bool on);
    void showfullScreenLayer(bool on);
    void dailyMissionActivityLayer();
    void closeItemAction();
    void announceChanges();
    void clearTheStage();

    // Tabs and lists (ThemesLayerLists.cpp)
    void addTabs();
    void tabItemAction(int tab);
    void checkRefreshTapControlStatus();
    void showContentNode();
    void refreshCell(int index, Node* cell);
    void dressItem(ThemesItem* item);

    // Previews (ThemesLayerPreviews.cpp)
    void showPreview();
    void dropPreviewsIn();
    void UpdatePreview();
    void showBackgroundPreview();
    void showBgEffPreview();
    void showClickCardPreview();

    // Choosing and buying (ThemesLayerPurchase.cpp)
    void addBuyButton();
    void cellItemAction(ThemesItem* item);
    /// Buy is there while the theme being tried on is for sale, whether or not its cell is in sight.
    void refreshBuyButton();
    void showBtnBuyVisible();
    void hideBuyButton();
    void buyItmeAction();
    void goldCellItmeAction();
    void showWatchVideoLayer();

    ThemesLayerDelegate* themesDelegate_ = nullptr;
    std::array<Tab, kTabCount> tabs_;
    int currentTab_ = kThemesSelectedItemBg;
    bool isAnimating_ = false;
    bool isFullScreen_ = false;
    bool isDiscounted_ = false;  // as the buy button says: that price holds even if the event ends meanwhile

    Menu* topBar_ = nullptr;
    Menu* tabMenu_ = nullptr;
    Node* contentPanel_ = nullptr;
    Node* list_ = nullptr;
    ThemesItem* selectedItem_ = nullptr;  // in the list; null while no cell shows the preview choice
    QVMenuItemNormalSprite* buyButton_ = nullptr;
    Node* countdown_ = nullptr;

    BackgroundPreview* background_ = nullptr;
    Sprite* facePreview_ = nullptr;
    Sprite* backPreview_ = nullptr;
    Skeleton* bgEffect_ = nullptr;
    Skeleton* clickEffect_ = nullptr;
};

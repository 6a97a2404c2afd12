/*
 * Fills a scrolling list with numbered buttons, ten to a row, and opens the editor for the one
 * tapped. The positions are worked out from the level count and the cell size.
 */
#include "editor/EditLevelPointsLayer.h"

#include "common_ui/SceneOf.h"
#include "editor/EditLevelLayer.h"
#include "editor/EditLevelPointsSprite.h"
#include "model/GameConfig.h"
#include "toolkit/widgets/QVIgnoreMoveMenu.h"
#include "toolkit/widgets/scroll/QVScrollLayer.h"

namespace {

constexpr int kLevelCount = 1537;
constexpr int kColumns = 10;
constexpr Size kCell{48, 60};
constexpr float kMargin = 12;

}  // namespace

Scene* EditLevelPointsLayer::scene()
{
    return sceneOf(create());
}

bool EditLevelPointsLayer::init()
{
    addChild(ColorLayer::create(EditLevelLayer::kBackground));
    addLevelButtons();
    setTouchEnabled(true);
    return true;
}

void EditLevelPointsLayer::addLevelButtons()
{
    // Rounds up so that a part row counts: (1537 + 9) / 10 is 154 rows, which makes the list 154 *
    // 60 + 24 = 9264 high.
    constexpr int kRows = (kLevelCount + kColumns - 1) / kColumns;
    constexpr float kHeight = kRows * kCell.height + 2 * kMargin;
    QVScrollLayer* list = addChild(QVScrollLayer::createList(windowSize(), kQVScrollLayerStyleVertical), 1);
    list->setSwallowTouches(false);
    list->setContentSize({windowSize().width, kHeight});
    // Comes after the content size, on which the top depends.
    list->scrollToTop();

    Node* menu = list->addChild(QVIgnoreMoveMenu::createClipped());
    for (int level = 1; level <= kLevelCount; ++level) {
        const int row = (level - 1) / kColumns;
        const int column = (level - 1) % kColumns;
        // Rows are counted from the top while y grows upwards. Level 1 is centred at (24, 9222);
        // level 1537, in row 153 and column 6, at (312, 42).
        const Point place{(column + 0.5f) * kCell.width, kHeight - kMargin - (row + 0.5f) * kCell.height};
        menu->addChildAt(EditLevelPointsSprite::create([level] { levelPointItemAction(level); }, level), place, 0,
                         level);
    }
}

void EditLevelPointsLayer::levelPointItemAction(int level)
{
    LevelConfig* config = GameConfig::getEditLevelConfig(level, kGamePatternDrawOne);
    if (!config)
        return;
    // Must be set before the scene is made, because the editor reads its type from here in init.
    GameConfig::sharedGameConfig()->setLevelChallengeType(kGamePatternDrawOne);
    stage().showScene(EditLevelLayer::scene(config), Transition::fade(0.5f));
}

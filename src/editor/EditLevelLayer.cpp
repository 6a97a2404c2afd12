/*
 * Lets a level be edited, shuffled, checked, saved and tried out. The buttons act on level_, whose
 * cards EditCardLayer shows and swaps in place, so saving needs no copying back. The toggle picks
 * one of three types; the choice also goes into the shared GameConfig, where init reads it when
 * the screen is built again. A level's number is its base number plus an offset for the type, and
 * choosing a type loads that number and lays out the cards anew.
 */
#include "editor/EditLevelLayer.h"

#include "common_ui/SceneOf.h"
#include "editor/EditCardLayer.h"
#include "editor/EditGameLayer.h"
#include "editor/EditLevelPointsLayer.h"
#include "model/GameConfig.h"
#include "model/GameData.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/widgets/QVMenuItemNormalSprite.h"

namespace {

/// The second type's levels are numbered from here, and the third's from twice this.
constexpr int kLevelsPerType = 10000;
constexpr int kLastComparedLevel = 1536;

/// By type.
constexpr const char* kTypeNames[] = {"正常", "Card3", "Challenge1"};
// Like the names above, these are indexed by the type minus kGamePatternDrawOne, so their order
// must follow the enum.
constexpr const char* kTypeIdNames[] = {"LevelID", "Crd3LevelID", "C1LevelID"};

Point fromTop(float x, float depth)
{
    // Heights grow upwards, so a depth of 34 in a window 960 high gives a y of 926.
    return {x, windowSize().height - depth};
}

Sprite* captioned(const std::string& frame, const std::string& text, float size, Color color = kWhite)
{
    Sprite* face = Sprite::createWithFrame(frame);
    face->addChildAt(Label::createBold(text, size), face->getContentSize().at({0.5f, 0.54f}))->setColor(color);
    return face;
}

void alert(const std::string& title, const std::string& message)
{
    QVGameCommon::showAlert(title, message, "OK");
}

struct Duplicate {
    GamePatternType type;
    int id;
};

/// Draw-three levels are compared with each other, and the two draw-one types with both of theirs.
std::optional<Duplicate> findDuplicate(const LevelConfig& reference, GamePatternType ownType)
{
    // Numbers form the outer loop, so the lowest matching number is reported, and the search stops
    // there.
    for (int id = 1; id <= kLastComparedLevel; ++id) {
        for (GamePatternType type : {kGamePatternDrawOne, kGamePatternDrawThree, kGamePatternDailyChallenge}) {
            // True when both are draw-three or neither is. For a daily challenge, draw-one gives
            // false == false and is compared; draw-three gives true == false and is skipped.
            const bool comparable = (type == kGamePatternDrawThree) == (ownType == kGamePatternDrawThree);
            const bool isItself = type == ownType && id == reference.getLevelID();
            if (comparable && !isItself && reference.isSameConfig(GameConfig::getEditLevelConfig(id, type)))
                return Duplicate{type, id};
        }
    }
    return {};
}

}  // namespace

Scene* EditLevelLayer::scene(LevelConfig* level)
{
    return sceneOf(create(level));
}

bool EditLevelLayer::init(LevelConfig* level)
{
    if (!level)
        return false;
    level_ = level;
    // A level that returns from its test play already has its type's number.
    baseLevelID_ = level->getLevelID() % kLevelsPerType;
    // Read before the toggle is built, which shows this type as its starting face.
    levelType_ = GameConfig::sharedGameConfig()->getLevelChallengeType();

    addChild(ColorLayer::create(kBackground));
    // The next two calls add their buttons to this menu, so it must exist first.
    menu_ = addChild(Menu::create());
    addTopRow();
    addTypeToggle();
    addHeadings();
    showCards();
    return true;
}

void EditLevelLayer::addTopRow()
{
    const std::pair<const char*, void (EditLevelLayer::*)()> buttons[] = {
        {"返回", &EditLevelLayer::backToLevelPointsAction}, {"保存", &EditLevelLayer::saveLevelToFileAction},
        {"随机", &EditLevelLayer::randomLevelAction},       {"检重", &EditLevelLayer::checkSameLevelAction},
        {"试玩", &EditLevelLayer::tryToPlayAction},
    };
    // Each button is centred in an equal share of the width: with five in 640, the step is 128 and
    // the centres are at 64, 192, 320, 448 and 576.
    const float step = windowSize().width / std::size(buttons);
    for (float x = step / 2; const auto& [text, action] : buttons) {
        Sprite* face = captioned("EditResources/button.png", text, 25);
        // The member pointer is copied into the callback, because the array of buttons is gone
        // when this method returns.
        menu_->addChildAt(QVMenuItemNormalSprite::create(face, [this, action = action] { (this->*action)(); }),
                          fromTop(x, 34));
        x += step;
    }
    Label* number = addChildAt(Label::createBold(format("Level:%d", baseLevelID_), 27), fromTop(468, 88));
    number->setAnchorPoint(kAnchorRight);
}

void EditLevelLayer::addTypeToggle()
{
    constexpr Color kRed{200, 0, 0};
    addChildAt(Label::createBold("类型:", 22), fromTop(12, 88))->setAnchorPoint(kAnchorLeft);
    RefVector<Node> faces;
    for (const char* name : kTypeNames)
        faces.push_back(captioned("EditResources/type.png", name, 18, kRed));
    MenuItemToggle* toggle = MenuItemToggle::create(std::move(faces), [this](MenuItem* item) {
        levelAstItemAction(static_cast<MenuItemToggle*>(item)->getSelectedIndex());
    });
    // Shows the type already in use, so that the first tap moves on from it.
    toggle->setSelectedIndex(levelType_ - kGamePatternDrawOne);
    menu_->addChildAt(toggle, fromTop(140, 88));
}

void EditLevelLayer::addHeadings()
{
    const std::pair<const char*, float> headings[] = {
        {"**************************   发牌区:顺序是从左至右   **************************", 130},
        {"**************************    桌面区:顺序是从0至6    **************************", 300},
    };
    for (const auto& [text, depth] : headings) {
        Label* heading = addChildAt(Label::create(text, 15), fromTop(windowCenter().x, depth));
        // Only shrinks: a heading 800 wide in a window of 640 gets a scale of 0.8, and a narrower
        // one keeps its size.
        heading->setScale(std::min(1.0f, windowSize().width / heading->getContentSize().width));
    }
}

void EditLevelLayer::showCards()
{
    // The layer takes its level when created, so another level needs a new layer. This also drops
    // a card marked for a swap.
    removeAndClear(cards_);
    cards_ = addChild(EditCardLayer::create(level_));
}

// The buttons

void EditLevelLayer::backToLevelPointsAction()
{
    stage().showScene(EditLevelPointsLayer::scene(), Transition::fade(0.2f));
}

void EditLevelLayer::saveLevelToFileAction()
{
    // The cards are checked first, and an incomplete pack is not written. Either step raises its
    // own alert on failure, so there is nothing to add here.
    if (checkCardsLawful() && saveLevel())
        alert("Success", "Save Successfully To File!");
}

void EditLevelLayer::randomLevelAction()
{
    layerIsLock();
    cards_->crateAllRandomCards();
    // The buttons stay off for a second, so quick taps cannot shuffle again at once.
    runAfter(1, [this] { layerIsUnlock(); });
}

void EditLevelLayer::checkSameLevelAction()
{
    // The comparison uses the level fetched by number and type, not level_ itself. Without one
    // there is nothing to compare, and the button does nothing.
    const LevelConfig* saved = GameConfig::getEditLevelConfig(level_->getLevelID(), levelType_);
    if (!saved)
        return;
    showCheckingLevelSame();
    const std::optional<Duplicate> duplicate = findDuplicate(*saved, levelType_);
    hiddenCheckingLevelSame();
    if (duplicate)
        alert("Warning!", format("关卡配置重复，请检查配置 LevelID=%d , %s=%d", saved->getLevelID(),
                                 kTypeIdNames[duplicate->type - kGamePatternDrawOne], duplicate->id));
    else
        alert("恭喜!", "没有发现重复的配置");
}

void EditLevelLayer::tryToPlayAction()
{
    if (!checkCardsLawful())
        return;
    saveLevel();
    GameData* deal = GameData::create();
    deal->layOut(level_);
    deal->setGameStatus(kGameStatusNewDeal);
    // The way of drawing follows the level's own type, not the type chosen with the toggle.
    deal->setCardType(level_->getLevelType() == kLevelTypeMedium ? kCardPatternDrawThree : kCardPatternDrawOne);
    stage().showScene(EditGameLayer::scene(deal), Transition::fade(0.2f));
}

void EditLevelLayer::levelAstItemAction(int toggleIndex)
{
    // The faces stand in the order of the enum, so index 0 is draw-one and index 2 the daily
    // challenge.
    levelType_ = GamePatternType(kGamePatternDrawOne + toggleIndex);
    // The shared setting is what a new editor screen reads after a test play.
    GameConfig::sharedGameConfig()->setLevelChallengeType(levelType_);
    refreshEditJewelLayer();
}

void EditLevelLayer::refreshEditJewelLayer()
{
    // Base number 25 becomes 25, 10025 or 20025, depending on the type.
    const int id = baseLevelID_ + (levelType_ - kGamePatternDrawOne) * kLevelsPerType;
    // If there is no level of that number and type, the present one stays and takes the new
    // number, so its cards can serve as a start for the other type.
    if (LevelConfig* level = GameConfig::getEditLevelConfig(id, levelType_))
        level_ = level;
    level_->setLevelID(id);
    showCards();
}

bool EditLevelLayer::checkCardsLawful() const
{
    // Asks the card sprites, which are built from the level, for each code in turn and stops at
    // the first gap.
    for (int code = 1; code <= kCardsInPack; ++code) {
        if (!cards_->isExistCardSprite(code)) {
            alert("纸牌异常", format("缺少纸牌Suit=%d  num=%d", suitOfCode(code), numberOfCode(code)));
            return false;
        }
    }
    return true;
}

bool EditLevelLayer::saveLevel() const
{
    const bool saved = GameConfig::saveLevelToFile(level_, levelType_);
    if (!saved)
        alert("Warning!", "The level could not be saved.");
    return saved;
}

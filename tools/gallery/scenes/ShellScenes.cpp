/*
 * Shows what surrounds the card table: start-up, loading, the home screen, the suspend layer and
 * the developer menu. The home scenes share home, which prepares a returning player and a
 * background before launching; what they do after that call acts on a home screen that is already
 * running. The remaining scenes either launch plainly or build their subject on a stage.
 */
#include "drive/Players.h"
#include "gallery/Gallery.h"
#include "profile/DataSource.h"
#include "profile/features/FishData.h"
#include "shell/GameBGLayer.h"
#include "shell/Loding.h"
#include "shell/SuspendLayer.h"
#include "shell/TestLayer.h"
#include "shell/home/HomeLayer.h"
#include "shell/home/buttons/HomeItemSprite.h"

namespace {

constexpr float kUntilFishAreOut = 4;

void loading(Driver& driver)
{
    driver.launch();
    driver.waitFor<Loding>();
}

void developerMenu(Driver& driver)
{
    driver.showStage();
    // Replaces the stage's scene with a whole one, since TestLayer supplies a scene and not a
    // layer to add.
    stage().showScene(TestLayer::scene({true, true, true}));
}

// The player and background are set before the launch, so that the home screen is built from them.
void home(Driver& driver, int wins, int background)
{
    drive::becomeReturningPlayer(wins);
    gameUser()->setGameBgID(background);
    drive::launchToHome(driver);
}

void homeInSpinEventUnderCutOut(Driver& driver)
{
    // The notch height and card pattern must be in place before home launches. The activity starts
    // only once HomeLayer is up, so showRightItem is then called on the live layer.
    driver.java("getAndroidPNotchHeight", "40");
    gameUser()->setCardPatternType(kCardPatternDrawThree);
    home(driver, 25, kFishbowlOcean);
    gameUser()->startNewActivity();
    driver.find<HomeLayer>()->showRightItem();
}

void rewardsFlying(Driver& driver)
{
    home(driver, 25, 0);
    // The pending amounts are all written before doNext, which is what sets the home screen going
    // on them. Clearing the finish flag has to stay directly ahead of that call.
    gameUser()->setGoldChangeNum(80);
    gameUser()->setMagicChangeNum(2);
    gameUser()->getGameData()->setGameStatus(kGameStatusSuccess);
    gameUser()->setPuzzleChip(3);
    gameUser()->setTempChipNum(3);
    gameUser()->addActivityChangeNum(4);
    driver.find<HomeLayer>()->setDoNextFinish(false);
    driver.find<HomeLayer>()->doNext();
}

void fishSpeaking(Driver& driver)
{
    home(driver, 1, kFishbowlDeepOcean);
    // Polls for the bubble's picture instead of waiting a fixed time, with 60 seconds as the
    // limit.
    driver.waitUntil([&] { return driver.showsFrame("FishBubble"); }, 60);
}

void spareButtons(Driver& driver)
{
    Node* felt = driver.showStage();
    // Loaded by hand before the buttons are made, because there is no HomeLayer on this stage to
    // bring in its pictures.
    const Sheet pictures{"HomeLayer/HomeLayer.plist"};
    Menu* menu = felt->addChildAt(Menu::create(), windowCenter());
    for (const HomeItemSpriteType type : {kHomeItemNewGame, kHomeItemSettings, kHomeItemThemes, kHomeItemBare})
        menu->addChild(HomeItemSprite::create(type, nullptr))->showRedPointSprite();
    menu->alignItemsHorizontally(10);
}

const gallery::Scenes
    kScenes("shell",
            {
                {"splash", [](Driver& driver) { driver.launch(); }, 0.02f},
                {"loading", loading, 0.6f},
                {"developer-menu", developerMenu},
                {"suspend", [](Driver& driver) { driver.showStage()->addChild(SuspendLayer::create()); }},
                {"home-first-win", [](Driver& driver) { home(driver, 1, kFishbowlFishMap); }, kUntilFishAreOut},
                {"home-full", [](Driver& driver) { home(driver, 25, kFishbowlFishMap); }},
                {"home-spin", homeInSpinEventUnderCutOut},
                {"home-rewards", rewardsFlying, 0.55f},
                {"home-fish-speaks", fishSpeaking},
                {"spare-buttons", spareButtons},
            });

}  // namespace

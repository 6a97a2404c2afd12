/*
 * Registers scenes for the free-coins dialog, with and without a video at hand, and for the quit
 * dialog. The variant without a video reuses freeCoins and then presses its button.
 */
#include "dialogs/QuitGameLayer.h"
#include "dialogs/WatchVideoLayer.h"
#include "gallery/Gallery.h"

namespace {

void freeCoins(Driver& driver)
{
    Node* felt = driver.showStage();
    WatchVideoLayer::create(true, false)->showInNode(felt);
}

void freeCoinsWithoutVideo(Driver& driver)
{
    // The answer has to be in place before the dialog opens, in case it asks while being built.
    driver.java("isVideoAdAvailable", "false");
    freeCoins(driver);
    driver.wait(1);
    driver.press("Shop_Des_get");
}

void quit(Driver& driver)
{
    Node* felt = driver.showStage();
    QuitGameLayer::create()->showInNode(felt);
}

const gallery::Scenes kScenes("dialogs", {
                                             {"free-coins", freeCoins},
                                             {"free-coins-loading", freeCoinsWithoutVideo},
                                             {"quit", quit},
                                         });

}  // namespace

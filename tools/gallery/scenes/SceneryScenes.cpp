/*
 * Shows the game table in different looks, one scene for each pairing of background and effect.
 * tableOn writes the choice into the player's data, launches the real game and returns once the
 * table is ready, so each scene goes through the normal start rather than a bare stage. The choice
 * has to be stored before launch, since nothing here touches the table afterwards.
 */
#include "gallery/Gallery.h"
#include "profile/DataSource.h"
#include "profile/features/DataCfg.h"
#include "profile/features/ThemesData.h"
#include "table/GameLayer.h"

namespace {

/// The first deal of a player who has chosen that background and effect, a few seconds into their loops.
gallery::Scene tableOn(const std::string& name, int background, int effect = kThemesNoEffect)
{
    // Captured by copy, because the closure runs after tableOn has returned and its parameters are
    // gone.
    const auto open = [=](Driver& driver) {
        gameUser()->setIsDidGuide(true);
        gameUser()->setGameBgID(background);
        gameUser()->setGameBgEffID(effect);
        driver.launch();
        driver.waitFor<GameLayer>();
        driver.waitForTable();
    };
    return {name, open, 2};
}

// The first four leave out the effect and take kThemesNoEffect; the other nine run through effects
// 0 to 8 in order, each on a different background.
const gallery::Scenes kScenes("scenery", {
                                             tableOn("felt", 0),
                                             tableOn("monsters", 22),
                                             tableOn("city", 23),
                                             tableOn("forest", 24),
                                             tableOn("bubbles", 25, 0),
                                             tableOn("dandelion", 7, 1),
                                             tableOn("green-leaves", 2, 2),
                                             tableOn("sakura", 31, 3),
                                             tableOn("stars", 32, 4),
                                             tableOn("snow", 39, 5),
                                             tableOn("sun", 17, 6),
                                             tableOn("yellow-leaves", 36, 7),
                                             tableOn("birds", 34, 8),
                                         });

}  // namespace

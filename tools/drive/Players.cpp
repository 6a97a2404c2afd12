/*
 * Takes a driven game to the states that tests start from, and throws when it does not get there.
 * The profile is prepared before the launch; then home is waited for, its dialogs are dismissed
 * one by one, and from there a deal can be started. The merge guide is played as a fixed script,
 * with waits between its steps.
 */
#include "drive/Players.h"

#include "merge/board/MergeBoard.h"
#include "merge/dialogs/MergeNewItemLayer.h"
#include "merge/guide/GuideLayer.h"
#include "profile/DataSource.h"
#include "shell/home/HomeLayer.h"
#include "table/cards/CardLayer.h"
#include "table/cards/sprites/DeckItemSprite.h"

namespace drive {
namespace {

constexpr float kPatience = 60;

RefVector<Node> dialogsOf(const HomeLayer* home)
{
    RefVector<Node> dialogs;
    // Looks at home's direct children only.
    for (Node* child : home->getChildren()) {
        if (dynamic_cast<QVAlertLayer*>(child))
            dialogs.push_back(child);
    }
    return dialogs;
}

}  // namespace

void becomeReturningPlayer(int wins)
{
    appInfo()->setIsNewUser(false);
    gameUser()->checkTimeOfDay();
    gameUser()->addWinNum(kCardPatternDrawOne, wins, false);
    gameUser()->addWinNumOfDay();
}

std::vector<std::string> settleAtHome(Driver& driver)
{
    // The reference keeps home alive while the loop below runs frames.
    const RefPtr<HomeLayer> home = driver.waitFor<HomeLayer>();
    if (!home)
        throw std::runtime_error("the home screen did not come");

    std::vector<std::string> announcements;
    RefPtr<Node> last;
    // Looks every half second, until the start-up sequence has finished and no other layer is
    // open.
    for (float waited = 0; !home->getDoNextFinish() || home->isHaveOtherLayerOpne(); waited += 0.5f) {
        const RefVector<Node> dialogs = dialogsOf(home);
        // The limit is for the whole sequence, not for each dialog.
        if (waited > kPatience || dialogs.size() > 1)
            throw std::runtime_error("home does not settle, after " + (last ? classNameOf(last) : "no dialog"));
        if (!dialogs.empty()) {
            // A dialog that takes several looks to close is listed once. Since last holds a
            // reference, a new dialog cannot turn up at the old one's address and be missed.
            if (std::exchange(last, dialogs.front()) != dialogs.front())
                announcements.push_back(classNameOf(last));
            driver.back();
        }
        driver.wait(0.5f);
    }
    return announcements;
}

HomeLayer* launchToHome(Driver& driver)
{
    driver.launch();
    settleAtHome(driver);
    return driver.find<HomeLayer>();
}

void startADealAndDraw(Driver& driver, int draws)
{
    if (!driver.press("HomeBottomItem_Play"))
        throw std::runtime_error("home has no play button");
    for (int draw = 0; draw < draws; ++draw) {
        // Waited for before each draw, so that a tap does not fall into the dealing or the move
        // before it. With no draws the table is not checked.
        if (!driver.waitForTable())
            throw std::runtime_error("the table did not come");
        driver.tap(driver.find<CardLayer>()->getDeckItem());
        driver.wait(1);
    }
}

void playMergeGuide(Driver& driver)
{
    // Turns a step that did not happen into an error that names it.
    const auto expect = [](bool done, const char* what) {
        if (!done)
            throw std::runtime_error(std::string("the merge guide did not ") + what);
    };
    expect(driver.waitFor<GuideLayer>(), "come");
    driver.wait(1);
    driver.tap(windowCenter());
    for (int item = 0; item < 2; ++item) {
        driver.wait(1.5f);
        expect(driver.press("Merge_Use"), "offer an item from the strip");
    }
    driver.wait(2);
    // Looked up only now, after both items have been used, and checked before the drag reads the
    // positions of the pair.
    const MergeBoard* board = driver.find<MergeBoard>();
    expect(board && board->getItem(kGuidedLeftCell) && board->getItem(kGuidedRightCell), "put the pair on the board");
    driver.drag(board->getItem(kGuidedRightCell)->getWorldPosition(),
                board->getItem(kGuidedLeftCell)->getWorldPosition());
    expect(driver.waitFor<MergeNewItemLayer>(), "announce the merged item");
    driver.wait(1.2f);
    driver.tap(windowCenter());
    driver.wait(2);
}

}  // namespace drive

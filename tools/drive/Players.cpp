#include "drive/Players.h"

#include "profile/DataSource.h"
#include "shell/home/HomeLayer.h"

namespace drive {
namespace {

constexpr float kPatience = 60;

RefVector<Node> dialogsOf(const HomeLayer* home)
{
    RefVector<Node> dialogs;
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
    const RefPtr<HomeLayer> home = driver.waitFor<HomeLayer>();
    if (!home)
        throw std::runtime_error("the home screen did not come");

    std::vector<std::string> announcements;
    RefPtr<Node> last;
    for (float waited = 0; !home->getDoNextFinish() || home->isHaveOtherLayerOpne(); waited += 0.5f) {
        const RefVector<Node> dialogs = dialogsOf(home);
        if (waited > kPatience || dialogs.size() > 1)
            throw std::runtime_error("home does not settle, after " + (last ? classNameOf(last) : "no dialog"));
        if (!dialogs.empty()) {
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

}  // namespace drive

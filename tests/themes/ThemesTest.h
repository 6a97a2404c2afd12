/*
 * Opens one dialog at a time on an empty stage and passes the back key on to it. The dialog is
 * found by its tag, so open() has to run before back(), isOpen() or waitUntilClosed() means
 * anything.
 */
#pragma once

#include "profile/DataSource.h"
#include "profile/features/daily/DailyMissionData.h"
#include "support/GameTest.h"
#include "toolkit/widgets/QVAlertLayer.h"

/// One dialog on the empty stage, which passes it the back key as the screens do.
class ThemesTest : public GameTest {
protected:
    void SetUp() override
    {
        felt_ = showStage();
        felt_->setBackKeyHandler([this] {
            if (auto* dialog = felt_->getChildByTag<QVAlertLayer>(tag_))
                dialog->onBackKey();
        });
    }

    template <class Dialog>
    Dialog* open(Dialog* dialog, float seconds = 1)
    {
        dialog->showInNode(felt_);
        tag_ = dialog->getTag();
        wait(seconds);
        return dialog;
    }
    bool isOpen() const { return felt_->getChildByTag(tag_); }
    bool waitUntilClosed()
    {
        return waitUntil([this] { return !isOpen(); });
    }

    /// How often the notification is posted from now on.
    const int& counted(const std::string& name)
    {
        // The reference handed out stays valid while more names are counted, because a std::map
        // does not move its entries.
        int& count = posts_[name];
        felt_->observe(name, [&count] { ++count; });
        return count;
    }

    static int coins() { return gameUser()->getGoldCoinsNum(); }
    static void setCoins(int balance) { gameUser()->addGoldCoinsNum(balance - coins()); }

    void startEvent(DailyMissionType event, double secondsLeft)
    {
        gameUser()->getDailyMissionData()->setDailyMissionType(event);
        gameUser()->getDailyMissionData()->setActivityCoolTime();
        // The clock is moved forward to secondsLeft before the event's end, so the end has to be
        // set first.
        advanceClock(gameUser()->getDailyMissionCoolTime() - now() - secondsLeft);
    }

private:
    Node* felt_ = nullptr;
    int tag_ = 0;
    std::map<std::string, int> posts_;
};

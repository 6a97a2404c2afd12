#pragma once

#include "platform/Notifications.h"
#include "profile/DataSource.h"
#include "support/GameTest.h"
#include "toolkit/widgets/QVAlertLayer.h"

/// One dialog on bare felt, with the back key wired as a screen would.
class DailyTest : public GameTest {
protected:
    using GameTest::GameTest;

    template <class Dialog, class... Arguments>
    Dialog* open(Arguments... arguments)
    {
        Node* felt = showStage();
        wait(1);  // the first video loads
        markWallet();
        Dialog* made = Dialog::create(arguments...);
        dialog = made;
        made->showInNode(felt);
        felt->setBackKeyHandler([this] {
            if (isOpen())
                dialog->onBackKey();
        });
        felt->observe(kGoldDidChanged, [this] { ++goldNews; });
        return made;
    }

    bool isOpen() const { return dialog && dialog->getParent(); }
    /// Presses the back key on every frame until the dialog has gone.
    bool backOut()
    {
        return waitUntil([this] { return back(), !isOpen(); }, 20);
    }
    bool pressWhenReady(std::string_view word)
    {
        return waitUntil([&] { return press(word); }, 20);
    }

    void markWallet()
    {
        coinsBefore_ = gameUser()->getGoldCoinsNum();
        wandsBefore_ = gameUser()->getPropNumber(kPropMagicStick);
    }
    int coinsGained() const { return gameUser()->getGoldCoinsNum() - coinsBefore_; }
    int wandsGained() const { return gameUser()->getPropNumber(kPropMagicStick) - wandsBefore_; }

    RefPtr<QVAlertLayer> dialog;
    int goldNews = 0;

private:
    int coinsBefore_ = 0;
    int wandsBefore_ = 0;
};

// A saved profile that an editor has damaged, and the table that it opens on.

#include "TableLooks.h"

#include "BuildSettings.h"
#include "drive/Players.h"
#include "profile/DataSource.h"
#include "support/GameTest.h"
#include "support/SavedArchive.h"
#include "table/cards/CardLayer.h"
#include "table/cards/sprites/CardSprite.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"

#include <nlohmann/json.hpp>

namespace {

using Pointer = Json::json_pointer;

const Pointer kUser("/gameUser/CodingValue");
const Pointer kDeal = kUser / "GameData_1Card" / "CodingValue";
const Pointer kFourthPile = kDeal / "AllCardStackDic" / "3" / "CodingValue";
const Pointer kItsBottomCard = kFourthPile / "CardsArray" / 0 / "CodingValue";

struct Damage {
    Pointer field;
    Json value;
    /// Whether the game takes up the deal again; a deal that is no longer one deck is dealt anew.
    bool resumed;
};

const Damage kDamages[] = {
    {kUser / "CardFaceType", -1, true},
    {kUser / "CardBackType", -1, true},
    {kUser / "CardNumScael", -1, true},
    {kUser / "CardNumScael", -1e30, true},
    {kFourthPile / "CardStackIndex", -1, false},
    {kItsBottomCard / "CardSuitType", 1e30, false},
    {kItsBottomCard / "CardNumTypes", 1e30, false},
};

class DamagedDealTest : public GameTest {
protected:
    /// A returning player with a draw-one deal under way, as the archive holds it.
    Json played()
    {
        drive::becomeReturningPlayer(3);
        drive::launchToHome(driver());
        drive::startADealAndDraw(driver(), 3);
        background();
        return savedArchive();
    }

    /// The cards on the table as their codes, in the order they lie there.
    std::vector<int> cardsOnTable() const
    {
        std::vector<int> codes;
        for (const CardSprite* sprite : findAll<CardSprite>())
            codes.push_back(sprite->getCardIndex());
        return codes;
    }
};

TEST_F(DamagedDealTest, TheTableShowsOneWholeDeckWithFacesAndRanks)
{
    const Json before = played();
    relaunch();
    drive::settleAtHome(driver());
    ASSERT_TRUE(press("HomeBottomItem_Play"));
    ASSERT_TRUE(waitForTable());
    const std::vector<int> resumed = cardsOnTable();

    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.field.to_string() + " at " + damage.value.dump());
        Json damaged = before;
        damaged[damage.field] = damage.value;
        ASSERT_TRUE(QVKeyedArchiver::writeJson(damaged.dump(), kProfileArchiveKey, DataSource::getArchivePath()));
        relaunch();
        drive::settleAtHome(driver());
        ASSERT_TRUE(press("HomeBottomItem_Play"));
        ASSERT_TRUE(waitForTable());

        EXPECT_EQ(cardsOnTable() == resumed, damage.resumed);
        EXPECT_EQ(faultsOfTheTable(*find<CardLayer>()), std::vector<std::string>());

        // What the damage did not touch is saved as it was, and so is an id that this version does not know.
        background();
        const Json saved = savedArchive();
        EXPECT_EQ(saved[kUser / "GoldCoinsNum"], before[kUser / "GoldCoinsNum"]);
        EXPECT_EQ(saved[kUser / "WinCard1Num"], before[kUser / "WinCard1Num"]);
        if (damage.field.parent_pointer() == kUser) {
            EXPECT_NEAR(saved[damage.field].get<double>() / damage.value.get<double>(), 1, 1e-6);
        }
    }
}

}  // namespace

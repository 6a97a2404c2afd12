// A saved profile that an editor has damaged, and the table that it opens on.

#include "BuildSettings.h"
#include "drive/Players.h"
#include "profile/DataSource.h"
#include "support/GameTest.h"
#include "support/SavedArchive.h"
#include "table/cards/CardLayer.h"
#include "table/cards/sprites/CardSprite.h"
#include "table/cards/sprites/DeckItemSprite.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"

#include <nlohmann/json.hpp>

#include <numeric>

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

bool isInside(const Rect& inner, const Rect& outer)
{
    constexpr float kSlack = 0.5f;
    return !inner.isEmpty() && inner.origin.x >= outer.origin.x - kSlack && inner.origin.y >= outer.origin.y - kSlack &&
           inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width + kSlack &&
           inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height + kSlack;
}

class DamagedDealTest : public GameTest {
protected:
    /// A returning player with a draw-one deal under way, as the archive holds it.
    Json played()
    {
        drive::becomeReturningPlayer(3);
        drive::launchToHome(driver());
        EXPECT_TRUE(press("HomeBottomItem_Play"));
        EXPECT_TRUE(waitForTable());
        for (int draw = 0; draw < 3; ++draw) {
            tap(find<CardLayer>()->getDeckItem());
            wait(1);
        }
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

    /// Every face that shows has its rank on it, at a size that fits.
    void expectRanksOnTheFaces() const
    {
        std::vector<Rect> faces, ranks;
        for (const drive::SeenNode& seen : tree()) {
            if (seen.className() == "CardFace")
                faces.push_back(seen.box);
            else if (seen.facts.frame.find("/Num") != std::string::npos)
                ranks.push_back(seen.box);
        }
        EXPECT_GE(faces.size(), 7u);
        for (const Rect& face : faces)
            EXPECT_TRUE(std::ranges::any_of(ranks, [&](const Rect& rank) { return isInside(rank, face); }))
                << "a face at " << face.origin.x << ", " << face.origin.y << " without its rank";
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

        std::vector<int> codes = cardsOnTable();
        EXPECT_EQ(codes == resumed, damage.resumed);
        std::ranges::sort(codes);
        std::vector<int> deck(kCardsInPack);
        std::iota(deck.begin(), deck.end(), 1);
        EXPECT_EQ(codes, deck);
        expectRanksOnTheFaces();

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

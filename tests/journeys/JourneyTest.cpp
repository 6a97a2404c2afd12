/*
 * Builds the steps that longer journeys are made of: some write progress or a deal straight into
 * the player's data, others work the running game by taps and the back key. The driving steps poll
 * the screen until it allows the next move and throw when patience runs out, so a journey ends at
 * the first step that fails. sitDown starts from home, while win and the stock steps need a table
 * already showing.
 */
#include "JourneyTest.h"

#include "dialogs/result/ResultDialog.h"
#include "table/cards/sprites/DeckItemSprite.h"

namespace {

constexpr float kPatience = 30;
constexpr float kGlance = 0.25f;

// Throwing, unlike a fatal assertion, also works in functions that return a value, such as
// table(), and leaves all nested steps at once.
void require(bool holds, const std::string& complaint)
{
    if (!holds)
        throw std::runtime_error(complaint);
}

}  // namespace

void JourneyTest::prepare(int wins, int coins)
{
    drive::becomeReturningPlayer(wins);
    for (int deals = 0; deals < wins; ++deals)
        gameUser()->addNewGameNum();
    // This adds to the coins already there, so the balance need not equal the number given.
    gameUser()->addGoldCoinsNum(coins);
    gameUser()->setIsDidGuide(true);
    gameUser()->setDidShowMagic(true);
    appInfo()->setDidRate(true);
}

void JourneyTest::prepareDeadEnd()
{
    constexpr int kBlackAndEven[] = {2, 4, 6, 8, 28, 30, 32};
    for (int deals = 0; deals < 5; ++deals)
        gameUser()->addNewGameNum();
    GameData* deal = gameUser()->getGameData();
    const auto put = [deal](int pile, int code, bool faceUp) {
        CardData* card = CardData::create(suitOfCode(code), numberOfCode(code));
        card->setIsFaceUp(faceUp);
        deal->getCardStackData(pile % std::ssize(kTableStacks))->addCard(card);
    };
    // The covered cards go in first, because later cards lie on top. A code picks its pile by
    // remainder: with seven piles, code 9 goes to pile 2.
    for (int code = 1; code <= kCardsInPack; ++code) {
        if (std::ranges::count(kBlackAndEven, code) == 0)
            put(code, code, false);
    }
    // The open cards share a colour and have no neighbouring numbers, so none can be laid on
    // another, and with the whole pack on the table none is left to draw.
    for (int pile = 0; const int code : kBlackAndEven)
        put(pile++, code, true);
    deal->setCardType(kCardPatternDrawOne);
    deal->setGameStatus(kGameStatusPlaying);
}

void JourneyTest::comeBack()
{
    background();
    kill();
    arrive();
}

void JourneyTest::sitDown()
{
    choose({"HomeBottomItem_Play"});
    returnToTable();
}

void JourneyTest::returnToTable()
{
    require(waitForTable(), "the table does not come to rest");
    wait(1);
    // An alert may open after the table has come to rest, hence the pause before this and the
    // second wait after it.
    backOutUntil([this] { return !find<QVAlertLayer>(); });
    require(waitForTable(), "the table does not come to rest");
}

void JourneyTest::choose(std::initializer_list<std::string_view> buttons)
{
    for (const std::string_view button : buttons) {
        // Only the pauses count as waiting: 30 seconds in steps of 0.25 allow 120 of them, and the
        // 121st failed press throws.
        for (float waited = 0; !press(button); waited += kGlance) {
            require(waited < kPatience, "cannot press " + std::string(button));
            wait(kGlance);
        }
        wait(1);
    }
}

void JourneyTest::chooseSetting(std::string_view row)
{
    choose({find<CardLayer>() ? "bottomLayer_btn_Set" : "HomeLayer/seting"});
    // The words are tapped, and not the middle of their row: the three speeds share one.
    const auto tapWords = [&] {
        for (const drive::SeenNode& seen : tree()) {
            const bool isNamed = seen.facts.key == row || seen.facts.frame.starts_with(row);
            // A row partly scrolled away counts only if its centre is in view, since the tap lands
            // there.
            if (isNamed && seen.shownBox().contains(seen.box.center()))
                return tap(seen.box.center()), true;
        }
        return false;
    };
    // The rows are looked for before each drag, so eight drags give nine looks.
    for (int drags = 0; !tapWords(); ++drags) {
        require(drags < 8, "the settings have no row " + std::string(row));
        drag({40, 200}, {40, 500});
        wait(2);
    }
    wait(1);
}

void JourneyTest::win()
{
    require(solve() && waitFor<ResultDialog>(60), "the deal does not lead to its result");
    wait(5);
}

void JourneyTest::backOutUntil(const std::function<bool()>& arrived)
{
    for (float waited = 0; !waitUntil(arrived, kGlance); waited += kGlance) {
        require(waited < 2 * kPatience, "the back key does not lead there");
        // Back is pressed only while an alert is open; otherwise it could leave the screen
        // beneath.
        if (find<QVAlertLayer>())
            back();
    }
}

void JourneyTest::drawUntilOffered(std::string_view offer)
{
    // Each deal gets seven taps on the stock, six in a row and one after a pause, before the offer
    // is looked for; ten deals make 70 at most.
    for (int deals = 0; deals < 10; ++deals) {
        for (int draws = 0; draws < 6; ++draws)
            tapStock();
        wait(1);
        tapStock();
        wait(4);
        if (showsButton(offer))
            return;
        choose({"bottomLayer_btn_NewGame", "GamePattern_Btn_WinningDeal"});
        returnToTable();
    }
    require(false, "the stock never brings " + std::string(offer));
}

void JourneyTest::tapStock()
{
    tap(table().getDeckItem());
    require(waitForTable(), "the stock does not come to rest");
}

void JourneyTest::look(const std::string& name)
{
    if (const char* folder = std::getenv("REDUDAVUV_SHOTS"))
        shot(format("%s/%s.png", folder, name.c_str()));
}

CardLayer& JourneyTest::table() const
{
    // The layer is looked up afresh on each call, as a new deal or a restart may replace it;
    // callers should not keep the reference.
    CardLayer* shown = find<CardLayer>();
    require(shown, "no table shows");
    return *shown;
}

// What the player record makes of values that no play writes: ids of themes it lacks, sizes and languages that the
// settings do not offer, props under the wrong id, and deals that are not one deck.

#include "SavedProfile.h"

#include "model/GameData.h"
#include "support/Piles.h"
#include "toolkit/core/language/QVLanguageHelper.h"

namespace {

using Path = Json::json_pointer;

using DamagedProfileTest = SavedProfileTest;

TEST_F(DamagedProfileTest, AThemeThisVersionLacksShowsTheDefaultAndStaysInTheFile)
{
    // The getter is held as a member pointer, so one loop can check settings that are read by
    // different methods.
    struct Case {
        const char* key;
        int stored;
        int (GameUser::*shown)() const;
        int expected;
    };
    // The rows sit on the edges of each range: 17 is the last card face and is kept, 18 is one too
    // far and shows 0. For the two effects -1 is itself the default, so the lower edge of
    // GameBgEffID is tried with -2.
    const Case kCases[] = {
        {"CardFaceType", -1, &GameUser::getCardFaceType, 0},
        {"CardFaceType", 18, &GameUser::getCardFaceType, 0},
        {"CardFaceType", 17, &GameUser::getCardFaceType, 17},
        {"CardBackType", -1, &GameUser::getCardBackType, 0},
        {"CardBackType", 36, &GameUser::getCardBackType, 0},
        {"CardBackType", 35, &GameUser::getCardBackType, 35},
        {"GameBgID", -1, &GameUser::getGameBgID, 0},
        {"GameBgID", 43, &GameUser::getGameBgID, 0},
        {"GameBgID", 42, &GameUser::getGameBgID, 42},
        {"GameBgEffID", -2, &GameUser::getGameBgEffID, -1},
        {"GameBgEffID", 9, &GameUser::getGameBgEffID, -1},
        {"GameBgEffID", 8, &GameUser::getGameBgEffID, 8},
        {"ClickCardEffID", 7, &GameUser::getClickCardEffID, -1},
        {"ClickCardEffID", 6, &GameUser::getClickCardEffID, 6},
    };
    for (const Case& theme : kCases) {
        SCOPED_TRACE(format("%s %d", theme.key, theme.stored));
        relaunchWithUser({{theme.key, theme.stored}});
        EXPECT_EQ((gameUser()->*theme.shown)(), theme.expected);
        // Only the value shown falls back; the stored id must survive the load.
        EXPECT_EQ(savedUser()[theme.key], theme.stored);

        // The same through the cloud copy, which another device restores.
        const std::string packed = gameUser()->getThemeSetData();
        // Wiping the local record makes sure that the id read next comes from the packed text.
        // Packing it again must give the same text, so the unknown id is not lost on this way
        // either.
        DataSource::sharedDataSource()->deleteAccount();
        gameUser()->setThemeSetData(packed);
        EXPECT_EQ((gameUser()->*theme.shown)(), theme.expected);
        EXPECT_EQ(gameUser()->getThemeSetData(), packed);
    }
}

TEST_F(DamagedProfileTest, ACardSizeOrLanguageThatTheSettingsLackIsTheDefault)
{
    // 0.5 and 1.25 are plausible sizes that are still refused, and 3e38 lies just below the
    // largest float.
    for (const double size : {-1.0, -1e30, 0.0, 0.5, 1.25, 3e38}) {
        SCOPED_TRACE(size);
        relaunchWithUser({{"CardNumScael", size}});
        EXPECT_EQ(gameUser()->getCardNumScael(), GameUser::kCardNumRegular);
        // Packs and unpacks the themes, so that the cloud path is held to the same default.
        gameUser()->setThemeSetData(gameUser()->getThemeSetData());
        EXPECT_EQ(gameUser()->getCardNumScael(), GameUser::kCardNumRegular);
    }
    for (const float size : {1.0f, 1.1f, 1.19f}) {
        relaunchWithUser({{"CardNumScael", size}});
        // A float widens to a double without loss, so the size can be compared exactly.
        EXPECT_EQ(gameUser()->getCardNumScael(), size);
    }

    // 4294967297 is 2^32 + 1: cut to 32 bits it would turn into 1, so the range has to be checked
    // before the number is narrowed. 1e30 fits no integer type at all.
    for (const double language : {-1.0, -1e30, 15.0, 4294967297.0, 1e30}) {
        SCOPED_TRACE(language);
        Json archive = saved();
        fieldsOf(archive["appSetting"])["CurLanguageType"] = language;
        relaunchWith(archive);
        DataSource::sharedDataSource();  // reads the profile, and so its language
        EXPECT_EQ(QVLanguageHelper::getCurrentLanguage(), QVLanguageHelper::getDeviceLanguage());
    }
    Json archive = saved();
    fieldsOf(archive["appSetting"])["CurLanguageType"] = kQVLanguageFrench;
    relaunchWith(archive);
    DataSource::sharedDataSource();
    EXPECT_EQ(QVLanguageHelper::getCurrentLanguage(), kQVLanguageFrench);
}

TEST_F(DamagedProfileTest, APropIsTheOneItsKeyNames)
{
    Json archive = saved();
    Json& props = fieldsOf(archive["gameUser"])["PropDic"];
    // Key "4" claims to be prop 5 and key "2" claims to be prop 4. The key wins: the magic stick,
    // prop 4, has 7 and not 3, and the saved records carry the id of their key with the number
    // unchanged.
    fieldsOf(props["4"]) = {{"PropID", 5}, {"PropNumber", 7}};
    fieldsOf(props["2"]) = {{"PropID", 4}, {"PropNumber", 3}};
    relaunchWith(archive);

    EXPECT_EQ(gameUser()->getPropNumber(kPropMagicStick), 7);
    Json kept = savedUser()["PropDic"];
    EXPECT_EQ(fieldsOf(kept["4"]), Json({{"PropID", 4}, {"PropNumber", 7}}));
    EXPECT_EQ(fieldsOf(kept["2"]), Json({{"PropID", 2}, {"PropNumber", 3}}));
    // The wrong id must not have made a record of its own.
    EXPECT_FALSE(kept.contains("5"));
}

TEST_F(DamagedProfileTest, EveryPropHasARecordAfterAReadAndCountsWhatIsWonLater)
{
    playEverything();
    const Json played = saved();
    // The props in the file, and the wands that are read of them.
    const std::pair<Json, int> cases[] = {
        {{{"1", 0}, {"2", 0}, {"3", 0}}, 0},
        {{{"2", 0}, {"3", 0}, {"4", 0}}, 7},
        {{{"3", 0}}, 0},
        {Json::object(), 0},
        {"x", 0},
        {Json::array(), 0},
    };
    for (const auto& [kept, wands] : cases) {
        SCOPED_TRACE(kept.dump());
        Json archive = played;
        Json& props = fieldsOf(archive["gameUser"])["PropDic"];
        if (kept.is_object()) {
            // Walks the untouched copy, because erasing from the dictionary being walked would
            // invalidate the iterator.
            for (const auto& [id, record] : played["gameUser"]["CodingValue"]["PropDic"].items()) {
                if (!kept.contains(id))
                    props.erase(id);
            }
        } else {
            props = kept;
        }
        relaunchWith(archive);

        EXPECT_EQ(gameUser()->getPropNumber(kPropMagicStick), wands);
        // The new total is returned, so a prop whose record was missing must count from 0 to 3 and
        // not lose what was won.
        EXPECT_EQ(gameUser()->addPropNumber(kPropMagicStick, 3), wands + 3);
        const Json records = savedUser()["PropDic"];
        // Covers the whole range of ids, so the records that the case removed have to be back in
        // the file.
        for (int id = kPropUndo; id <= kPropMagicStick; ++id) {
            const std::string key = std::to_string(id);
            ASSERT_TRUE(records.contains(key)) << key;
            EXPECT_EQ(records[key]["CodingValue"]["PropID"], id) << key;
        }
    }
}

TEST_F(DamagedProfileTest, ADealThatIsNotOneWholeDeckIsDealtAnewAndNothingElseChanges)
{
    playEverything();
    const Json before = saved();
    // Taken before any damage, as the measure for the draw-one deal, which must look the same
    // after each relaunch.
    const auto dealt = codesOfPiles(*gameUser()->getGameData());

    struct Damage {
        const char* what;
        Path field;
        Json value;
    };
    // Paths are relative to a deal, so the same damage can be put into either slot. A number after
    // the slash is an index into an array.
    const Path pile = Path("/AllCardStackDic/3/CodingValue");
    const Path card = pile / "CardsArray" / 0 / "CodingValue";
    // The values 1e30 are far beyond any integer that a suit or rank could be stored in. Copying a
    // card over another leaves the number of cards right while one is doubled and one is gone, so
    // counting alone would not notice it.
    const Damage kDamages[] = {
        {"a pile of no index", pile / "CardStackIndex", -1},
        {"a suit too large for a code", card / "CardSuitType", 1e30},
        {"a rank too large for a code", card / "CardNumTypes", 1e30},
        {"no suit", card / "CardSuitType", 0},
        {"a card twice", card,
         before[Path("/gameUser/CodingValue/GameData_3Card/CodingValue") / "AllCardStackDic" / "6" / "CodingValue" /
                "CardsArray" / 6 / "CodingValue"]},
        {"a daily challenge, which is never resumed", Path("/isChallenge"), true},
    };
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        // One slot is damaged at a time, so the other shows that a bad deal does not take its
        // neighbour with it.
        for (const char* slot : {"GameData_3Card", "m_pGameData_RankedCard"}) {
            const Path deal = Path("/gameUser/CodingValue") / slot / "CodingValue";
            Json damaged = before;
            damaged[deal / damage.field] = damage.value;
            relaunchWith(damaged);

            // Draw-three counts as being played only while its own slot is whole, so this is false
            // for the first slot and true for the second.
            EXPECT_EQ(gameUser()->getNowPlay(kGamePatternDrawThree), slot != std::string_view("GameData_3Card"));
            EXPECT_EQ(codesOfPiles(*gameUser()->getGameData()), dealt) << "the draw-one deal stays";
            Json after = saved();
            EXPECT_FALSE(fieldsOf(after["gameUser"]).contains(slot));
            // Taking the slot out of the damaged input gives exactly the file expected after the
            // load. An empty diff means that nothing else was touched, and a failure prints the
            // places that differ.
            fieldsOf(damaged["gameUser"]).erase(slot);
            EXPECT_EQ(Json::diff(damaged, after), Json::array());
        }
    }

    // The mode deals anew when it is played.
    gameUser()->setCardPatternType(kCardPatternDrawThree);
    GameData* deal = gameUser()->getGameData();
    deal->createCardsForLevelConig(false, kLevelPatternNormal);
    EXPECT_TRUE(deal->isIntact());
    // Eight piles hold cards after a fresh deal and the others are empty.
    EXPECT_EQ(std::ranges::count_if(codesOfPiles(*deal), [](const auto& codes) { return !codes.empty(); }), 8);
}

}  // namespace

#pragma once

#include "profile/DataSource.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

/// A profile on a disk of its own, with a clock that stands at noon on 2 March 2026 in Greenwich until it is moved.
class SavedProfileTest : public EngineTest {
protected:
    static constexpr double kMarch2Noon = 1772452800;

    SavedProfileTest();
    ~SavedProfileTest() override;

    static void setTimeZone(const char* zone);
    /// As a new process would find things. Nothing is saved first.
    void relaunch();
    void relaunchWith(const Json& archive);
    /// Relaunches a new player's profile with these of the player's keys changed.
    void relaunchWithUser(const Json& fields);
    /// Saves, and returns what the file holds.
    static Json saved();
    static Json& fieldsOf(Json& record) { return record["CodingValue"]; }
    static Json savedUser() { return saved()["gameUser"]["CodingValue"]; }

    /// Plays enough that every record and every collection of the profile holds something.
    void playEverything();
    static GameData* dealNext(CardPatternType pattern);

    double clock_ = kMarch2Noon;
    unsigned seed_ = 1;

private:
    void setUpMachine();
};

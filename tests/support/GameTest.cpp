/*
 * Fails a finished test for each missing content it did not allow.
 */
#include "support/GameTest.h"

GameTest::~GameTest()
{
    for (const std::string& content : missing()) {
        if (!allowedMissing_.contains(content))
            ADD_FAILURE() << "missing " << content;
    }
}

#pragma once

#include "profile/DataSource.h"
#include "support/EngineTest.h"
#include "toolkit/core/QVDate.h"
#include "toolkit/core/archive/QVJSON.h"

#include <ctime>

/// A fresh profile on a clock that stands at noon on 10 March 2025 until the test moves it.
class FeatureTest : public EngineTest {
protected:
    FeatureTest()
    {
        environment().wallClock = [this] { return clock_; };
        setDate(2025, 3, 10);
    }

    void setDate(int year, int month, int day)
    {
        std::tm noon{};
        noon.tm_year = year - 1900;
        noon.tm_mon = month - 1;
        noon.tm_mday = day;
        noon.tm_hour = 12;
        noon.tm_isdst = -1;
        clock_ = static_cast<double>(std::mktime(&noon));
    }
    void passSeconds(double seconds) { clock_ += seconds; }
    void passDays(double days) { passSeconds(days * kSecondsPerDay); }

    static void addWins(int count) { gameUser()->addWinNum(kCardPatternDrawOne, count, false); }

    /// A record's fields as they stand in the archive.
    static std::string toJson(QVCoding* record)
    {
        QVCoder* coder = QVCoder::create();
        record->encodeWithCoder(coder);
        return QVJSON::create()->stringWithObject(coder->getEncodeDic()).value();
    }

    template <class T>
    static T* fromJson(const std::string& json)
    {
        auto* fields = dynamic_cast<Dictionary*>(QVJSON::create()->objectWithString(json.c_str()));
        EXPECT_NE(fields, nullptr) << json;
        T* record = T::create();
        record->initWithCoder(QVCoder::getDecodeObject(fields));
        return record;
    }

    /// What the next launch would read.
    template <class T>
    static T* reloaded(T* record)
    {
        return fromJson<T>(toJson(record));
    }

private:
    double clock_ = 0;
};

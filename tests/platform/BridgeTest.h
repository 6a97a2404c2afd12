#pragma once

#include "support/EngineTest.h"

#include "desktop/java/JavaStandIn.h"
#include "profile/DataSource.h"

/// The bridge beside the stand-in, with no screens.
class BridgeTest : public EngineTest {
protected:
    using Lines = std::vector<std::string>;

    BridgeTest()
    {
        JavaStandIn::Host host;
        host.enterBackground = [this] { heard.push_back("background"); };
        host.enterForeground = [this] { heard.push_back("foreground"); };
        java = JavaStandIn::install(folder() + "cloud", host);
    }

    /// Ticks until the stand-in has nothing more to report.
    void settle()
    {
        for (int tick = 0; java->hasReportsWaiting(); ++tick) {
            ASSERT_LT(tick, 100) << "the reports never end";
            java->pump();
        }
    }

    /// The text arguments of each call of the method since the last look.
    Lines textsSentTo(std::string_view method)
    {
        Lines lines;
        for (const JavaCall& call : java->takeCalls()) {
            if (call.method != method)
                continue;
            std::string& line = lines.emplace_back();
            for (const JavaValue& argument : call.arguments) {
                if (const auto* text = std::get_if<std::string>(&argument))
                    line += (line.empty() ? "" : " ") + *text;
            }
        }
        return lines;
    }

    void listenFor(std::string_view notification, std::string word)
    {
        scene()->observe(notification, [this, word] { heard.push_back(word); });
    }
    Lines takeHeard() { return std::exchange(heard, {}); }

    std::shared_ptr<JavaStandIn> java;
    Lines heard;
};

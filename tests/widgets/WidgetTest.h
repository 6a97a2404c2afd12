#pragma once

#include "engine/input/Input.h"
#include "support/EngineTest.h"

/// An empty stage whose wall clock moves with the frames, as a flick's speed needs.
class WidgetTest : public EngineTest {
protected:
    WidgetTest()
    {
        environment().wallClock = [clock = clock_] { return *clock; };
        scheduler().schedule(scene(), "clock", 0, [clock = clock_](float seconds) { *clock += seconds; });
    }

    /// Comes down and moves in even steps, one a frame, without letting go.
    static void drag(Point from, Point way, int steps)
    {
        input().touchDown(from);
        for (int step = 1; step <= steps; ++step) {
            runFrames(1);
            input().touchMove(from + way * step / steps);
        }
    }
    static void flick(Point from, Point way, int steps = 5)
    {
        drag(from, way, steps);
        input().touchUp(from + way);
    }
    /// Rests before it lets go, repeating its place as a mouse does.
    static void pull(Point from, Point way, int steps = 50)
    {
        drag(from, way, steps);
        for (int frame = 0; frame < 600; ++frame) {
            runFrames(1);
            input().touchMove(from + way);
        }
        input().touchUp(from + way);
    }

    /// Writes a sheet of blank frames, whose sizes are in points, and returns its file.
    std::string writeSheet(const std::map<std::string, Size>& frameSizes) const
    {
        std::string entries;
        for (const auto& [name, points] : frameSizes) {
            const Size pixels = points * stage().getContentScale();
            const std::string size = format("%.0f %.0f", pixels.width, pixels.height);
            entries += "<key>" + name + "</key><dict><key>rect</key><string>0 0 " + size +
                       "</string><key>offset</key><string>0 0</string><key>sourceSize</key><string>" + size +
                       "</string></dict>";
        }
        Image(128, 128, kWhite).savePng(folder() + "Sheet.png");
        Files::write(folder() + "Sheet.plist", "<plist><dict><key>texture</key><string>Sheet.png</string>"
                                               "<key>frames</key><dict>" +
                                                   entries + "</dict></dict></plist>");
        return folder() + "Sheet.plist";
    }

private:
    std::shared_ptr<double> clock_ = std::make_shared<double>(0);
};

namespace engine {

inline void PrintTo(Point point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Size size, std::ostream* out)
{
    *out << size.width << 'x' << size.height;
}

}  // namespace engine

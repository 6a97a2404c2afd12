#pragma once

#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace engine {

inline void PrintTo(Color color, std::ostream* out)
{
    *out << format("rgba(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

}  // namespace engine

inline constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

/// A window of 100 by 100 points in which a point is one pixel, of the screen and of every picture.
class DrawingTest : public EngineTest {
protected:
    static constexpr int kSide = 100;

    DrawingTest()
    {
        stage().setFrameSize({kSide, kSide});
        stage().setDesignSize({kSide, kSide});
        stage().setContentScale(1);
    }

    /// Draws the stage.
    void look()
    {
        shot_ = renderer().capture();
        ASSERT_FALSE(shot_.isEmpty()) << "no OpenGL ES context";
    }
    /// Of the last look, from the bottom left.
    Color pixel(int x, int y) const { return shot_.at(x, shot_.height - 1 - y); }
    /// How many pixels of the box are not black.
    int countLit(Rect box) const
    {
        int lit = 0;
        for (int y = 0; y < shot_.height; ++y)
            for (int x = 0; x < shot_.width; ++x)
                lit += box.contains({x + 0.5f, y + 0.5f}) && pixel(x, y) != kBlack;
        return lit;
    }

    static ColorLayer* block(Color color, Rect box)
    {
        ColorLayer* layer = ColorLayer::create(color, box.size);
        layer->setPosition(box.origin);
        return layer;
    }
    static Image paint(int width, int height, const std::function<Color(int x, int y)>& colorAt)
    {
        Image image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.at(x, y) = colorAt(x, y);
        return image;
    }

    /// These write to the test's folder and return the path.
    std::string write(const std::string& name, std::string_view bytes) const
    {
        EXPECT_TRUE(Files::write(folder() + name, bytes));
        return folder() + name;
    }
    std::string write(const std::string& name, const Image& image) const
    {
        EXPECT_TRUE(image.savePng(folder() + name));
        return folder() + name;
    }

    static int timesMissed(const std::string& what)
    {
        return missingContent().contains(what) ? missingContent().at(what) : 0;
    }

    Image shot_;
};

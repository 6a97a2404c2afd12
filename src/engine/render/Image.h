#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory, row by row from the top left, their colours multiplied by their opacity.
struct Image {
    /// No picture is larger on either side.
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int width, int height, Color fill = kTransparent);

    /// The size of a PNG, JPEG or WebP file without decoding it; nothing when it is cut short or none of the three.
    static std::optional<Size> measure(std::string_view bytes);
    /// Empty when the file is malformed.
    static Image decode(std::string_view bytes);

    bool isEmpty() const { return pixels.empty(); }
    bool isOpaque() const;
    Color& at(int x, int y) { return pixels[y * width + x]; }
    Color at(int x, int y) const { return pixels[y * width + x]; }

    bool savePng(const std::string& path) const;
    /// Over black and without opacity: as JPEG when the path ends in ".jpg" or ".jpeg", else as PNG.
    bool saveOpaque(const std::string& path) const;
};

/// The colour multiplied by its own opacity.
constexpr Color premultiplied(Color color)
{
    return color * Color{color.a, color.a, color.a, 255};
}

}  // namespace engine

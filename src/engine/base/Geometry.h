/*
 * Small value types for positions, sizes, rectangles and colors, whose operators build new values
 * and can mostly run at compile time. Coordinates are floats and y runs upwards, so a rectangle's
 * origin is its bottom left corner. Size turns fractions into points, and Rect rests its edges,
 * center and overlap tests on a Point and a Size.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

constexpr float radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float degrees(float radians)
{
    return radians * 180 / std::numbers::pi_v<float>;
}

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A position or an offset; y runs upwards. Any mix of number types makes one: `{width / 2, 40}`.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    // The casts let integers stand in braces without a narrowing error. A division comes before
    // them, though: `{5 / 2, 0}` has an x of 2, not 2.5.
    constexpr Point(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    // Compares exactly, so two sums that differ in the last bit are not equal.
    constexpr bool operator==(const Point&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distanceTo(Point other) const { return (other - *this).length(); }
    /// Radians, anticlockwise from the x axis.
    float angle() const { return std::atan2(y, x); }
    // Zero has no direction and stays zero, which avoids 0 / 0. {3, 4} has length 5 and becomes
    // {0.6, 0.8}.
    Point normalized() const { return *this == Point{} ? Point{} : *this / length(); }
};

// Fractions of a size, as Size::at takes them: a size of {200, 100} at kAnchorTop gives {100,
// 100}.
inline constexpr Point kAnchorBottomLeft{0, 0}, kAnchorBottom{0.5f, 0}, kAnchorBottomRight{1, 0};
inline constexpr Point kAnchorLeft{0, 0.5f}, kAnchorCenter{0.5f, 0.5f}, kAnchorRight{1, 0.5f};
inline constexpr Point kAnchorTopLeft{0, 1}, kAnchorTop{0.5f, 1}, kAnchorTopRight{1, 1};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Point center() const { return {width / 2, height / 2}; }
    /// The point at these fractions of the width and the height.
    constexpr Point at(Point fractions) const { return {width * fractions.x, height * fractions.y}; }
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(Number auto x, Number auto y, Number auto w, Number auto h) : origin(x, y), size(w, h) {}
    // A size of {40, 20} around {100, 50} has its origin at {80, 40}.
    static constexpr Rect around(Point center, Size size) { return {center - size.center(), size}; }

    constexpr bool operator==(const Rect&) const = default;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }
    constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    /// Edges count as inside.
    constexpr bool contains(Point p) const
    {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    constexpr bool intersects(const Rect& other) const
    {
        // Touching edges count, so two rectangles can intersect and still have an empty
        // intersection().
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }
    constexpr Rect intersection(const Rect& other) const
    {
        const float x = std::max(left(), other.left());
        const float y = std::max(bottom(), other.bottom());
        // Rectangles that lie apart would give a negative extent, so it stops at 0: {0, 0, 10, 10}
        // and {20, 0, 5, 5} give {20, 0, 0, 5}, for which isEmpty() is true.
        return {x, y, std::max(0.0f, std::min(right(), other.right()) - x),
                std::max(0.0f, std::min(top(), other.top()) - y)};
    }
    constexpr Rect united(const Rect& other) const
    {
        const float x = std::min(left(), other.left());
        const float y = std::min(bottom(), other.bottom());
        // The smallest box around both, and an empty one still counts: {0, 0, 0, 0} with {10, 10,
        // 5, 5} gives {0, 0, 15, 15}.
        return {x, y, std::max(right(), other.right()) - x, std::max(top(), other.top()) - y};
    }
    constexpr Rect grown(float margin) const
    {
        // The margin goes on both sides, hence twice into the size. A negative one shrinks the
        // rectangle and can take its size below 0.
        return {origin.x - margin, origin.y - margin, size.width + 2 * margin, size.height + 2 * margin};
    }
};

/// Red, green, blue and opacity, each 0 to 255.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color() = default;
    constexpr Color(int r, int g, int b, int a = 255) : r(channel(r)), g(channel(g)), b(channel(b)), a(channel(a)) {}
    // Bits above the lowest 24 are masked away and the opacity is 255: 0xFF8000 gives 255, 128, 0.
    static constexpr Color hex(int rgb) { return {rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255}; }

    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
    // White leaves a color as it is. The products are ints, too wide for a channel to overflow,
    // and the division rounds down: 128 times 128 is 16384, and over 255 that gives 64.
    constexpr Color operator*(Color o) const { return {r * o.r / 255, g * o.g / 255, b * o.b / 255, a * o.a / 255}; }
    constexpr bool operator==(const Color&) const = default;

private:
    // Clamped before it is narrowed, or 256 would wrap round to 0.
    static constexpr std::uint8_t channel(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }
};

inline constexpr Color kWhite{255, 255, 255}, kBlack{0, 0, 0}, kGray{166, 166, 166}, kTransparent{0, 0, 0, 0};

}  // namespace engine

#include "engine/text/Label.h"

#include "engine/render/Canvas.h"
#include "engine/text/SystemFont.h"

namespace engine {
namespace {

// In ems.
/// How far accents and tails may reach out of their line.
constexpr float kOverhang = 0.15f;
constexpr float kUnderlineDrop = 0.12f;
constexpr float kUnderlineThickness = 0.06f;

constexpr float kMaxRasterSide = 4096;
/// While its scale changes, a label keeps its picture until that is stretched by more than this.
constexpr float kTolerableStretch = 1.3f;

/// All that is needed to paint a label's text later on.
struct Lettering {
    /// At the size in pixels.
    SystemFont font;
    TextLayout layout;
    bool underlined;
    /// In pixels of the label's space.
    Rect box;
    float density;

    Image paint(float spread) const
    {
        Image image(static_cast<int>(box.size.width), static_cast<int>(box.size.height));
        for (const TextLayout::Letter& letter : layout.letters)
            font.paint(image, letter.code, penAt(letter.pen), spread);
        if (underlined)
            for (const Rect& line : layout.lines)
                underline(image, line, spread);
        return image;
    }

    /// The baseline lies on a pixel's edge, which keeps the letters' feet and bars crisp.
    Point penAt(Point lineTop) const
    {
        const Point pixel = lineTop * density - box.origin;
        return {pixel.x, std::round(pixel.y - font.ascent())};
    }

    void underline(Image& image, Rect line, float spread) const
    {
        const Point pen = penAt({line.left(), line.top()});
        const float thickness = std::max(std::round(font.getSize() * kUnderlineThickness), 1.0f);
        const Rect bar = Rect{pen.x, pen.y - std::round(font.getSize() * kUnderlineDrop) - thickness,
                              line.size.width * density, thickness}
                             .grown(std::round(spread))
                             .intersection({{}, box.size});
        for (int y = static_cast<int>(bar.bottom()); y < static_cast<int>(bar.top()); ++y)
            for (int x = static_cast<int>(bar.left()); x < static_cast<int>(bar.right()); ++x)
                image.at(x, image.height - 1 - y) = kWhite;
    }
};

/// Averages a white image along its rows, and swaps rows with columns.
Image blurAndTranspose(const Image& image, int radius)
{
    Image result(image.height, image.width);
    for (int y = 0; y < image.height; ++y) {
        const auto opacityAt = [&](int x) { return x >= 0 && x < image.width ? image.at(x, y).a : 0; };
        int sum = 0;
        for (int x = -radius; x < image.width; ++x) {
            sum += opacityAt(x + radius) - opacityAt(x - radius - 1);
            if (x >= 0)
                result.at(y, x) = premultiplied(kWhite.withAlpha(sum / (2 * radius + 1)));
        }
    }
    return result;
}

Image blurred(Image image, float radius)
{
    // Twice along each axis looks round.
    for (int pass = 0; pass < 4; ++pass)
        image = blurAndTranspose(image, static_cast<int>(std::ceil(radius / 2)));
    return image;
}

Point rounded(Point point)
{
    return {std::round(point.x), std::round(point.y)};
}

}  // namespace

Label* Label::create(const std::string& text, float fontSize)
{
    auto* label = make<Label>();
    label->setText(text);
    label->setFontSize(fontSize);
    return label;
}

Label* Label::createBold(const std::string& text, float fontSize)
{
    Label* label = create(text, fontSize);
    label->setBold(true);
    return label;
}

void Label::enableShadow(Color color, Point offset, float blur)
{
    change(shadowColor_, color);
    change(shadowOffset_, offset);
    changeLayout(shadowBlur_, std::max(blur, 0.0f));
}

void Label::enableOutline(Color color, float width)
{
    change(outlineColor_, color);
    changeLayout(outlineWidth_, std::max(width, 0.0f));
}

TextLayout Label::layOut(std::u32string_view text, const TextFormat& format) const
{
    return layOutText(text, format, SystemFont(fontSize_, bold_, text));
}

Rect Label::getInkBox() const
{
    return getTextBox().grown(fontSize_ * kOverhang + outlineWidth_ + shadowBlur_ + 1);
}

float Label::chooseDensity(const Canvas& canvas, float wanted)
{
    const bool scaling = canvas.isLive() && std::exchange(lastWantedDensity_, wanted) != wanted;
    if (!scaling || raster_.density == 0 || raster_.density == wanted)
        return wanted;
    // Painting the text anew on every frame of a pop-up is slow; one more frame makes it exact when it comes to rest.
    markChanged();
    return wanted <= raster_.density * kTolerableStretch ? raster_.density
                                                         : std::max(wanted, canvas.getPixelsPerPoint());
}

Label::Raster Label::rasterize(float density) const
{
    const Rect ink = getInkBox();
    const Rect box{rounded(ink.origin * density),
                   {std::ceil(ink.size.width * density), std::ceil(ink.size.height * density)}};
    const SystemFont font(fontSize_ * getLayout().scale * density, bold_, decodeUtf8(getText()));
    const Lettering lettering{font, getLayout(), underlined_, box, density};
    const float spread = outlineWidth_ * density;
    const float blur = shadowBlur_ * density;

    Raster raster{density, {box.origin / density, box.size / density}, nullptr, nullptr, nullptr};
    raster.letters = Texture::create(box.size, [=] { return lettering.paint(0); });
    if (spread > 0)
        raster.outline = Texture::create(box.size, [=] { return lettering.paint(spread); });
    if (blur > 0)
        raster.shadow = Texture::create(box.size, [=] { return blurred(lettering.paint(spread), blur); });
    else
        raster.shadow = raster.outline ? raster.outline : raster.letters;
    return raster;
}

void Label::draw(Canvas& canvas, const Transform& transform)
{
    const Color color = getDisplayedColor();
    const Rect ink = getInkBox();
    if (color.a == 0 || fontSize_ <= 0 || getLayout().letters.empty() ||
        !canvas.isInView(transform, ink.grown(shadowOffset_.length())))
        return;
    const float onScreen = canvas.getDensity(transform);
    const float wanted = std::min(onScreen, kMaxRasterSide / std::max(ink.size.width, ink.size.height));
    if (const float density = chooseDensity(canvas, wanted); density != raster_.density)
        raster_ = rasterize(density);

    // At rest, texels lie exactly on pixels. On the move they do not, or the text would tremble against its panel.
    Transform placement = transform;
    const Point origin{transform.tx, transform.ty};
    if (canvas.isLive() && std::exchange(lastOrigin_, origin) != origin) {
        markChanged();
    } else if (raster_.density == onScreen) {
        const Point snapped = rounded(origin * canvas.getPixelsPerPoint()) / canvas.getPixelsPerPoint();
        placement = Transform::translation(snapped - origin) * transform;
    }

    const auto drawLayer = [&](Texture* texture, Point offset, Color tint) {
        if (texture)
            canvas.drawQuad(placement, {raster_.box.origin + offset, raster_.box.size}, {{}, texture->getPixelSize()},
                            {texture, tint});
    };
    const Color fade = kWhite.withAlpha(color.a);
    drawLayer(raster_.shadow, rounded(shadowOffset_ * raster_.density) / raster_.density, shadowColor_ * fade);
    drawLayer(raster_.outline, {}, outlineColor_ * fade);
    drawLayer(raster_.letters, {}, color);
}

}  // namespace engine

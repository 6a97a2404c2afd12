#pragma once

#include "engine/render/Texture.h"
#include "engine/text/TextNode.h"

namespace engine {

/// Text in the system font, in any mix of scripts, drawn at the screen's own density.
/// `setColor` colours the letters; shadow and outline have colours of their own.
class Label : public TextNode {
public:
    /// The size is in points.
    static Label* create(const std::string& text = {}, float fontSize = 12);
    static Label* createBold(const std::string& text, float fontSize);

    float getFontSize() const override { return fontSize_; }
    void setFontSize(float points) { changeLayout(fontSize_, points); }
    bool isBold() const { return bold_; }
    void setBold(bool bold) { changeLayout(bold_, bold); }
    void setUnderlined(bool underlined) { changeLayout(underlined_, underlined); }

    /// Neither of these changes the content size. Lengths are points.
    void enableShadow(Color color, Point offset = {2, -2}, float blur = 0);
    void disableShadow() { enableShadow(kTransparent, {}); }
    void enableOutline(Color color, float width);
    void disableOutline() { enableOutline(kTransparent, 0); }

protected:
    void draw(Canvas& canvas, const Transform& transform) override;
    TextLayout layOut(std::u32string_view text, const TextFormat& format) const override;
    void onLayoutChanged() override { raster_ = {}; }

private:
    /// The text as white pictures of one density, which all cover `box`.
    struct Raster {
        float density = 0;
        Rect box;
        RefPtr<Texture> letters;
        RefPtr<Texture> outline;
        RefPtr<Texture> shadow;
    };

    float chooseDensity(const Canvas& canvas, float wanted);
    Raster rasterize(float density) const;
    Rect getInkBox() const;

    float fontSize_ = 12;
    bool bold_ = false;
    bool underlined_ = false;
    Color shadowColor_ = kTransparent;
    Point shadowOffset_;
    float shadowBlur_ = 0;
    Color outlineColor_ = kTransparent;
    float outlineWidth_ = 0;

    Raster raster_;
    float lastWantedDensity_ = 0;
    Point lastOrigin_;
};

}  // namespace engine

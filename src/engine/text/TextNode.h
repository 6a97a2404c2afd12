#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// What both kinds of label share: a text, its box and its alignment. Anchored at its centre.
/// The content size is right as soon as anything is set.
class TextNode : public Node {
public:
    TextNode() { setAnchorPoint(kAnchorCenter); }

    const std::string& getText() const { return text_; }
    /// UTF-8; a line feed starts a new line.
    void setText(const std::string& text) { changeLayout(text_, text); }

    /// A fixed box, in which the text wraps. A side of 0 follows the text.
    Size getDimensions() const { return format_.dimensions; }
    void setDimensions(Size dimensions) { changeLayout(format_.dimensions, dimensions); }
    /// Wraps at this width, while the content is only as wide as its longest line. 0 is no limit.
    float getMaxLineWidth() const { return format_.maxLineWidth; }
    void setMaxLineWidth(float width) { changeLayout(format_.maxLineWidth, width); }
    /// Makes the letters smaller until the text fits its dimensions with no word broken.
    void setShrinksToFit(bool shrinks) { changeLayout(format_.shrinksToFit, shrinks); }

    /// Left and top at first.
    Align getHorizontalAlignment() const { return format_.align; }
    VerticalAlign getVerticalAlignment() const { return format_.verticalAlign; }
    void setHorizontalAlignment(Align align) { changeLayout(format_.align, align); }
    void setVerticalAlignment(VerticalAlign align) { changeLayout(format_.verticalAlign, align); }
    void setAlignment(Align horizontal, VerticalAlign vertical);

    /// Extra points between letters, and between lines.
    float getKerning() const { return format_.kerning; }
    void setKerning(float points) { changeLayout(format_.kerning, points); }
    float getLineSpacing() const { return format_.lineSpacing; }
    void setLineSpacing(float points) { changeLayout(format_.lineSpacing, points); }

    Size getContentSize() const override { return getLayout().size; }
    int getLineCount() const { return static_cast<int>(getLayout().lines.size()); }
    /// The box of the lines themselves, in the node's space; it may overflow fixed dimensions.
    Rect getTextBox() const { return getLayout().textBox(); }
    /// Each line as it is laid out, without the spaces at its end, the zero-width spaces and the word joiners, which
    /// are not drawn.
    std::vector<std::string> getLines() const;

    /// In points, before shrinking to fit.
    virtual float getFontSize() const = 0;
    /// The size of the letters as they are drawn in the window, in points: shrunk to fit, and at the scale of the
    /// node and its parents.
    float getDrawnFontSize() const;

    void describe(NodeFacts& facts) const override;

protected:
    const TextLayout& getLayout() const;
    virtual TextLayout layOut(std::u32string_view text, const TextFormat& format) const = 0;
    /// What was made from the last layout is out of date.
    virtual void onLayoutChanged() {}

    /// Sets a field on which the layout depends.
    template <class T>
    void changeLayout(T& field, const T& value)
    {
        if (field == value)
            return;
        change(field, value);
        layout_.reset();
        onLayoutChanged();
    }

private:
    std::string text_;
    TextFormat format_;
    mutable std::optional<TextLayout> layout_;
};

}  // namespace engine

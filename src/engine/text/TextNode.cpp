/*
 * Derives a label's lines, drawn size and facts from one cached layout, which is built on first
 * use and dropped whenever a setter changes a value.
 */
#include "engine/text/TextNode.h"

#include "engine/text/LineBreaks.h"
#include "engine/text/ReadersLanguage.h"

#include <cmath>

namespace engine {

void TextNode::setAlignment(Align horizontal, VerticalAlign vertical)
{
    setHorizontalAlignment(horizontal);
    setVerticalAlignment(vertical);
}

std::vector<std::string> TextNode::getLines() const
{
    const std::u32string text = decodeUtf8(text_);
    std::vector<std::string> lines;
    for (const TextLayout::Span& span : getLayout().spans) {
        std::u32string line = text.substr(span.start, span.end - span.start);
        // The undrawn characters go before the trim, since one standing after the last space could
        // end the loop early.
        std::erase(line, kWordJoiner);
        std::erase(line, kZeroWidthSpace);
        while (!line.empty() && isSpace(line.back()))
            line.pop_back();
        lines.push_back(encodeUtf8(line));
    }
    return lines;
}

float TextNode::getDrawnFontSize() const
{
    // The height of the letters is what a scale along y makes of it.
    const Transform world = getWorldTransform();
    // Rotation leaves this length alone: size 20, shrunk by 0.5 under a node doubled in height,
    // draws at 20.
    return getFontSize() * getLayout().scale * std::hypot(world.c, world.d);
}

void TextNode::describe(NodeFacts& facts) const
{
    facts.text = text_;
    facts.lines = getLines();
    facts.fontSize = getDrawnFontSize();
}

const TextLayout& TextNode::getLayout() const
{
    if (!layout_) {
        TextFormat format = format_;
        format.language = readersLanguage();
        layout_ = layOut(decodeUtf8(text_), format);
    }
    return *layout_;
}

}  // namespace engine

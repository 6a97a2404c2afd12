#include "engine/text/TextNode.h"

#include "engine/text/ReadersLanguage.h"

namespace engine {

void TextNode::setAlignment(Align horizontal, VerticalAlign vertical)
{
    setHorizontalAlignment(horizontal);
    setVerticalAlignment(vertical);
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

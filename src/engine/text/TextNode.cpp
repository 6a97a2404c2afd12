#include "engine/text/TextNode.h"

namespace engine {

void TextNode::setAlignment(Align horizontal, VerticalAlign vertical)
{
    setHorizontalAlignment(horizontal);
    setVerticalAlignment(vertical);
}

const TextLayout& TextNode::getLayout() const
{
    if (!layout_)
        layout_ = layOut(decodeUtf8(text_), format_);
    return *layout_;
}

}  // namespace engine

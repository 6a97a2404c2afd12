/*
 * Draws text as one sprite per character inside a batch node. A change of text or spacing runs
 * updateFontChars(), which hides the sprites, splits the text at line breaks and has layOutLine()
 * place each line. Sprites are tagged with their character's index in the whole text, so
 * showCharacter() can reuse them in the next layout.
 */
#include "toolkit/widgets/QVLabelSpriteFrame.h"

namespace quorvanti {

bool QVLabelSpriteFrame::init(const std::string& text, const std::string& framePrefix, const std::string& textureFile,
                              const std::string& frameSuffix)
{
    framePrefix_ = framePrefix + frameSuffix;
    setAnchorPoint(kAnchorCenter);
    setCascadeColorEnabled(true);
    batchNode_ = addChild(make<SpriteBatch>(textures().find(textureFile)));
    batchNode_->setCascadeColorEnabled(true);
    // Lays out the text at once, so the prefix and the batch node have to be set by now.
    setString(text);
    return true;
}

void QVLabelSpriteFrame::setString(const std::string& text)
{
    if (text == text_)
        return;
    text_ = text;
    updateFontChars();
}

void QVLabelSpriteFrame::setCharacterOffset(Point offset)
{
    if (offset == characterOffset_)
        return;
    characterOffset_ = offset;
    updateFontChars();
}

void QVLabelSpriteFrame::updateFontChars()
{
    for (Node* character : batchNode_->getChildren())
        character->setVisible(false);

    const std::u32string text = decodeUtf8(text_);
    float width = 0;
    float firstLineHeight = 0;
    float y = 0;
    // The loop runs while start equals the size as well, so a text ending in a line break still
    // gets its empty last line.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        const Size line = layOutLine(std::u32string_view(text).substr(start, end - start), static_cast<int>(start), y);
        width = std::max(width, line.width);
        if (start == 0)
            firstLineHeight = line.height;
        if (end < text.size())
            y -= line.height + characterOffset_.y;
        start = end + 1;
    }
    setContentSize({width, firstLineHeight - y});
    batchNode_->setPositionY(-y);
}

Size QVLabelSpriteFrame::layOutLine(std::u32string_view line, int firstIndex, float y)
{
    Size size;
    float x = 0;
    float widest = 0;
    bool hasDrawn = false;
    for (int i = 0; i < std::ssize(line); ++i) {
        SpriteFrame* frame =
            line[i] == U' ' ? nullptr : frames().get(framePrefix_ + encodeUtf8(line.substr(i, 1)) + ".png");
        if (!frame) {
            // With a character offset of 0, a picture 10 wide, a space and a picture 12 wide start
            // at 0, 10 and 20 and make a line of 32. A gap before the first picture is then 0
            // wide.
            size.width += widest + characterOffset_.x;
            x += widest;
            continue;
        }
        showCharacter(firstIndex + i, frame)->setPosition(x, y);
        const auto [width, height] = frame->getSize();
        size.width += width + (std::exchange(hasDrawn, true) ? characterOffset_.x : 0);
        size.height = std::max(size.height, height);
        widest = std::max(widest, width);
        x += width + characterOffset_.x;
    }
    return size;
}

Sprite* QVLabelSpriteFrame::showCharacter(int index, SpriteFrame* frame)
{
    auto* sprite = batchNode_->getChildByTag<Sprite>(index);
    if (!sprite) {
        sprite = batchNode_->addChild(Sprite::create(), 0, index);
        sprite->setAnchorPoint(kAnchorBottomLeft);
        sprite->setBlend(getBlendFunc());
    }
    sprite->setFrame(frame);
    sprite->setVisible(true);
    return sprite;
}

}  // namespace quorvanti

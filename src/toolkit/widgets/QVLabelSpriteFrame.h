#pragma once

#include "engine/Engine.h"

namespace quorvanti {

/// Text of one picture per character, as the game's coin and score figures are. Anchored at its centre.
/// A character's frame is the prefix, the suffix, the character and ".png"; its sheet must be loaded.
class QVLabelSpriteFrame : public Node {
public:
    /// The frames bring their own texture, so the file may be left out.
    static QVLabelSpriteFrame* create(const std::string& text, const std::string& framePrefix,
                                      const std::string& textureFile = {}, const std::string& frameSuffix = {})
    {
        return make<QVLabelSpriteFrame>(text, framePrefix, textureFile, frameSuffix);
    }
    bool init(const std::string& text, const std::string& framePrefix, const std::string& textureFile,
              const std::string& frameSuffix);

    const std::string& getString() const { return text_; }
    /// A space, or a character without a frame, leaves a gap as wide as the widest one before it.
    void setString(const std::string& text);
    /// Extra points between characters, and between lines; (0, 1) at first.
    void setCharacterOffset(Point offset);

    Blend getBlendFunc() const { return batchNode_->getBlend(); }
    void setBlendFunc(Blend blend) { batchNode_->setBlend(blend); }

    void describe(NodeFacts& facts) const override { facts.text = text_; }

private:
    void updateFontChars();
    /// Places the characters of one line, the first of which has that index in the text, and returns its size.
    Size layOutLine(std::u32string_view line, int firstIndex, float y);
    Sprite* showCharacter(int index, SpriteFrame* frame);

    std::string text_;
    std::string framePrefix_;
    Point characterOffset_{0, 1};
    SpriteBatch* batchNode_ = nullptr;
};

}  // namespace quorvanti

using quorvanti::QVLabelSpriteFrame;

#include "DrawingTest.h"

#include "engine/text/EditBox.h"

namespace {

using TextTest = DrawingTest;

struct Monospace : FontMetrics {
    float lineHeight() const override { return 10; }
    float advance(char32_t) const override { return 10; }
    float kerning(char32_t, char32_t) const override { return 0; }
};

/// The letters without the spaces, with a bar where a line ends.
std::string linesOf(const TextLayout& layout)
{
    std::u32string text;
    for (std::size_t i = 0; i < layout.letters.size(); ++i) {
        if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y)
            text += '|';
        text += layout.letters[i].code;
    }
    return encodeUtf8(text);
}

TEST(TextLayoutTest, LinesBreakWhereReadersExpect)
{
    TextFormat fiveLetters;
    fiveLetters.maxLineWidth = 50;
    const std::pair<const char*, const char*> cases[] = {{"ab cd ef", "abcd|ef"},
                                                         {"abcde   f", "abcde|f"},
                                                         {"abcdefg", "abcde|fg"},
                                                         {"a\nb", "a|b"},
                                                         {"ab-cde", "ab-|cde"},
                                                         {"ab cd !", "ab|cd!"},
                                                         {"一二三四五六", "一二三四五|六"},
                                                         {"一二三四五。", "一二三四|五。"},
                                                         {"가나 다라마", "가나|다라마"},
                                                         {"a\xff\xe4\xb8", "a\ufffd\ufffd"}};
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(linesOf(layOutText(decodeUtf8(text), fiveLetters, Monospace())), lines);
}

TEST(TextLayoutTest, ABoxAlignsAndShrinksItsText)
{
    TextFormat box{
        .dimensions = {50, 40}, .lineSpacing = 4, .align = Align::right, .verticalAlign = VerticalAlign::center};
    EXPECT_EQ(layOutText(U"abc def", box, Monospace()).textBox(), Rect(20, 8, 30, 24));

    box.shrinksToFit = true;
    const TextLayout shrunk = layOutText(U"abcdefghij", box, Monospace());
    EXPECT_EQ(shrunk.lines.size(), 1u);
    EXPECT_NEAR(shrunk.scale, 0.49f, 0.011f);
}

TEST_F(TextTest, OneLabelMixesScripts)
{
    stage().setFrameSize({400, 400});
    Label* label = scene()->addChildAt(Label::create("", 14), {0, 50});
    label->setAnchorPoint(kAnchorLeft);
    std::vector<float> edges{0};
    for (const char* letter : {"W", "Ж", "ệ", "漢", "あ", "한"}) {
        label->setText(label->getText() + letter);
        edges.push_back(label->getContentSize().width * 4);
    }
    look();
    for (std::size_t i = 1; i < edges.size(); ++i)
        EXPECT_GT(countLit({edges[i - 1], 0, edges[i] - edges[i - 1], 400}), 200) << i;
    EXPECT_TRUE(missingContent().empty());

    Label::create("\U0010fffd", 14)->getContentSize();
    EXPECT_EQ(timesMissed("glyph U+10FFFD"), 1);
}

TEST_F(TextTest, ALabelIsSharpAtAnyWindowSize)
{
    scene()->addChildAt(Label::createBold("I", 40), {50.3f, 50});
    for (const int side : {100, 333, 800}) {
        stage().setFrameSize({side, side});
        look();
        int blurred = 0;
        for (int x = 0; x < side; ++x)
            blurred += pixel(x, side / 2) != kBlack && pixel(x, side / 2) != kWhite;
        EXPECT_EQ(pixel(side / 2, side / 2), kWhite);
        EXPECT_LE(blurred, 2) << side;
    }
}

TEST_F(TextTest, ALabelComesToRestAfterItHasBeenScaled)
{
    Label* label = scene()->addChildAt(Label::create("Win", 20), {50, 50});
    const auto drawLiveFrame = [] {
        Canvas canvas;
        canvas.setLive(true);
        stage().draw(canvas);
        return canvas.getBatches().at(0).texture;
    };
    const RefPtr<Texture> first = drawLiveFrame();
    label->setScale(1.1f);
    EXPECT_EQ(drawLiveFrame().get(), first.get());
    EXPECT_TRUE(stage().needsRedraw());
    EXPECT_GT(drawLiveFrame()->getPixelSize().width, first->getPixelSize().width);
    EXPECT_FALSE(stage().needsRedraw());
}

TEST_F(TextTest, AMalformedSystemFontIsCounted)
{
    Files::createFolders(folder() + "Font");
    write("Font/Sans-Regular.ttf", "not a font");
    files().setPackageRoot(folder());
    scene()->addChildAt(Label::create("Hello", 20), {50, 50});
    look();
    EXPECT_EQ(timesMissed("font Font/Sans-Regular.ttf"), 1);
}

TEST_F(TextTest, AnEditBoxTakesTextFromATapUntilReturnOrRemoval)
{
    auto* box = scene()->addChildAt(EditBox::create({80, 20}, nullptr), {50, 50});
    std::string returned;
    box->onReturn = [&](const std::string& text) { returned = text; };
    box->setMaxLength(3);
    tap({50, 50});
    ASSERT_NE(input().getTextFocus(), nullptr);
    input().getTextFocus()->insertText("a\nЖ漢z");
    input().getTextFocus()->deleteBackward();
    tap({5, 5});
    EXPECT_EQ(returned, "aЖ");
    EXPECT_EQ(input().getTextFocus(), nullptr);

    tap({50, 50});
    box->removeFromParent();
    EXPECT_EQ(input().getTextFocus(), nullptr);
}

}  // namespace

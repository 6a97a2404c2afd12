/*
 * Checks how pictures, sheets of frames and bitmap fonts are loaded, shared, released and refused.
 * Most tests build on one picture of 20 by 10 pixels, red on the left half and green on the right,
 * so a frame's left edge or a drawn colour tells which part was used. Sheets register their frames
 * under names for as long as they live, and the tests end them at chosen moments. Refusals are
 * observed twice, as a null or empty result and as a count in missingContent().
 */
#include "DrawingTest.h"

#include "engine/text/BitmapLabel.h"

namespace {

class PictureCacheTest : public DrawingTest {
protected:
    PictureCacheTest()
    {
        write("sheet.png", paint(20, 10, [](int x, int) { return x < 10 ? kRed : kGreen; }));
    }

    // Describes one frame, Tile.png. With the default picture, the rect "0 0 10 10" is the red
    // half and "10 0 10 10" the green one.
    static std::string sheetText(const char* rect, const char* texture = "sheet.png")
    {
        return format(
            "<plist><dict><key>texture</key><string>%s</string><key>frames</key><dict><key>Tile.png</key><dict>"
            "<key>rect</key><string>%s</string><key>offset</key><string>0 0</string>"
            "<key>sourceSize</key><string>10 10</string></dict></dict></dict></plist>",
            texture, rect);
    }
};

TEST_F(PictureCacheTest, AScreenThatDiesLateLeavesItsSuccessorsSheet)
{
    const std::string file = write("sheet.plist", sheetText("10 0 10 10"));
    // The optional lets the first sheet end while the second, made from the same file, lives on.
    // The shared frame has to stay until the second is replaced too.
    std::optional<Sheet> first(file);
    Sheet second(file);
    first.reset();
    EXPECT_NE(frames().find("Tile.png"), nullptr);

    second = Sheet();
    EXPECT_EQ(frames().find("Tile.png"), nullptr);
    second = Sheet(file);
    EXPECT_NE(frames().find("Tile.png"), nullptr);
}

TEST_F(PictureCacheTest, TheLatestSheetGivesASharedName)
{
    const Sheet red(write("red.plist", sheetText("0 0 10 10")));
    // Both sheets name their frame Tile.png. The later one wins with left edge 10, and its end
    // brings back the earlier one with 0, so the hidden frame must not be lost.
    std::optional<Sheet> green(write("green.plist", sheetText("10 0 10 10")));
    EXPECT_EQ(frames().get("Tile.png")->getRegion().left(), 10);
    green.reset();
    EXPECT_EQ(frames().get("Tile.png")->getRegion().left(), 0);
}

TEST_F(PictureCacheTest, ASpriteOutlivesItsSheetAndOnlyUnusedPicturesArePurged)
{
    {
        const Sheet sheet(write("sheet.plist", sheetText("10 0 10 10")));
        scene()->addChildAt(Sprite::createWithFrame("Tile.png"), {50, 50});
    }
    textures().load(write("unused.png", Image(4, 4)));
    runFrames(1);
    textures().removeUnused();
    // The 4 by 4 picture is gone, while the sheet's 800 bytes stay because the sprite still uses
    // them, though the Sheet itself has ended.
    EXPECT_EQ(textures().getTotalBytes(), 20u * 10 * 4);

    // Even without its entry in the cache, the texture has to live as long as the sprite that
    // draws it.
    textures().remove(folder() + "sheet.png");
    look();
    EXPECT_EQ(pixel(50, 50), kGreen);
}

TEST_F(PictureCacheTest, APictureWithMoreDetailKeepsItsSizeAloneAndInASheet)
{
    const std::string fine = write("fine.png", Image(20, 10, kBlue));
    // The detail of 2 means two pixels to a point, so 20 by 10 pixels measure 10 by 5 points.
    write("fine.png.detail", "2\n");
    EXPECT_EQ(Sprite::create(fine)->getContentSize(), Size(10, 5));

    std::string text = sheetText("0 0 10 10");
    // Gives the frame a texture of its own, which takes precedence over the sheet's. Its region of
    // 10 by 10 pixels becomes 5 by 5 points at detail 2.
    text.insert(text.find("<key>rect"), "<key>texture</key><string>fine.png</string>");
    const Sheet sheet(write("sheet.plist", text));
    EXPECT_EQ(scene()->addChildAt(Sprite::createWithFrame("Tile.png"), {50, 50})->getContentSize(), Size(5, 5));
    look();
    EXPECT_EQ(pixel(50, 50), kBlue);
}

TEST_F(PictureCacheTest, WhatIsMissingIsEmptyAndCounted)
{
    scene()->addChild(Sprite::create("No.png"));
    scene()->addChild(NineSlice::createWithFrame("No.png"))->setContentSize({50, 50});
    scene()->addChild(BitmapLabel::create("No.fnt", "1"));
    EXPECT_EQ(Sprite::tryCreate("No.png"), nullptr);
    look();
    EXPECT_EQ(countLit({0, 0, kSide, kSide}), 0);
    // No.png was asked for by both create() and tryCreate(), yet its picture count is 1. The
    // nine-slice is counted apart, as a frame.
    for (const char* what : {"picture No.png", "frame No.png", "font No.fnt"})
        EXPECT_EQ(timesMissed(what), 1) << what;
}

TEST_F(PictureCacheTest, NoTruncatedPictureLoadsAndADamagedOneDrawsNothing)
{
    const std::string png = *files().read(folder() + "sheet.png");
    // The length is given because the bytes contain zeros, at the first of which the string would
    // otherwise end.
    const std::string webp("RIFF\x1a\0\0\0WEBPVP8L\x0d\0\0\0\x2f\0\0\0\x10\x07\x10\x11\x11\x88\x88\xfe\x07\0", 34);
    for (const std::string& whole : {png, webp}) {
        EXPECT_FALSE(Image::decode(whole).isEmpty());
        for (std::size_t length = 0; length < whole.size(); ++length)
            EXPECT_EQ(textures().addEncoded("cut", whole.substr(0, length)), nullptr) << length;
    }
    for (const char* junk : {"RDTX", "RDTX0123456789abcdef0123", "\xff\xd8\xff\xc0\xff\xd9"})
        EXPECT_EQ(textures().load(write("junk.png", junk)), nullptr);
    // Three failures at one path add up, so a repeated failure is counted again.
    EXPECT_EQ(timesMissed("picture " + folder() + "junk.png"), 3);

    // A PNG's signature and header chunk take 33 bytes, and the next chunk's length and type 8
    // more. Byte 41 is thus the first of that chunk's data: the size in the header stays readable
    // while the contents are spoilt.
    const std::string damaged = write("damaged.png", std::string(png).replace(41, 8, 8, 'x'));
    scene()->addChildAt(Sprite::create(damaged), {50, 50});
    look();
    EXPECT_EQ(countLit({0, 0, kSide, kSide}), 0);
    EXPECT_EQ(timesMissed("picture " + damaged), 1);
}

TEST_F(PictureCacheTest, PicturesWithAndWithoutOpacityDecodePremultiplied)
{
    // A file with opacity decodes in place; one without goes through a conversion first.
    Image picture(3, 1, kBlue);
    // Premultiplied, red at opacity 128 is (128, 0, 0, 128). Saved without opacity it comes back
    // as (128, 0, 0, 255), and the transparent pixel as black.
    picture.at(0, 0) = premultiplied(kRed.withAlpha(128));
    picture.at(1, 0) = kTransparent;
    ASSERT_TRUE(picture.saveOpaque(folder() + "opaque.png"));
    const std::pair<std::string, std::vector<Color>> cases[] = {
        {write("translucent.png", picture), picture.pixels},
        {folder() + "opaque.png", {{128, 0, 0, 255}, kBlack, kBlue}},
    };
    for (const auto& [file, expected] : cases)
        EXPECT_EQ(Image::decode(*files().read(file)).pixels, expected) << file;
}

TEST_F(PictureCacheTest, AnEncipheredPictureOpensOnlyWithItsKey)
{
    using namespace std::string_view_literals;
    const std::string file = write("dot.pvr.ccz", "\x52\x44\x54\x58\x01\x00\x00\x00\x01\x00\x00\x00\x22\x00"
                                                  "\x00\x00\x6e\x94\xe8\x1c\x5f\x41\x46\x46\x05\x18\x00\x00"
                                                  "\x53\x45\x42\x50\x76\x70\x38\x4c\x40\x00\x40\x00\x95\x20"
                                                  "\x80\x00\x9e\x07\x90\x11\x8f\xa9\x08\xff\x8c\x0b"sv);
    // This key differs from the right one in its last number. The refusal must not be remembered,
    // as the same file has to open once the key is right.
    textures().setCipherKey({1, 2, 3, 5});
    EXPECT_EQ(textures().load(file), nullptr);
    textures().setCipherKey({1, 2, 3, 4});
    EXPECT_EQ(Sprite::create(file)->getContentSize(), Size(1, 1));
}

TEST_F(PictureCacheTest, MalformedSheetsAndFontsAreRefused)
{
    // In turn: a rect that ends at 21 in a picture 20 wide, one with three numbers, a negative
    // edge, an absent picture and a text cut off midway.
    for (const std::string& text : {sheetText("11 0 10 10"), sheetText("0 0 10"), sheetText("-1 0 10 10"),
                                    sheetText("0 0 10 10", "gone.png"), sheetText("0 0 10 10").substr(0, 150)})
        EXPECT_FALSE(Sheet(write("bad.plist", text)).isLoaded()) << text;
    EXPECT_EQ(timesMissed("sheet " + folder() + "bad.plist"), 5);

    const std::string head = "common lineHeight=10\npage file=\"sheet.png\"\n";
    // In turn: no glyphs, a glyph line cut short, a page name cut short, and a glyph that ends at
    // 25 in a picture 20 wide.
    for (const std::string& text : {head, head + "char id=65 x=0 y=0 width=10 hei", head.substr(0, 35),
                                    head + "char id=65 x=15 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=9"})
        EXPECT_EQ(bitmapFonts().load(write("bad.fnt", text)), nullptr) << text;
    EXPECT_EQ(timesMissed("font " + folder() + "bad.fnt"), 4);
}

TEST_F(PictureCacheTest, ABitmapLabelKernsLendsItsLettersAndHoldsItsFont)
{
    const std::string file = write("ab.fnt", "info size=8\ncommon lineHeight=10 base=8\npage file=\"sheet.png\"\n"
                                             "char id=65 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=12\n"
                                             "char id=66 x=10 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=12\n"
                                             "kerning first=65 second=66 amount=-2\n");
    auto* label = scene()->addChildAt(BitmapLabel::create(file, "AB?"), {11, 5});
    // A advances 12, the kerning takes back 2 and B advances 12, which makes 22; the unknown
    // letter adds nothing. Centred on (11, 5), the label starts at the window's corner.
    EXPECT_EQ(label->getContentSize(), Size(22, 10));
    EXPECT_EQ(timesMissed("glyph U+003F in " + file), 1);
    // Moves B alone, so its old place turns black and it shows 20 points higher, while A stays.
    label->getLetter(1)->runAction(moveBy(0, {0, 20}));
    runFrames(1);
    look();
    EXPECT_EQ(pixel(5, 5), kRed);
    EXPECT_EQ(pixel(15, 5), kBlack);
    EXPECT_EQ(pixel(15, 25), kGreen);
    label->setScale(1.5f);
    // The font's size of 8 times the scale of 1.5.
    EXPECT_FLOAT_EQ(label->getDrawnFontSize(), 12);
    EXPECT_EQ(label->getLines(), std::vector<std::string>{"AB?"});

    // One of the two references is the label's and goes with it, leaving the count at 1.
    EXPECT_EQ(bitmapFonts().snapshot().at(file)->getReferenceCount(), 2);
    label->removeFromParent();
    runFrames(1);
    EXPECT_EQ(bitmapFonts().snapshot().at(file)->getReferenceCount(), 1);
}

}  // namespace

/*
 * Draws small scenes into the 100 by 100 window and compares single pixels or counts of lit ones
 * with values worked out by hand. A test adds nodes to scene(), calls look() to capture the stage,
 * then reads the shot from the bottom left; after a change it has to look again. Colours are pure
 * and the background is black, so a lit pixel shows that something was drawn there. Tests of
 * motion run frames before they look.
 */
#include "DrawingTest.h"

#include "engine/sprites/DrawNode.h"
#include "engine/sprites/ParticleSystem.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/RippleMesh.h"

namespace {

class PixelTest : public DrawingTest {
protected:
    /// Red above on the left, green above on the right, blue below.
    static Sprite* flag(int side)
    {
        // Rows of an image count from the top, so y >= side / 2 is the lower half, whereas pixel()
        // counts from the bottom.
        return Sprite::createWithTexture(Texture::create(paint(side, side, [=](int x, int y) {
            return y >= side / 2 ? kBlue : x < side / 2 ? kRed : kGreen;
        })));
    }
    static DrawNode* disc(Point center, float radius)
    {
        DrawNode* node = DrawNode::create();
        node->fillCircle(center, radius, kWhite);
        return node;
    }
};

TEST_F(PixelTest, StencilsAndScissorsNestAndLeaveNoTrace)
{
    auto* scissor = scene()->addChild(ScissorNode::create({100, 70}));
    auto* outer = scissor->addChild(ClippingNode::create(disc({50, 50}, 40)));
    // The stencil is transparent and still cuts the hole: without an alpha threshold, its shape
    // counts and not its opacity.
    auto* hole = outer->addChild(ClippingNode::create(block(kTransparent, {40, 40, 20, 20})));
    hole->setInverted(true);
    hole->addChild(ClippingNode::create(block(kWhite, {20, 0, 80, 100})))->addChild(ColorLayer::create(kRed));
    // Added after the hole and beside it, so the strip shows whether the hole's stencil was undone
    // while the disc's remained.
    outer->addChild(block(kGreen, {45, 0, 2, 100}));
    scene()->addChild(ClippingNode::create(disc({90, 90}, 8)))->addChild(ColorLayer::create(kBlue));
    look();

    // Each black point fails one test alone or is far from the disc: (15, 50) lies 35 from the
    // centre, within the radius of 40, but left of 20, and (60, 75) is within the disc but above
    // 70.
    EXPECT_EQ(pixel(70, 50), kRed);
    EXPECT_EQ(pixel(55, 50), kBlack) << "in the hole";
    EXPECT_EQ(pixel(15, 50), kBlack) << "left of the inner box";
    EXPECT_EQ(pixel(85, 15), kBlack) << "outside the disc";
    EXPECT_EQ(pixel(60, 75), kBlack) << "above the scissor";
    EXPECT_EQ(pixel(45, 50), kGreen) << "the hole has closed";
    EXPECT_EQ(pixel(45, 5), kBlack) << "the disc still clips";
    // Lies above the scissor's 70, so it also shows that the scissor ended with its node.
    EXPECT_EQ(pixel(90, 90), kBlue);
}

TEST_F(PixelTest, AnAlphaThresholdCutsAlongThePicture)
{
    auto* stencil = Sprite::createWithTexture(
        Texture::create(paint(kSide, kSide, [](int x, int) { return x < 50 ? kWhite : kTransparent; })));
    stencil->setPosition(50, 50);
    auto* clip = scene()->addChild(ClippingNode::create(stencil));
    clip->addChild(ColorLayer::create(kRed));
    look();
    // With no threshold the whole rectangle of the sprite is the stencil, its transparent half
    // included.
    EXPECT_EQ(pixel(75, 50), kRed);

    clip->setAlphaThreshold(0.5f);
    look();
    EXPECT_EQ(pixel(25, 50), kRed);
    EXPECT_EQ(pixel(75, 50), kBlack);
}

TEST_F(PixelTest, ANineSliceKeepsItsCapsDownToNoWidth)
{
    const Image picture = paint(9, 9, [](int x, int y) { return y < 2 ? kGreen : x == 4 ? kBlue : kRed; });
    // The middle is column 4 and rows 2 to 6, which leaves caps 4 wide at the sides and 2 high
    // above and below.
    auto* panel = scene()->addChildAt(NineSlice::create(write("panel.png", picture), {4, 2, 1, 5}), {50, 50});
    panel->setContentSize({80, 60});
    look();
    // The panel spans 10 to 90 across and 20 to 80 up. Its caps therefore end at 14 and begin
    // again at 86, and the upper one begins at 78.
    EXPECT_EQ(pixel(13, 50), kRed);
    EXPECT_EQ(pixel(14, 50), kBlue);
    EXPECT_EQ(pixel(85, 50), kBlue);
    EXPECT_EQ(pixel(86, 50), kRed);
    EXPECT_EQ(pixel(50, 78), kGreen);
    EXPECT_EQ(pixel(50, 77), kBlue);

    // The two side caps need 8 points, so at 4 they have to shrink rather than overlap or stick
    // out.
    for (const int width : {4, 0}) {
        panel->setContentSize({width, 60});
        look();
        EXPECT_EQ(countLit({0, 0, kSide, kSide}), width * 60);
    }
}

TEST_F(PixelTest, OpacityCascadesExceptFromAColorLayer)
{
    Node* faded = scene()->addChild(Node::create());
    faded->setOpacity(128);
    faded->addChildAt(flag(20), {10, 10})->setOpacity(128);
    scene()->addChild(block(kBlack.withAlpha(100), {50, 0, 50, 50}))->addChildAt(flag(20), {10, 10});
    look();
    // Both opacities multiply: 255 * 128/255 * 128/255 is about 64. The layer's opacity of 100
    // leaves its child's blue at full strength.
    EXPECT_NEAR(pixel(5, 5).b, 64, 1);
    EXPECT_EQ(pixel(55, 5), kBlue);
}

TEST_F(PixelTest, AnOrbitTurnsInPerspective)
{
    Sprite* card = scene()->addChildAt(flag(60), {50, 50});
    card->setOrbit(60);
    look();
    EXPECT_EQ(pixel(25, 50), kBlack);
    // The columns lie equally far from the axis at 50, so without perspective they would be
    // equally tall.
    EXPECT_NE(countLit({37, 0, 1, kSide}), countLit({62, 0, 1, kSide})) << "the near edge is the taller";
    EXPECT_EQ(pixel(48, 60), kRed);
    EXPECT_EQ(pixel(51, 60), kGreen);

    card->setOrbit(90);
    look();
    EXPECT_EQ(countLit({0, 0, kSide, kSide}), 0);

    card->setOrbit(180);
    look();
    // Half a turn shows the card mirrored, green on the left; flipping it mirrors it back.
    EXPECT_EQ(pixel(25, 60), kGreen);
    card->setFlippedX(true);
    look();
    EXPECT_EQ(pixel(25, 60), kRed);
}

TEST_F(PixelTest, AdditiveAddsAndTransparentTexelsLeaveNoDarkFringe)
{
    scene()->addChild(ColorLayer::create(kRed));
    scene()->addChildAt(flag(20), {10, 10})->setBlend(Blend::additive);
    const Image dot = paint(2, 1, [](int x, int) { return x == 0 ? kRed : kTransparent; });
    scene()->addChildAt(Sprite::create(write("dot.png", dot)), {50, 50})->setScale(20);
    look();
    EXPECT_EQ(pixel(5, 5), Color(255, 0, 255));
    // The picture spans 30 to 70, and pixel 50 lies just past the border of its two texels, where
    // filtering mixes them. Red must not darken there.
    EXPECT_GE(pixel(50, 50).r, 254);
}

TEST_F(PixelTest, AShrunkPictureStaysSmooth)
{
    const Image stripes = paint(400, 400, [](int x, int) { return x % 2 ? kWhite : kBlack; });
    scene()->addChildAt(Sprite::createWithTexture(Texture::create(stripes)), {50, 50})->setScale(0.21f);
    look();
    // About five stripes' texels share a pixel, so a proper average is near 128, while picking
    // single texels would give black or white.
    for (int x = 30; x < 70; ++x)
        EXPECT_NEAR(pixel(x, 50).r, 128, 8);
}

TEST_F(PixelTest, BarsSurroundTheDesignAreaAndScissorsFollowIt)
{
    stage().setFrameSize({200, 300});
    scene()->addChild(block(kRed, {-50, -50, 200, 200}));
    scene()->addChild(ScissorNode::create({50, 25}))->addChild(ColorLayer::create(kGreen));
    look();
    // The design area is scaled by 2 to 200 by 200 and centred, with bars of 50 below and above.
    // The red block reaches beyond it and must be covered there.
    EXPECT_EQ(countLit({0, 0, 200, 300}), 200 * 200);
    // The scissor of 50 by 25 points covers pixels 0 to 100 across and 50 to 100 up, bar included.
    EXPECT_EQ(pixel(99, 99), kGreen);
    EXPECT_EQ(pixel(99, 100), kRed);
}

TEST_F(PixelTest, ProgressFillsClockwiseOrFromASide)
{
    auto* bar = scene()->addChildAt(ProgressBar::createRadial(flag(80)), {50, 50});
    bar->runAction(progressTo(1, 50));
    wait(0.5f);
    look();
    // Halfway to 50 percent, a quarter is filled: the upper right one, out to the corners.
    EXPECT_EQ(pixel(85, 85), kGreen);
    EXPECT_EQ(pixel(70, 30), kBlack);
    EXPECT_EQ(pixel(30, 70), kBlack);

    bar->setFill(ProgressBar::Fill::fromLeft);
    bar->setPercentage(25);
    look();
    // A quarter of the width of 80 is 20, over the full height.
    EXPECT_EQ(countLit({0, 0, kSide, kSide}), 20 * 80);
    EXPECT_EQ(pixel(20, 70), kRed);
}

TEST_F(PixelTest, ARenderTextureKeepsWhatAShaderDrewUpright)
{
    Sprite* source = flag(kSide);
    source->setAnchorPoint({0, 0});
    source->setShader(ShaderProgram::create("varying vec2 v_texCoord; uniform sampler2D u_texture; uniform float red;"
                                            "void main() { gl_FragColor = texture2D(u_texture, v_texCoord);"
                                            "gl_FragColor.r = red; }"));
    source->getShader()->setUniform("red", 1);
    scene()->addChildAt(RenderTexture::create({kSide, kSide}), {50, 50})->render(source);
    // Changed after render(), so the red in the result proves that the texture kept the value of
    // that moment.
    source->getShader()->setUniform("red", 0);
    runFrames(1);
    look();
    EXPECT_EQ(pixel(75, 75), Color(255, 255, 0));
    EXPECT_EQ(pixel(75, 25), Color(255, 0, 255));
}

TEST_F(PixelTest, SpritesOfOneTextureAreOneBatchAndUnseenOnesNone)
{
    Texture* texture = flag(10)->getTexture();
    for (int x = 0; x < 50; ++x)
        scene()->addChildAt(Sprite::createWithTexture(texture), {x, 50});
    // Has a texture of its own and lies outside the window; if it were drawn, there would be a
    // second batch.
    scene()->addChildAt(flag(10), {200, 50});
    Canvas canvas;
    stage().draw(canvas);
    EXPECT_EQ(canvas.getBatches().size(), 1u);
}

TEST_F(PixelTest, WaterRipplesWithoutGapsAndFallsAsleep)
{
    const Image bands = paint(kSide, kSide, [](int x, int) { return x / 4 % 2 ? kRed : kBlue; });
    auto* water = scene()->addChildAt(RippleMesh::create(write("water.png", bands), 4), {50, 50});
    water->setFlowing(true);
    look();
    const Image still = shot_;

    water->touch({50, 50}, 200, 6);
    runFrames(5);
    look();
    EXPECT_NE(shot_.pixels, still.pixels);
    // The bands are red and blue throughout, so a black pixel would be a gap in the mesh.
    EXPECT_EQ(countLit({0, 0, kSide, kSide}), kSide * kSide);

    wait(10);
    look();
    // The ripples must die down to exactly the first picture, not merely close to it, before the
    // stage can stop redrawing.
    EXPECT_EQ(shot_.pixels, still.pixels);
    wait(1);
    EXPECT_FALSE(stage().needsRedraw());
}

TEST_F(PixelTest, ParticlesFallAndTheirSystemLeaves)
{
    Emitter emitter;
    emitter.maxParticles = 5;
    emitter.duration = 0.2f;
    emitter.gravity = {0, -200};
    scene()->addChildAt(ParticleSystem::create(emitter, nullptr), {50, 90})->setRemovesWhenFinished(true);
    wait(0.7f);
    look();
    // From rest, this gravity pulls a particle down 100 * t * t points: 49 after 0.7 seconds, from
    // 90 to 41.
    EXPECT_GT(countLit({45, 30, 10, 30}), 0);
    EXPECT_EQ(countLit({0, 70, kSide, 30}), 0);
    wait(1);
    EXPECT_EQ(scene()->getChildCount(), 0);
}

}  // namespace

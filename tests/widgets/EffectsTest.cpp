/*
 * Runs visual effects for a set time and compares their state midway and at the end with known
 * values. The nodes under test are moved by actions, stretched, drawn as dashes or particles, or
 * blurred into a texture that is read back pixel by pixel. Where a value may vary, the tests check
 * a limit or a tolerance instead.
 */
#include "WidgetTest.h"

#include "engine/render/Renderer.h"
#include "toolkit/widgets/QVProgressSprite.h"
#include "toolkit/widgets/effects/QVDashLine.h"
#include "toolkit/widgets/effects/QVParticleMeteor.h"
#include "toolkit/widgets/effects/QVShake.h"
#include "toolkit/widgets/effects/QVSpeed.h"
#include "toolkit/widgets/effects/QVSpriteBlur.h"

namespace {

using EffectsTest = WidgetTest;

TEST_F(EffectsTest, AShakeGrowsAndBothShakesPutTheNodeBack)
{
    constexpr Point kHome{50, 60};
    Node* node = scene()->addChildAt(Node::create(), kHome);
    node->runAction(spawn(QVShake::createWithStrength(1, 10, 0), QVShakeScale::create(1, 1.2f)));
    float furthest = 0;
    // Stops one frame short of the second, while both effects still run. The scale is then 1 + 0.2
    // * 59/60, about 1.197.
    for (int frame = 1; frame < 60; ++frame) {
        runFrames(1);
        furthest = std::max(furthest, node->getPosition().distanceTo(kHome));
        // The limit grows with time: 5 points at frame 30, for example. As furthest is a running
        // maximum, no earlier frame may have gone beyond it either.
        ASSERT_LE(furthest, 10 * frame * kFrame);
    }
    EXPECT_GT(furthest, 5);
    EXPECT_NEAR(node->getScale(), 1.2f, 0.01f);
    runFrames(1);
    EXPECT_EQ(node->getPosition(), kHome);
    EXPECT_EQ(node->getScale(), 1);

    node->runAction(QVShake::create(1, 10));
    wait(0.5f);
    // Stopping halfway must also put the node back, although the action never reaches its end.
    node->stopAllActions();
    EXPECT_EQ(node->getPosition(), kHome);
}

TEST_F(EffectsTest, ASpurtHoldsThenSlowsToItsTargetAndCannotBeRestartedMeanwhile)
{
    Node* fish = scene()->addChild(Node::create());
    QVSpeed* swim = QVSpeed::create(moveBy(100, {100, 0}), 1);
    fish->runAction(swim);
    swim->setSpeedSineIn(6, 1, 2);
    wait(1.35f);
    // Ignored, as the first spurt is still running: the speed stays at 6 instead of 9 and later
    // settles at 1 instead of 3.
    swim->setSpeedSineIn(9, 3, 2);
    EXPECT_EQ(swim->getSpeed(), 6);
    // At speed 1 the move covers one point per second, so 1.35 seconds at 6 give 8.1 points.
    EXPECT_NEAR(fish->getPositionX(), 6 * 1.35f, 0.01f);
    wait(0.2f);
    EXPECT_NEAR(swim->getSpeed(), 3.1f, 0.3f);
    wait(1);
    EXPECT_EQ(swim->getSpeed(), 1);
}

TEST_F(EffectsTest, ABarKeepsItsEndsAndGrowsFromItsEdge)
{
    const Sheet sheet(writeSheet({{"Bar.png", {30, 20}}}));
    // The insets asked for exceed the 30 by 20 picture and are cut to 10 by 10, which leaves caps
    // of 10 at the sides and 5 above and below. The asked size is the bar's full stretch: at 0.5 a
    // horizontal bar is 10 + 100 + 10 = 120 wide, a vertical one 5 + 50 + 5 = 60 high. Shares
    // outside 0 to 1 are clamped. From the right edge at 30, a width of 120 starts at -90.
    const struct {
        QVProgressType type;
        bool keepCaps;
        bool flipped;
        float share;
        Rect box;
    } cases[] = {{kQVProgressLeftToRight, true, false, -1, {0, 0, 20, 20}},
                 {kQVProgressLeftToRight, false, false, 0, {0, 10, 0, 0}},
                 {kQVProgressLeftToRight, true, false, 1.5f, {0, 0, 220, 20}},
                 {kQVProgressRightToLeft, true, false, 0.5f, {-90, 0, 120, 20}},
                 {kQVProgressRightToLeft, true, true, 0.5f, {0, 0, 120, 20}},
                 {kQVProgressTopToBottom, true, true, 0.5f, {0, -40, 30, 60}},
                 {kQVProgressBottomToTop, true, false, 0.5f, {0, 0, 30, 60}}};
    for (const auto& [type, keepCaps, flipped, share, box] : cases) {
        auto* bar = QVProgressSprite::createWithFrameName("Bar.png", {10, 5, 200, 100}, keepCaps, type);
        bar->setProgressPercentage(share);
        bar->setProgressFlipX(flipped);
        EXPECT_EQ(bar->getBar()->getBoundingBox(), box) << "type " << type << " at " << share;
        EXPECT_EQ(bar->getBar()->getCapInsets(), Rect(10, 5, 10, 10));
    }
    EXPECT_FALSE(QVProgressSprite::createWithFrameName("Absent.png", {}));
}

TEST_F(EffectsTest, DashesTurnCornersAndMarch)
{
    const auto dashesOf = [](const QVDashLine* line) {
        std::string text;
        for (const auto& [from, to] : line->getDashes())
            text += format("%.0f,%.0f-%.0f,%.0f ", from.x, from.y, to.x, to.y);
        return text;
    };
    QVDashLine* line = scene()->addChild(QVDashLine::create({0, 0}, {25, 0}, 2, 10, 10, -20));
    line->addPath({25, 20});
    // The path is 45 long, with dashes at 0-10, 20-30 and 40-45. The second crosses the corner at
    // 25, so it is split into two pieces.
    EXPECT_EQ(dashesOf(line), "0,0-10,0 20,0-25,0 25,0-25,5 25,15-25,20 ");
    line->startAnimation();
    wait(1);
    // The pattern has moved 4 points along the path: 4-14, 24-34 and 44-45, again split at the
    // corner.
    EXPECT_EQ(dashesOf(line), "4,0-14,0 24,0-25,0 25,0-25,9 25,19-25,20 ");

    EXPECT_EQ(dashesOf(QVDashLine::create({5, 5}, {5, 5}, 2, 10, 10, 0)), "");
    // Dashes and gaps of zero length would never get along the path, so there must be none at all.
    EXPECT_EQ(dashesOf(QVDashLine::create({0, 0}, {5, 5}, 2, 0, 0, 0)), "");

    const QVDashLinePos* place = QVDashLinePos::create("3,4");
    EXPECT_EQ(std::tuple(place->getRow(), place->getCol(), place->getDirection()), std::tuple(3, 4, 0));
    EXPECT_FALSE(QVDashLinePos::create(","));
}

TEST_F(EffectsTest, SparksBurnOutAndOnlyTheLastingOnesOutliveTheirBurstLong)
{
    // Both bursts last 0.4 seconds. At 0.62 only the lasting one still has sparks, and at 1.12
    // neither has. The nodes are read after burning out, so they must not remove themselves.
    const auto* brief = scene()->addChild(QVParticleMeteor::create(0.4f, kQVParticleMeteorBlue));
    const auto* lasting = scene()->addChild(QVParticleMeteor::create(0.4f, kQVParticleMeteorLastingBlue));
    wait(0.2f);
    EXPECT_NEAR(lasting->getParticleCount(), 60, 5);
    wait(0.42f);
    EXPECT_EQ(brief->getParticleCount(), 0);
    EXPECT_GT(lasting->getParticleCount(), 0);
    wait(0.5f);
    EXPECT_EQ(lasting->getParticleCount(), 0);
}

TEST_F(EffectsTest, ABlurSoftensAnEdgeAndLeavesTheRestOfTheWindowClear)
{
    // White on the left and black on the right, which gives one upright edge to soften.
    Image halves(160, 160, kBlack);
    for (int y = 0; y < halves.height; ++y)
        std::fill_n(&halves.at(0, y), 80, kWhite);
    RenderTexture* blurred =
        QVSpriteBlur::QVSpriteBlurerSprite(Sprite::createWithTexture(Texture::create(halves)), 15, 8);
    EXPECT_EQ(blurred->getSprite()->getContentSize().width, windowSize().width);

    Canvas canvas(windowSize(), 1);
    blurred->visit(canvas, Transform::translation(windowCenter()));
    const Image shot = renderer().capture(canvas);
    // Stops here on an empty picture, as the pixels read below would not exist.
    ASSERT_FALSE(shot.isEmpty());
    const int y = shot.height - 50;
    EXPECT_EQ(shot.at(20, y), kWhite);
    // The edge lies at x = 50. The centres of these two pixels, 46.5 and 53.5, are equally far
    // from it, so their values should add up to about 255.
    EXPECT_NEAR(shot.at(46, y).r, 200, 35);
    EXPECT_NEAR(shot.at(53, y).r, 55, 35);
    // Past the picture but inside the window-wide texture, which must stay transparent there.
    EXPECT_EQ(shot.at(200, y).a, 0);

    EXPECT_FALSE(QVSpriteBlur::QVSpriteBlurer("Absent.png", kQVSpriteBlurSofter, 15, 8));
}

}  // namespace

/*
 * Loads a small skeleton from JSON and atlas files written for each load, plays its animations for
 * a set time and checks where the hand ends up. The pose box stands in for the drawing in most
 * tests, since the hand is the single attachment shown. Others check redraw requests, a captured
 * pixel, and that bad files or names are counted.
 */
#include "support/EngineTest.h"

#include "engine/render/Renderer.h"

namespace {

constexpr const char* kAtlas = R"({"texture": "arm.png", "regions": {"white": [1, 1, 2, 2]}})";

// A hand, 20 x 10, at the end of an arm 100 long.
constexpr const char* kArm = R"({
  "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 100}],
  "slots": [{"name": "hand", "bone": "hand", "attachment": "open"}],
  "attachments": {"open": {"region": "white", "width": 20, "height": 10},
                  "fist": {"region": "white", "width": 8, "height": 8}},
  "animations": {
    "lift": {"duration": 1, "bones": {"hand": {"translate": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [0, 60]}]}}},
    "turn": {"duration": 1, "bones": {"root": {"rotate": [{"time": 0, "value": [0]}, {"time": 1, "value": [90]}]}}},
    "eased": {"duration": 1, "bones": {"hand": {"translate": [
      {"time": 0, "value": [0, 0], "curve": [0.42, 0, 1, 1]}, {"time": 1, "value": [0, 100]}]}}},
    "grab": {"duration": 1, "slots": {"hand": {
      "attachment": [{"time": 0, "name": "open"}, {"time": 0.5, "name": "fist"}, {"time": 0.9, "name": null}]}}},
    "instant": {}
  }
})";

class SkeletonTest : public EngineTest {
protected:
    // The atlas names this image, so it must be in the folder before a load.
    SkeletonTest() { Image(4, 4, kWhite).savePng(folder() + "arm.png"); }

    // Both files are written anew, so a test can replace either one. A failed load comes back as
    // null through addChild.
    Skeleton* load(const std::string& json = kArm, const std::string& atlas = kAtlas, float scale = 1)
    {
        Files::write(folder() + "arm.json", json);
        Files::write(folder() + "arm.atlas", atlas);
        return scene()->addChild(Skeleton::create(folder() + "arm.json", folder() + "arm.atlas", scale));
    }

    // Compares the centre of the pose box, with a tolerance of 0.3, and reports the actual
    // position on failure.
    static testing::AssertionResult handIsAt(const Skeleton* arm, Point expected)
    {
        const Point hand = arm->getPoseBox().center();
        return hand.distanceTo(expected) < 0.3f
                   ? testing::AssertionSuccess()
                   : testing::AssertionFailure() << "it is at " << hand.x << ", " << hand.y;
    }
};

TEST_F(SkeletonTest, ShowsItsSetUpPoseAndHoldsItsLastAtTheScaleOfItsLoad)
{
    Skeleton* arm = load(kArm, kAtlas, 0.5f);
    EXPECT_EQ(arm->getPoseBox(), Rect::around({50, 0}, {10, 5}));
    arm->play("lift");
    wait(0.5f);
    // Half of the 60 lift is 30, and the load scale of 0.5 makes it 15; the full lift is held at
    // 30.
    EXPECT_TRUE(handIsAt(arm, {50, 15}));
    wait(3);
    EXPECT_TRUE(handIsAt(arm, {50, 30}));
    arm->stop();
    EXPECT_TRUE(handIsAt(arm, {50, 0}));
}

TEST_F(SkeletonTest, FollowsCurvesLoopsAndItsTimeScale)
{
    Skeleton* arm = load();
    arm->play("eased", true);
    arm->setTimeScale(2);
    wait(0.75f);
    // At double speed 0.75 seconds are 1.5, which is halfway through the second pass. The curve
    // starts slowly and gives 0.315 of the 100 there, not half.
    EXPECT_TRUE(handIsAt(arm, {100, 31.5f}));
}

TEST_F(SkeletonTest, AQueuedAnimationStartsWhenTheLoopBeforeItComesRound)
{
    Skeleton* arm = load();
    arm->play("lift", true);
    wait(1.5f);
    // This animation has no length, so even when queued as a loop it must give way at once to the
    // next.
    arm->queue("instant", true);
    arm->queue("turn");
    wait(0.4f);
    EXPECT_EQ(arm->getCurrentAnimation(), "lift");
    // Lift comes round at 2 seconds and turn runs from there to 3, so at 3.1 the hand is held at a
    // full quarter turn.
    wait(1.2f);
    EXPECT_TRUE(handIsAt(arm, {0, -100})) << "clockwise, and no longer lifted";
}

TEST_F(SkeletonTest, TracksCombineAndAttachmentsSwitch)
{
    Skeleton* arm = load();
    arm->play("lift");
    arm->play("grab", false, 1);
    // Lift has reached 45 of 60, and grab has shown the fist, 8 wide, since 0.5. After 0.9 it
    // shows nothing, and that is held past the end.
    wait(0.75f);
    EXPECT_TRUE(handIsAt(arm, {100, 45}));
    EXPECT_NEAR(arm->getPoseBox().size.width, 8, 0.01f);
    wait(1);
    EXPECT_TRUE(arm->getPoseBox().isEmpty());
}

TEST_F(SkeletonTest, GoesOnAfterBeingAddedAgain)
{
    const RefPtr<Skeleton> arm = load();
    arm->play("lift");
    wait(0.5f);
    arm->removeFromParent();
    wait(2);
    scene()->addChild(arm);
    // The two seconds off stage do not count: 0.5 and 0.25 give 0.75 of the 60 lift, which is 45.
    wait(0.25f);
    EXPECT_TRUE(handIsAt(arm, {100, 45}));
}

TEST_F(SkeletonTest, AsksForFramesOnlyWhileItsPoseMoves)
{
    load()->play("grab", true);
    Canvas canvas;
    // Drawing settles the pending redraw. Grab keeps the open hand until 0.5, so nothing is asked
    // for at 0.4, while the fist has come by 0.6.
    stage().draw(canvas);
    wait(0.4f);
    EXPECT_FALSE(stage().needsRedraw());
    wait(0.2f);
    EXPECT_TRUE(stage().needsRedraw());
}

TEST_F(SkeletonTest, DrawsWithItsTintAndTheOpacityOfItsParent)
{
    Skeleton* arm = load();
    arm->setPosition(0, windowSize().height - 100);
    arm->setColor({255, 0, 0});
    scene()->setOpacity(128);
    const Color hand = renderer().capture().at(150, 150);
    // Full red under a parent opacity of 128 leaves about 128, and the tint takes the green out of
    // the white image.
    EXPECT_NEAR(hand.r, 128, 2);
    EXPECT_EQ(hand.g, 0);
}

TEST_F(SkeletonTest, AnUnknownAnimationIsCountedAndChangesNothing)
{
    Skeleton* arm = load();
    arm->play("lift");
    arm->play("wave");
    EXPECT_EQ(arm->getCurrentAnimation(), "lift");
    EXPECT_EQ(missingContent().at("animation " + folder() + "arm.json wave"), 1);
}

TEST_F(SkeletonTest, MalformedFilesGiveNullAndAreCounted)
{
    const auto armWith = [](std::string_view from, std::string_view to) {
        std::string json = kArm;
        // Replaces the first match only. The text sought must occur in kArm, or replace throws for
        // a position out of range.
        return json.replace(json.find(from), from.size(), to);
    };
    // After the empty, wrongly typed, cut and very deeply nested texts, each entry breaks one
    // rule: a bone that is its own parent, names that do not exist, a value that is no number or
    // too large for a float, too many values, key times that run backwards, and a negative
    // duration.
    const std::string skeletons[] = {
        "",
        "[]",
        std::string(kArm).substr(0, 300),
        std::string(100000, '['),
        armWith(R"("parent": "root")", R"("parent": "hand")"),
        armWith(R"("bone": "hand")", R"("bone": "foot")"),
        armWith(R"("region": "white")", R"("region": "black")"),
        armWith(R"("name": "fist")", R"("name": "claw")"),
        armWith(R"("x": 100)", R"("x": "far")"),
        armWith(R"("x": 100)", R"("x": 1e300)"),
        armWith("[0, 60]", "[0, 60, 1, 2, 3]"),
        armWith(R"("time": 0.9)", R"("time": 0.1)"),
        armWith(R"("duration": 1)", R"("duration": -1)"),
    };
    for (const std::string& json : skeletons)
        EXPECT_EQ(load(json), nullptr) << json.substr(0, 400);
    // The loads share one file name, so their failures add up under one key. The count is read
    // before the atlas cases start.
    EXPECT_EQ(missingContent().at("skeleton " + folder() + "arm.json"), std::ssize(skeletons));

    // The skeleton is valid here, so each failure comes from the atlas: cut text, no texture, a
    // region with two numbers, or an image that does not exist.
    for (const char* atlas : {"{", R"({"regions": {}})", R"({"texture": "arm.png", "regions": {"white": [1, 1]}})",
                              R"({"texture": "gone.png", "regions": {"white": [1, 1, 2, 2]}})"})
        EXPECT_EQ(load(kArm, atlas), nullptr) << atlas;
}

}  // namespace

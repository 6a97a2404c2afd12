/*
 * Runs actions, timers, touches and notifications on a test stage and checks when their callbacks
 * fire and in which order. Most callbacks append words to one log string; a test moves time on or
 * sends input, then compares the log. Since takeLog empties it, a later check in the same test
 * sees just what came after.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace {

class SceneTest : public EngineTest {
protected:
    /// A callback that writes to the log.
    std::function<void()> note(const std::string& word)
    {
        // The word is copied but the fixture is held by pointer, so the callback must not run once
        // the test object is gone.
        return [this, word] { log += word + " "; };
    }

    TouchListener* listen(Node* node, const std::string& name, bool swallows)
    {
        TouchListener* listener = node->addTouchListener();
        listener->swallows = swallows;
        // Returning true claims the touch, so that onEnded follows on release and writes the name.
        listener->onBegan = [](const Touch&) { return true; };
        listener->onEnded = [tell = note(name)](const Touch&) { tell(); };
        return listener;
    }

    Node* addNode() { return scene()->addChild(Node::create()); }
    std::string takeLog() { return std::exchange(log, {}); }

    std::string log;
};

// Writes its stage events straight into the fixture's log, so they fall in order among the words
// from note.
struct Witness : Scene {
    Witness(std::string& log, std::string name) : log(log), name(std::move(name)) {}
    void onEnter() override { log += name + ":enter "; }
    void onEnterTransitionDidFinish() override { log += name + ":ready "; }
    void onExit() override { log += name + ":exit "; }
    std::string& log;
    std::string name;
};

TEST_F(SceneTest, NodeSurvivesRemovingItsParentInsideEveryKindOfCallback)
{
    using Hook = std::function<void(Node*, std::function<void()>)>;
    const Hook hooks[] = {
        [](Node* node, auto work) { node->runAfter(0, work); },
        [](Node* node, auto work) { node->scheduleOnce("once", 0, work); },
        [](Node* node, auto work) { node->observe("news", work); },
        [](Node* node, auto work) { node->addTouchListener()->onBegan = [work](auto&) { return work(), true; }; },
        [](Node* node, auto work) {
            node->addChild(Menu::create())->addChild(MenuItem::create({50, 50}, work));
        },
    };
    for (const Hook& hook : hooks) {
        const long before = Object::liveCount();
        Node* node = addNode()->addChild(Node::create(), 0, 7);
        hook(node, [this, node] {
            // This drops the tree's hold on the node while its own callback is running. Reading
            // the tag afterwards needs the node to stay alive until the callback returns.
            node->getParent()->removeFromParent();
            log += std::to_string(node->getTag());
        });
        // Each hook answers to one of these three triggers. Running them all also shows that the
        // callback fires once, and the object count shows that nothing stays behind.
        runFrames(1);
        notifications().post("news");
        tap({1, 1});
        EXPECT_EQ(takeLog(), "7");
        EXPECT_EQ(Object::liveCount(), before);
    }
}

TEST_F(SceneTest, WorkWaitsForTheStageAndRemovalCancelsItButKeepsListeners)
{
    const RefPtr<Node> node = Node::create();
    node->runAfter(0.1f, note("action"));
    node->scheduleOnce("once", 0.1f, note("timer"));
    listen(node, "touch", true);
    // Ten times the delay passes off stage without counting; once the node is added, 0.1 seconds
    // fire both.
    wait(1);
    EXPECT_EQ(takeLog(), "");

    scene()->addChild(node);
    wait(0.1f);
    EXPECT_EQ(takeLog(), "action timer ");

    node->runAfter(0.1f, note("cancelled"));
    node->schedule("tick", 0, note("cancelled"));
    node->removeFromParent();
    // Off stage the kept listener hears nothing, so the one touch in the log comes from the tap
    // after the node returns.
    tap({1, 1});
    scene()->addChild(node);
    wait(1);
    tap({1, 1});
    EXPECT_EQ(takeLog(), "touch ");
}

TEST_F(SceneTest, EnteringFinishesAtOnceOrWhenTheTransitionEnds)
{
    scene()->addChild(make<Witness>(log, "old"));
    EXPECT_EQ(takeLog(), "old:enter old:ready ");

    stage().showScene(Scene::create(), Transition::fade(0.4f));
    runFrames(1);
    listen(scene()->addChild(make<Witness>(log, "new")), "touch", true);
    // The fade is still running, so this tap is dropped and appears in neither log below.
    tap({1, 1});
    EXPECT_EQ(takeLog(), "new:enter ");
    wait(0.4f);
    EXPECT_EQ(takeLog(), "old:exit new:ready ");
}

TEST_F(SceneTest, EqualsAreOrderedByWhenTheirZOrderWasSetAndTagsRepeat)
{
    Node* first = scene()->addChild(Node::create(), 10, -1);
    Node* second = scene()->addChild(Node::create(), 10, -1);
    EXPECT_EQ(scene()->getChildByTag(-1), first);
    // Setting the value it already has still renews its place among equals, so first now comes
    // after second.
    first->setZOrder(10);
    EXPECT_EQ(scene()->getChildren(), (RefVector<Node>{second, first}));

    for (const int tag : {-1, -1, 3})
        first->runAfter(0, note(std::to_string(tag)), tag);
    // Here -1 is a tag like any other: both actions that carry it stop, and the one tagged 3 runs.
    first->stopActionsByTag(-1);
    runFrames(1);
    EXPECT_EQ(log, "3 ");
}

TEST_F(SceneTest, TouchesGoFrontToBackUntilSwallowed)
{
    listen(addNode(), "behind", false);
    Node* parent = addNode();
    listen(parent, "parent", true);
    // A child hears the touch before its parent even at z order -1. The parent then swallows it,
    // so the node behind gets nothing.
    listen(parent->addChild(Node::create(), -1), "child", false);
    listen(addNode(), "front", false);
    tap({1, 1});
    EXPECT_EQ(log, "front child parent ");
}

TEST_F(SceneTest, OnlyAVisibleEnabledMenuTakesTouches)
{
    Menu* menu = addNode()->addChild(Menu::create());
    // The item is centred on 100, 100 and spans 80 to 120, so 110 hits and 125 misses. The single
    // x comes from the first tap: zero opacity does not block touches, and the item is no longer
    // selected when its callback runs.
    menu->addChildAt(MenuItem::create({40, 40}, [&](MenuItem* item) { log += item->isSelected() ? "held" : "x"; }),
                     {100, 100});
    menu->setOpacity(0);
    tap({110, 90});
    tap({125, 90});
    menu->getParent()->setVisible(false);
    tap({110, 90});
    menu->getParent()->setVisible(true);
    input().touchDown({110, 90});
    menu->setEnabled(false);
    input().touchUp({110, 90});
    EXPECT_EQ(log, "x");
}

TEST_F(SceneTest, CallbacksOfOneFrameFireInTheOrderTheyWereStarted)
{
    Node* early = addNode();
    Node* late = addNode();
    // The delays of 0.1 and 0.2 end with the others at 0.3. This callback comes first because it
    // was started first, although its node was added last.
    late->runAction(sequence(delay(0.1f), delay(0.2f), call(note("a"))));
    early->scheduleOnce("b", 0.3f, note("b"));
    // Work started inside a callback waits for the next frame, even with no delay.
    late->runAfter(0.3f, [&] { early->runAfter(0, note("next")); });
    early->runAfter(0.3f, note("c"));
    wait(0.3f);
    EXPECT_EQ(takeLog(), "a b c ");
    runFrames(1);
    EXPECT_EQ(takeLog(), "next ");
}

TEST_F(SceneTest, KeyedOneShotIsNotDoubledAndMayRescheduleItself)
{
    RefPtr<Object> target = Integer::create(0);
    std::function<void()> again = [&] {
        log += "x";
        scheduler().scheduleOnce(target, "key", 0.5f, again);
    };
    scheduler().scheduleOnce(target, "key", 0.5f, again);
    // The same target and key leave one timer. It fires at 0.5, 1 and 1.5 seconds, and the one due
    // at 2 ends with its target.
    scheduler().scheduleOnce(target, "key", 0.5f, again);
    wait(1.5f);
    target = nullptr;
    wait(1);
    EXPECT_EQ(log, "xxx");
}

TEST_F(SceneTest, MovesAddUpAndFadesStartFromTheCurrentOpacity)
{
    Node* node = addNode();
    node->setOpacity(100);
    node->runAction(moveTo(1, {100, 0}));
    // Both moves run at once and must add up to 100, 30, so neither may overwrite what the other
    // has done.
    node->runAction(backOut(spawn(moveBy(0.5f, {0, 30}), scaleTo(0.5f, 2))));
    node->runAction(fadeOut(1));
    wait(0.3f);
    EXPECT_GT(node->getScale(), 2) << "the overshoot reaches the parts";
    EXPECT_EQ(node->getOpacity(), 70);
    wait(0.7f);
    EXPECT_LT(node->getPosition().distanceTo({100, 30}), 0.01f);
    EXPECT_EQ(node->getScale(), 2);
}

TEST_F(SceneTest, ComposedActionsKeepTheirTimeAcrossLongFrames)
{
    Node* node = addNode();
    Action* thrice = repeat(sequence(moveBy(0.1f, {1, 0}), call(note("step"))), 3);
    EXPECT_FLOAT_EQ(thrice->getDuration(), 0.3f);
    node->runAction(speed(sequence(thrice, repeatForever(rotateBy(1, 10))), 2));
    // One tick of 1.4 at double speed is 2.8 seconds of action. The three steps use 0.3, and the
    // 2.5 left over turn the node by 25 degrees, so time left at the end of a part must carry into
    // the next.
    stage().tick(1.4f);
    EXPECT_EQ(log, "step step step ");
    EXPECT_FLOAT_EQ(node->getPositionX(), 3);
    EXPECT_NEAR(node->getRotation(), 25, 0.01f);
}

TEST_F(SceneTest, ObserversMayDieDuringAPostAndNewKeyListenersMissThatKey)
{
    RefPtr<Node> second = Node::create();
    runFrames(1);
    // The first observer destroys the second in the middle of the post; the second must then be
    // skipped and the third still reached.
    addNode()->observe("news", [&] { second = nullptr; });
    second->observe("news", note("dead"));
    addNode()->observe("news", note("third"));
    notifications().post("news");

    addNode()->setBackKeyHandler([&] { addNode()->setBackKeyHandler(note("new")); });
    input().pressBack();
    EXPECT_EQ(takeLog(), "third ");
}

TEST_F(SceneTest, SpacesConvertOffStageWithClockwiseRotationAndMirroring)
{
    Node* parent = Node::create({20, 20});
    parent->setAnchorPoint(kAnchorCenter);
    parent->setPosition(100, 100);
    parent->setRotation(90);
    parent->setScale(-2, 2);
    Node* child = parent->addChildAt(Node::create(), {15, 10});
    // The child is 5, 0 from the anchor. Scaling makes that -10, 0, and a clockwise quarter turn
    // makes it 0, 10, hence 100, 110.
    EXPECT_LT(child->convertToWorldSpace({}).distanceTo({100, 110}), 0.001f);
    EXPECT_LT(child->convertToNodeSpace({104, 110}).distanceTo({0, 2}), 0.001f);
}

TEST_F(SceneTest, TimeInTheBackgroundReachesNoTimer)
{
    addNode()->schedule("clock", 1, note("tick"));
    stage().pause();
    wait(5);
    stage().resume();
    wait(2);
    EXPECT_EQ(log, "tick tick ");
}

}  // namespace

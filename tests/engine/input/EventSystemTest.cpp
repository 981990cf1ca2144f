/*
 * Feeds touches and pointer moves into the input module and checks which objects hear which
 * pointer events, and in what order. Two fake raycasters map ranges of screen x to objects, and a
 * recorder component on each object writes what it hears into one shared log. A test sets the
 * regions, feeds input, calls world.Step() and then takes the log, so an expectation covers just
 * the events since the last take. The order inside a log is part of what is checked.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Shared by the recorders of all objects, so the order of events across different objects can be
// checked. SetUp empties it because it outlives a single test.
std::vector<std::string> g_events;

// Records every pointer event as "<object>.<event>#<pointer>".
class PointerRecorder : public Component,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IDropHandler {
public:
    void OnPointerEnter(PointerEventData& d) override { Note("Enter", d); }
    void OnPointerExit(PointerEventData& d) override { Note("Exit", d); }
    void OnPointerDown(PointerEventData& d) override { Note("Down", d); }
    void OnPointerUp(PointerEventData& d) override { Note("Up", d); }
    void OnPointerClick(PointerEventData& d) override { Note("Click", d); }
    void OnBeginDrag(PointerEventData& d) override { Note("BeginDrag", d); }
    void OnDrag(PointerEventData& d) override { Note("Drag", d); }
    void OnEndDrag(PointerEventData& d) override { Note("EndDrag", d); }
    void OnDrop(PointerEventData& d) override { Note("Drop", d); }
    // The pointer id tells the sources apart: touches log their finger number, while input fed
    // through the FeedPointer calls logs -1. A finger 0 press on Left becomes "Left.Down#0".
    void Note(const char* what, const PointerEventData& d) {
        g_events.push_back(gameObject().name + "." + what + "#" + std::to_string(d.pointerId));
    }
};

// Stands in for a canvas or a camera: objects by screen region.
class FakeRaycaster : public PointerRaycaster {
public:
    // Half open: minX belongs to the region and maxX does not, so neighbours such as 0 to 640 and
    // 640 to 1280 never both claim x = 640. The y coordinate is ignored.
    struct Region {
        float minX, maxX;
        GameObject* object;
    };
    int priority = 0;
    bool active = true;
    std::vector<Region> regions;
    int RaycastPriority() const override { return priority; }
    bool RaycastActive() const override { return active; }
    // Overlapping regions all report a hit. The last value counts up from 0 in list order, so the
    // region listed first gets the lowest number.
    void Raycast(Vector2 at, std::vector<PointerHit>& out) override {
        float order = 0;
        for (const Region& r : regions)
            if (at.x >= r.minX && at.x < r.maxX) out.push_back({r.object, {}, order++});
    }
};

GameObject* Target(const std::string& name, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name);
    if (parent) o->transform().SetParent(&parent->transform());
    o->AddComponent<PointerRecorder>();
    return o;
}

class EventSystemTest : public ::testing::Test {
protected:
    // The ui raycaster answers with priority 1000 while colliders keeps the default 0, which is
    // what puts ui in front where both have a region.
    void SetUp() override {
        g_events.clear();
        EventSystem::Current()->Register(&ui);
        EventSystem::Current()->Register(&colliders);
        ui.priority = 1000;
    }
    // Runs before the fixture's members are destroyed, so the event system lets go of both
    // raycasters while they still exist.
    void TearDown() override {
        EventSystem::Current()->Unregister(&ui);
        EventSystem::Current()->Unregister(&colliders);
    }
    // Hands over the log and leaves an empty one behind, so events checked once do not show up in
    // the next expectation.
    std::vector<std::string> Take() { return std::exchange(g_events, {}); }
    TestWorld world;
    // Must stay below world: members are initialised in declaration order, and the pointer from
    // Current() is dereferenced right here.
    InputModule& in = *InputModule::Current();
    FakeRaycaster ui, colliders;
};

TEST_F(EventSystemTest, TwoTouchesHeldAtOnceEachKeepTheirOwnTarget) {
    GameObject* left = Target("Left");
    GameObject* right = Target("Right");
    ui.regions = {{0, 640, left}, {640, 1280, right}};
    in.FeedTouchBegin(0, {100, 100});
    in.FeedTouchBegin(1, {1000, 100});
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Left.Enter#0", "Left.Down#0", "Right.Enter#1", "Right.Down#1"}));
    // The right thumb lifts after a small wobble: its own click; the left one holds on.
    in.FeedTouchMove(1, {1003, 100});
    // The move of 3 and the lift arrive in the same frame. The wobble is too small to start a
    // drag, so the release still counts as a click on Right.
    in.FeedTouchEnd(1, {1003, 100});
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Right.Up#1", "Right.Click#1", "Right.Exit#1"}));
    EXPECT_TRUE(Input::ButtonHeld(0));
    // Finger 1 coming and going has not disturbed the press that finger 0 holds on Left.
    EXPECT_EQ(EventSystem::Current()->PointerData(0)->pointerPress.get(), left);
    // The left thumb drags past the threshold: a drag, not a click.
    in.FeedTouchMove(0, {130, 100});
    // A move of 30 in one frame gives both BeginDrag and the first Drag.
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Left.BeginDrag#0", "Left.Drag#0"}));
    in.FeedTouchEnd(0, {130, 100});
    world.Step();
    // The finger is still over Left, so Left is both the dragged object and the drop target. Drop
    // comes before EndDrag, and Exit comes last because the finger is gone.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Left.Up#0", "Left.Drop#0", "Left.EndDrag#0", "Left.Exit#0"}));
    // The data of a touch pointer is dropped once its touch has ended.
    EXPECT_EQ(EventSystem::Current()->PointerData(0), nullptr);
}

TEST_F(EventSystemTest, APressThatMovesPastTheDragThresholdIsNoLongerAClick) {
    struct Case {
        float move;
        std::vector<std::string> expected;
    };
    // The threshold lies between the two distances: 5 keeps the click, while 15 replaces it with a
    // drag that ends in a drop on the knob itself.
    const Case cases[] = {
        {5, {"Knob.Down#-1", "Knob.Up#-1", "Knob.Click#-1"}},
        {15, {"Knob.Down#-1", "Knob.BeginDrag#-1", "Knob.Drag#-1", "Knob.Up#-1", "Knob.Drop#-1", "Knob.EndDrag#-1"}},
    };
    GameObject* knob = Target("Knob");
    colliders.regions = {{0, 1280, knob}};
    // Hovering first takes the Enter event out of the way, so the logs of both cases start at
    // Down.
    in.FeedPointerMove({100, 100});
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Knob.Enter#-1"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        in.FeedPointerDown({100, 100});
        world.Step();
        in.FeedPointerMove({100 + c.move, 100});
        world.Step();
        in.FeedPointerUp({100 + c.move, 100});
        // Brings the pointer back to x = 100 for the next case. The region covers the whole width,
        // so this adds no Exit or Enter to the log.
        in.FeedPointerMove({100, 100});
        world.Step();
        EXPECT_EQ(Take(), c.expected);
    }
}

TEST_F(EventSystemTest, UiRaycastersComeFirstAndEnterAndExitFollowTheParentChain) {
    GameObject* panel = Target("Panel");
    GameObject* play = Target("Play", panel);
    GameObject* quit = Target("Quit", panel);
    GameObject* prop = Target("Prop");
    // A local that dies before TearDown runs, so the test has to unregister it at its end.
    FakeRaycaster off;  // a switched-off raycaster of top priority is passed over
    off.priority = 5000;
    off.active = false;
    off.regions = {{0, 1280, prop}};
    EventSystem::Current()->Register(&off);
    ui.regions = {{0, 300, play}, {300, 600, quit}};
    // The prop spans the full width, also behind the two buttons, so it is reached just where ui
    // has no region, from x = 600 on.
    colliders.regions = {{0, 1280, prop}};
    in.FeedPointerMove({100, 10});
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Play.Enter#-1", "Panel.Enter#-1"}));
    in.FeedPointerMove({400, 10});  // to a sibling: the shared parent stays entered
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Play.Exit#-1", "Quit.Enter#-1"}));
    in.FeedPointerMove({900, 10});  // off the UI: the collider behind it
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Quit.Exit#-1", "Panel.Exit#-1", "Prop.Enter#-1"}));
    // A click on the button reaches it, not its panel; a press dragged off it clicks nothing.
    in.FeedPointerDown({100, 10});
    // Down and up are fed before a single step. The pointer comes from x = 900, so the log first
    // shows the change of hovered objects and then the whole click.
    in.FeedPointerUp({100, 10});
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Prop.Exit#-1", "Play.Enter#-1", "Panel.Enter#-1", "Play.Down#-1",
                                                 "Play.Up#-1", "Play.Click#-1"}));
    quit->GetComponent<PointerRecorder>()->SetEnabled(false);  // a switched-off handler hears nothing
    in.FeedPointerMove({400, 10});
    world.Step();
    // Quit gets no Enter because its recorder is off, and Panel logs nothing because it is the
    // parent of both buttons and stays entered.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Play.Exit#-1"}));
    EventSystem::Current()->Unregister(&off);
}

}  // namespace

/*
 * Checks which elements a screen point hits and which events pointer input then causes. Some tests
 * call RaycastCanvas() directly and compare the names of the hits in order; others feed presses,
 * moves and releases to the InputModule, step the world and compare a log of events. That log is
 * the fixture's events vector, filled by button and trigger listeners or, through g_events, by the
 * two components defined here. Positions are screen pixels with y upwards on a 1280 x 720 screen,
 * so an element at the canvas centre lies at (640, 360).
 */
#include <gtest/gtest.h>

#include "engine/core/Lookup.h"
#include "engine/input/InputModule.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiModule.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using testing_support::TestWorld;
using ui_test::MakeBox;
using ui_test::MakeCanvas;
using ui_test::Rt;

namespace {

// Points at the running test's log. The components that write to it are made from registered types
// and have no reference to the fixture, so they reach the log through this global; it is null
// outside a test.
std::vector<std::string>* g_events = nullptr;

// Records the pointer events its object gets as "<object>.<event>".
class PointerRecorder : public Component,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerClickHandler,
                        public IDropHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnDrop(PointerEventData& e) override {
        // The dragged object must still be set in the event data when the drop arrives; a "?" in
        // the log means that it was not.
        Note(std::string("drop:") + (e.pointerDrag ? e.pointerDrag->name : "?"));
    }
    void Note(const std::string& what) {
        if (g_events) g_events->push_back(gameObject().name + "." + what);
    }
    static void Describe(TypeBuilder<PointerRecorder>& t) { t.Base<Component>(); }
};

// Follows the pointer while dragged, letting raycasts through to what lies below.
class DragAlong : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // The item stays under the pointer while it is dragged, so it would be the topmost hit itself
    // and the drop targets below would get neither enter nor drop.
    void OnBeginDrag(PointerEventData&) override { Group().blocksRaycasts = false; }
    // Adds the pointer's screen delta straight to the world position, which holds on an overlay
    // canvas at scale 1, where one world unit is one pixel.
    void OnDrag(PointerEventData& e) override { transform().SetPosition(transform().position() + Vector3(e.delta)); }
    void OnEndDrag(PointerEventData&) override {
        Group().blocksRaycasts = true;
        if (g_events) g_events->push_back("Item.end");
    }
    // Dereferenced without a check: an object with this component must also have a CanvasGroup.
    CanvasGroup& Group() { return *gameObject().GetComponent<CanvasGroup>(); }
    static void Describe(TypeBuilder<DragAlong>& t) { t.Base<Component>(); }
};

class PointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_events = &events;
        // Both types have to be registered before a test loads a scene whose objects use them.
        world->registry().Add<PointerRecorder>("PointerRecorder");
        world->registry().Add<DragAlong>("DragAlong");
    }
    // Runs before the members are destroyed, so a component that reports while the world is torn
    // down finds null and writes nothing.
    void TearDown() override { g_events = nullptr; }
    InputModule& input() { return *world->Module<InputModule>(); }
    std::vector<std::string> Names(const std::vector<Graphic*>& hits) {
        std::vector<std::string> out;
        for (Graphic* g : hits) out.push_back(g->gameObject().name);
        return out;
    }

    // Declared before world, and so destroyed after it: listeners held by objects in the world
    // refer to this vector.
    std::vector<std::string> events;
    TestWorld world;
};

TEST_F(PointerTest, RaycastsFindTargetsTopmostFirstAndSkipNonTargetsBlockedGroupsAndMaskedParts) {
    GameObject* canvas = MakeCanvas(world);
    MakeBox(world, "Back", canvas, 0, 0, 200, 200)->AddComponent<Image>();
    MakeBox(world, "Front", canvas, 50, 0, 200, 200)->AddComponent<Image>();
    MakeBox(world, "Glass", canvas, 0, 0, 400, 400)->AddComponent<Image>()->raycastTarget = false;
    GameObject* group = MakeBox(world, "Group", canvas, 0, 0, 10, 10);
    group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    MakeBox(world, "Shielded", group, 0, 0, 400, 400)->AddComponent<Image>();
    GameObject* mask = MakeBox(world, "Mask", canvas, -100, 0, 20, 20);
    mask->AddComponent<RectMask2D>();
    MakeBox(world, "Clipped", mask, 0, 0, 400, 400)->AddComponent<Image>();
    Canvas& c = *canvas->GetComponent<Canvas>();

    struct Case {
        Vector2 at;
        std::vector<std::string> hits;
    };
    // Back spans x 540 to 740, Front 590 to 790 and the mask 530 to 550. At x = 550 the point lies
    // on the mask's edge, which still counts, and Clipped comes before Back because it was added
    // later. At x = 580 Clipped's own rectangle, 340 to 740, covers the point, but the mask cuts
    // that part off. Glass and Shielded lie over the first four points and must not appear in any
    // result.
    const Case cases[] = {
        {{640 + 20, 360}, {"Front", "Back"}},
        {{640 - 90, 360}, {"Clipped", "Back"}},
        {{640 - 60, 360}, {"Back"}},
        {{640 + 140, 360}, {"Front"}},
        {{100, 100}, {}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(Names(RaycastCanvas(c, k.at)), k.hits) << k.at.x << "," << k.at.y;
}

TEST_F(PointerTest, OverlayElementsSitUnderTheScreenPointTheyArePutAt) {
    GameObject* canvas = MakeCanvas(world);
    canvas->GetComponent<Canvas>()->scaleFactor = 2;
    GameObject* box = MakeBox(world, "Box", canvas, 0, 0, 10, 10);
    box->AddComponent<Image>();
    world.Step();
    // The position is given in screen pixels and is not multiplied by the scale factor; only the
    // size is, from 10 units to 20 pixels.
    box->transform().SetPosition({300, 200, 0});
    EXPECT_EQ(Names(RaycastCanvas(*canvas->GetComponent<Canvas>(), {300, 200})), std::vector<std::string>{"Box"});
    Rect r = ScreenRectOf(Rt(box));
    EXPECT_NEAR(r.center().x, 300, 1e-3);
    EXPECT_NEAR(r.center().y, 200, 1e-3);
    EXPECT_NEAR(r.width, 20, 1e-3) << "a scale factor of 2 doubles the element on screen";
}

TEST_F(PointerTest, TheCanvasWithTheHigherSortOrderTakesTheClick) {
    GameObject* low = MakeCanvas(world, "Low");
    GameObject* high = MakeCanvas(world, "High");
    high->GetComponent<Canvas>()->sortingOrder = 5;
    for (GameObject* canvas : {low, high}) {
        GameObject* b = MakeBox(world, canvas->name + "Button", canvas, 0, 0, 100, 100);
        b->AddComponent<Image>();
        // The canvas pointer is captured by value, because the loop variable is gone by the time
        // the listener runs. Both buttons cover (640, 360), so the logged name tells which canvas
        // won.
        b->AddComponent<Button>()->onClick.AddListener([this, canvas] { events.push_back(canvas->name); });
    }
    // A press and a release fed before the same step still count as one full click.
    input().FeedPointerDown({640, 360});
    input().FeedPointerUp({640, 360});
    world.Step();
    EXPECT_EQ(events, std::vector<std::string>{"High"});
    // Switched off, its raycaster lets the click through to the canvas below.
    high->GetComponent<UiRaycaster>()->SetEnabled(false);
    input().FeedPointerDown({640, 360});
    input().FeedPointerUp({640, 360});
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"High", "Low"}));
}

TEST_F(PointerTest, AnEventTriggerRunsTheCallsOfTheEventsItListsWhileEnabled) {
    GameObject* canvas = MakeCanvas(world);
    GameObject* box = MakeBox(world, "Box", canvas, 0, 0, 100, 100);
    box->AddComponent<Image>();
    EventTrigger* trigger = box->AddComponent<EventTrigger>();
    for (EventTriggerType type : {EventTriggerType::PointerEnter, EventTriggerType::PointerClick}) {
        trigger->triggers.emplace_back();
        trigger->triggers.back().eventID = type;
    }
    trigger->triggers[0].callback.AddListener([this] { events.push_back("enter"); });
    trigger->triggers[1].callback.AddListener([this] { events.push_back("click"); });
    // No move comes first: the press alone brings the pointer onto the box, so enter is logged
    // ahead of click.
    input().FeedPointerDown({640, 360});
    input().FeedPointerUp({640, 360});
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "click"}));
    trigger->SetEnabled(false);
    // Moving off the box and pressing on it again would give a second enter and click if the
    // trigger still listened.
    input().FeedPointerMove({100, 100});
    input().FeedPointerDown({640, 360});
    input().FeedPointerUp({640, 360});
    world.Step();
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(PointerTest, ADragAcrossTwoDropTargetsEntersAndLeavesThemInTurnAndDropsOnTheLast) {
    world.LoadFixtureScene("ui-drag");
    world.Step();
    input().FeedPointerDown({640, 360});
    world.Step();
    // Goes left in steps of 40 pixels, with a world step after each move so that hover changes are
    // seen one at a time. The pointer turns back at 440 while still over A, which is why A is
    // entered once.
    for (float x = 600; x >= 440; x -= 40) {
        input().FeedPointerMove({x, 360});
        world.Step();
    }
    for (float x = 480; x <= 840; x += 40) {
        input().FeedPointerMove({x, 360});
        world.Step();
    }
    input().FeedPointerUp({840, 360});
    world.Step();
    // The order matters: the target hears of the drop before the item hears that its drag has
    // ended. The release adds neither a click nor an exit from B.
    EXPECT_EQ(events, (std::vector<std::string>{"A.enter", "A.exit", "B.enter", "B.drop:Item", "Item.end"}));
    Vector3 item = GameObject::Find("Canvas/Item")->transform().position();
    // The moves add up to -200 and then +400, so from 640 the item ends at 840, right under the
    // pointer. A delta lost at the start of the drag would show here as an offset.
    EXPECT_NEAR(item.x, 840, 1e-3);
    EXPECT_NEAR(item.y, 360, 1e-3);
}

TEST_F(PointerTest, ACameraCanvasTakesHitsThroughItsCamera) {
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->tag = "MainCamera";
    // Placed away from the origin so that a conversion that ignores the camera's position gives
    // wrong results.
    cameraObject->transform().SetPosition({10, -4, -10});
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 3;
    GameObject* canvasObject = MakeCanvas(world);
    Canvas* canvas = canvasObject->GetComponent<Canvas>();
    canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {640, 360};
    GameObject* box = MakeBox(world, "Box", canvasObject, 100, 50, 40, 40);
    box->AddComponent<Image>();
    world.Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 2);
    // Canvas units (100, 50) from the centre are (200, 100) screen pixels at scale 2.
    EXPECT_EQ(Names(RaycastCanvas(*canvas, {640 + 200, 360 + 100})), std::vector<std::string>{"Box"});
    // The box is 40 units wide, which is 80 pixels at scale 2, so it spans x 800 to 880 and the
    // point at 890 just misses it.
    EXPECT_TRUE(Names(RaycastCanvas(*canvas, {640 + 250, 360 + 100})).empty());
    Vector3 world_ = box->transform().position();
    Vector3 screen = camera->WorldToScreenPoint(world_);
    EXPECT_NEAR(screen.x, 840, 1e-2);
    EXPECT_NEAR(screen.y, 460, 1e-2);
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputModule.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics/PhysicsPointerRaycaster.h"
#include "engine/reflect/Registry.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

std::vector<std::string> g_heard;

// A prop's taps: the event system's pointer events and the colliders' pointer-over hooks.
class TapRecorder : public Component, public IPointerEnterHandler, public IPointerDownHandler,
                    public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnPointerOverEnter() override { Note("OverEnter"); }
    void OnPointerOverExit() override { Note("OverExit"); }
    void OnPointerPressedOver() override { Note("PressedOver"); }
    void OnPointerReleasedOver() override { Note("ReleasedOver"); }
    void Note(const char* what) { g_heard.push_back(gameObject().name + "." + what); }
};

// Runs the tap scene with a scripted input file; what the props heard.
std::vector<std::string> TapScene(const char* inputFile, bool raycasterOn = true, bool feedTap = false) {
    g_heard.clear();
    TestWorld::Options options;
    if (inputFile) options.engine.inputFile = TestWorld::FixturesDir() / "input" / inputFile;
    TestWorld world(options);
    world->registry().Add<TapRecorder>("TapRecorder");
    world.LoadFixtureScene("physics-tap");
    GameObject::Find("Main Camera")->GetComponent<PhysicsPointerRaycaster>()->SetEnabled(raycasterOn);
    if (feedTap) {
        InputModule::Current()->FeedPointerDown({712, 360});
        InputModule::Current()->FeedPointerUp({712, 360});
    }
    world.StepSeconds(0.25);
    return g_heard;
}

// The door sits in front of the cabinet's trigger zone, which is its parent:
// the tap finds the door's solid collider, and pointer enter runs up to the cabinet.
const std::vector<std::string> kDoorTapped = {"Door.Enter", "Cabinet.Enter", "Door.Down", "Door.Up", "Door.Click",
                                              "Door.OverEnter", "Door.PressedOver", "Door.ReleasedOver"};

TEST(PointerEventsTest, AScriptedTapReachesTheColliderUnderIt) { EXPECT_EQ(TapScene("tap-door.txt"), kDoorTapped); }

TEST(PointerEventsTest, ATapByNameLandsOnTheObjectsScreenCentre) {
    EXPECT_EQ(TapScene("tap-name-door.txt"), kDoorTapped);
}

TEST(PointerEventsTest, WithTheCamerasRaycasterOffOnlyThePointerOverHooksRemain) {
    EXPECT_EQ(TapScene(nullptr, false, true),
              (std::vector<std::string>{"Door.OverEnter", "Door.PressedOver", "Door.ReleasedOver"}));
}

}  // namespace

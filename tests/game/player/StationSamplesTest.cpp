// The sample station as shipped: its wiring, played through the hero's
// taps and walks rather than through calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/InventoryItem.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "tests/game/player/HeroTestWorld.h"

using engine::GameObject;
using engine::Vector3;
using hero_test::HeroWorld;

namespace {

struct Station : HeroWorld {
    Station() {
        LoadScene("Station Samples");
        StepSeconds(2);  // the scene fader's fade-in gives the taps back
    }
    game::InteractionController& Interaction(const std::string& name) {
        return *GameObject::Find(name)->GetComponent<game::InteractionController>();
    }
    void PutHeroAt(float x) { hero_test::PutHeroAt(*this, x); }
};

}  // namespace

// The gated door says its line until the lever is pulled; then it opens
// into the annex. The lever's script is what satisfies it.
TEST(StationSamples, TheLeverOpensTheGatedDoor) {
    Station w;
    w.PutHeroAt(12);
    w.Tap("Gated Door");
    EXPECT_FALSE(w.data->steps[180]);
    EXPECT_EQ(w.loads(), std::vector<std::string>{"Station Samples"}) << "still here";
    w.PutHeroAt(8);
    w.Tap("Lever");
    EXPECT_TRUE(w.data->steps[180]);
    w.PutHeroAt(12);
    w.Tap("Gated Door");
    EXPECT_TRUE(w.RunUntil([&] { return w.ActiveScene() == "Station Samples Annex"; }, 3));
    EXPECT_EQ(w.uncaughtErrors(), std::vector<std::string>{});
}

// The zone by the cable sends the cabin off once: its script marks the zone
// fired, so walking in again starts nothing.
TEST(StationSamples, TheCableZoneRunsTheCabinSequenceOnce) {
    Station w;
    auto* sequence = GameObject::Find("Cabin Sequence")->GetComponent<game::SequentialEventBuilder>();
    w.PutHeroAt(26);
    EXPECT_TRUE(w.data->steps[181]);
    ASSERT_TRUE(w.RunUntil([&] { return sequence->finished; }, 40));  // its lines take a while
    EXPECT_EQ(GameObject::Find("Cabin")->transform().position(), Vector3(42, 3, 0));
    EXPECT_NE(GameObject::Find("Cabin Lamp"), nullptr);
    EXPECT_FALSE(w.data->isOnCanvas);

    w.PutHeroAt(22);
    w.PutHeroAt(26);
    w.Step(2);
    EXPECT_TRUE(sequence->finished) << "no second run";
    EXPECT_EQ(w.uncaughtErrors(), std::vector<std::string>{});
}

// The stairs carry the hero to the upper platform and its level ends, the
// camera to its height, and back down again.
TEST(StationSamples, TheStairsCarryTheHeroUpAndDown) {
    Station w;
    w.PutHeroAt(20);
    w.Tap("Stairs Up");
    w.StepSeconds(2.2);
    game::PlayerController& hero = *w.Hero();
    EXPECT_EQ(hero.transform().position(), Vector3(43.5f, 7, 0));
    EXPECT_EQ(hero.PlayarBoundaries[1]->gameObject().name, "Upper Platform End Left");
    EXPECT_NEAR(GameObject::Find("Main Camera")->transform().position().y, 9, 0.01f);
    EXPECT_FALSE(w.data->isOnCanvas);

    w.Tap("Stairs Down");
    w.StepSeconds(0.1);
    EXPECT_TRUE(w.data->isOnCanvas) << "tapped from the arrival point";
    w.StepSeconds(2.1);
    EXPECT_EQ(hero.transform().position(), Vector3(18.5f, 0, 0));
    EXPECT_FALSE(hero.IsRightFace);
    EXPECT_EQ(w.uncaughtErrors(), std::vector<std::string>{});
}

// West of the start: the shake zone holds the hero for its 4 s once, and
// the lamp zone lights its lamp while he stands in it.
TEST(StationSamples, TheWestZonesShakeOnceAndLightTheLampWhileTheHeroStandsThere) {
    Station w;
    w.PutHeroAt(-20);
    EXPECT_TRUE(w.data->isOnCanvas);
    w.StepSeconds(3.8);
    EXPECT_TRUE(w.data->isOnCanvas) << "held for 1 + 2 + 0.5 + 0.5 s";
    w.StepSeconds(0.4);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.data->eventTriggers[197]);
    w.PutHeroAt(-18);
    w.PutHeroAt(-20);
    EXPECT_FALSE(w.data->isOnCanvas) << "once";

    w.PutHeroAt(-34);
    EXPECT_NE(GameObject::Find("West Lamp"), nullptr) << "lit";
    w.PutHeroAt(-37);
    EXPECT_EQ(GameObject::Find("West Lamp"), nullptr) << "out again";
    EXPECT_EQ(w.uncaughtErrors(), std::vector<std::string>{});
}

// In the annex (whose camera does not zoom as the hero walks, which would
// undo the zone's size) the camera zone widens the view to 6.5 over 2.5 s
// while the hero stands in it, and gives 4.5 back when he leaves.
TEST(StationSamples, TheAnnexCameraZoneWidensTheViewWhileTheHeroStandsInIt) {
    HeroWorld w;
    w.LoadScene("Station Samples Annex");
    w.StepSeconds(2);
    engine::Camera& camera = *GameObject::Find("Main Camera")->GetComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 4.5f);
    hero_test::PutHeroAt(w, -0.8f);
    w.StepSeconds(2.6);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 6.5f);
    hero_test::PutHeroAt(w, 3);
    w.StepSeconds(2.6);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 4.5f);
    EXPECT_EQ(w.uncaughtErrors(), std::vector<std::string>{});
}

// The two pick-ups by the station go to the shared HUD's inventory: each is
// offered on its tap, held on the confirm and gone from the platform.
TEST(StationSamples, ThePickUpsByTheStationAreTakenIntoTheInventory) {
    Station w;
    // The fresh game state has no catalogue: the shipped one's two entries.
    for (const char* entry : {"items/Battery", "items/EmptyFlashlight"})
        w.data->inventoryItems.emplace_back(engine::Resources::Load<game::InventoryItem>(entry));
    w.PutHeroAt(-14);
    for (const char* name : {"Battery", "Empty Flashlight"}) {
        SCOPED_TRACE(name);
        GameObject* pickUp = GameObject::Find(name);
        ASSERT_NE(pickUp, nullptr);
        w.Tap(name);
        w.Tap("PickUp Confirm");
        EXPECT_FALSE(pickUp->activeSelf());
        w.StepSeconds(1.5);  // the result text closes
    }
    EXPECT_EQ(w.data->itemIds, (std::vector<std::string>{"باتری", "چراغ قوه خالی"}));
    EXPECT_EQ(w.uncaughtErrors(), std::vector<std::string>{});
}

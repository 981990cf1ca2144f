// The injection heals the injured hero where he stands and opens the stairs.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/player/InventoryController.h"
#include "tests/game/story/cottage/CottageTestWorld.h"

using namespace engine;
using cottage_test::CottageWorld;

namespace {

// Plays the whole injection in the shipped Cottage scene, once on each floor. The world starts
// with the opening done and the medicine in the inventory. The test then places hero and camera,
// starts the action and advances time in amounts matched to the sequence, reading its two
// dialogues when they come up. Changing a wait in the sequence therefore means changing the steps
// here.
const char* kMedicine = "آمپول مسکن";

TEST(Medicine, TheInjectionHealsTheHeroOnTheFloorHeStandsOnAndOpensTheStairs) {
    struct Floor {
        const char* name;
        Vector3 hero;
        float cameraY;
        float placeX;  // the floor's injection place
        float expectedCameraY;
    };
    // The ground floor camera starts and ends at height 1, but the upper one goes from 8.6 to 8,
    // so the sequence must set the floor's height and not just keep the old one.
    const Floor floors[] = {
        {"ground floor", {-1, 0, 0}, 1, -3, 1},
        {"upper floor", {30, 7, 0}, 8.6f, 25, 8},
    };
    for (const Floor& f : floors) {
        SCOPED_TRACE(f.name);
        CottageWorld w(1.0 / 60, [](game::GameData& d) {
            d.steps[cottage_test::kOpeningFlag] = true;
            d.AddItem(kMedicine);
        });
        w.StepSeconds(1.5);
        ASSERT_TRUE(w.hero->IsInjured);
        w.hero->transform().SetPosition(f.hero);
        w.follow->Disable = true;  // hold the camera on the floor set here
        Vector3 at = w.camera->transform().position();
        at.y = f.cameraY;
        w.camera->transform().SetPosition(at);

        game::InteractionController& stairs = CottageWorld::Interaction("Ground Floor", "Stairs Up");
        EXPECT_FALSE(stairs.isSatisfied);
        auto* medicine = CottageWorld::Object("PostActions", "Medicine Use").GetComponent<game::MedicineUsePostAction>();
        medicine->DoAction();
        w.Step();
        EXPECT_TRUE(w.data->isOnCanvas);
        // That is 3.5 s, and the extra 0.1 s leaves about six frames of margin.
        w.StepSeconds(3.6);  // 1 s, then the fade's 2.5 s
        EXPECT_FLOAT_EQ(w.hero->transform().position().x, f.placeX);
        // Only x moves to the injection place; the hero keeps his floor's height.
        EXPECT_EQ(w.hero->transform().position().y, f.hero.y);
        EXPECT_FLOAT_EQ(w.camera->transform().position().x, f.placeX);
        EXPECT_FLOAT_EQ(w.camera->transform().position().y, f.expectedCameraY);

        // A second start while it runs changes nothing.
        medicine->DoAction();
        ASSERT_TRUE(w.ReadThrough(w.Panel("Pre-Injection Dialogue Panel")));
        w.StepSeconds(1.1);
        // The medicine is used up after the first dialogue, before the healing pose is checked.
        const auto& held = w.data->GetInventoryItemIds();
        EXPECT_EQ(std::count(held.begin(), held.end(), kMedicine), 0);
        w.StepSeconds(1.1);  // waitTimeInjection
        EXPECT_TRUE(w.Pose("Heal"));
        w.StepSeconds(4);
        EXPECT_FALSE(w.Pose("Heal"));
        EXPECT_FALSE(w.Pose("Injured"));
        ASSERT_TRUE(w.ReadThrough(w.Panel("Post-Injection Dialogue Panel")));
        w.Step(2);

        EXPECT_FALSE(w.data->isOnCanvas);
        EXPECT_TRUE(w.Flag(cottage_test::kMedicineFlag));
        EXPECT_FALSE(medicine->isActivated);
        EXPECT_TRUE(stairs.isSatisfied);
        EXPECT_FALSE(w.hero->IsInjured);
        EXPECT_FLOAT_EQ(w.hero->WalkSpeed, w.hero->WalkSpeedDefault);
        EXPECT_EQ(w.hero->movementRestriction, game::PlayerMovementRestrictions::noRestrictions);
        EXPECT_TRUE(w.hero->enabled());
    }
}

}  // namespace

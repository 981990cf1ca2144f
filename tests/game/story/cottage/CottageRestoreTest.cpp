// Loading the cottage with a moment's flag set shows that moment's end
// without replaying it, and its DoAction then does nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "game/player/InteractionType.h"
#include "game/story/cottage/BananaBoxInteractionAction.h"
#include "game/story/cottage/BananaBoxesAction.h"
#include "game/story/cottage/Cottage2ndFloorDoorPostAction.h"
#include "game/world/CrankWheelController.h"
#include "game/world/DoubleDoorClosetSystem.h"
#include "tests/game/story/cottage/CottageTestWorld.h"

using namespace engine;
using cottage_test::CottageWorld;
using game::GameData;

namespace {

// Starts the cottage once for each row of a table, with that row's step flags already set, and
// checks that the scene shows the result of the moment. A Row pairs a function that writes the
// flags with one that reads the world; Rows builds the table, and the single parameterised test
// runs each row through a new CottageWorld. A further moment needs only another row, and some rows
// also call DoAction to show that a finished moment does not run again.
bool CollidersOn(GameObject& o) {
    for (BoxCollider* c : o.GetComponents<BoxCollider>())
        if (!c->enabled()) return false;
    return true;
}

struct Row {
    // It becomes part of the test's name, so it must be unique and made of letters and digits
    // only.
    const char* name;  // the case's name in the test list
    std::function<void(GameData&)> flags;
    std::function<void(CottageWorld&)> check;
};

// The lambdas capture nothing, so the rows can be copied and kept by the test framework after this
// function returns.
std::vector<Row> Rows() {
    return {
        {"OpeningDoneHeroInjuredByTheBed",
         [](GameData& d) { d.steps[cottage_test::kOpeningFlag] = true; },
         [](CottageWorld& w) {
             EXPECT_EQ(w.hero->transform().position(), (Vector3{-6, 0, 0}));
             EXPECT_TRUE(CottageWorld::Object("Respawn").activeSelf());
             EXPECT_TRUE(w.hero->IsInjured);
             // The product holds only if the injury is applied once; a second application on load
             // would multiply the speed down again.
             EXPECT_FLOAT_EQ(w.hero->WalkSpeed, w.hero->WalkSpeedDefault * w.hero->InjuredSpeedMultiplier);
             EXPECT_TRUE(w.hero->enabled());
             EXPECT_EQ(w.hero->_PlayerStatus, game::PlayerStatus::idle);
             EXPECT_FALSE(w.data->isOnCanvas);
             EXPECT_FALSE(w.opening->canTouch);
         }},
        {"OpeningDoneDoorPlacementKept",
         [](GameData& d) {
             d.steps[cottage_test::kOpeningFlag] = true;
             // With a respawn override the hero arrives by a door, and the finished opening must
             // not move him back to the bed at (-6, 0, 0).
             d.RespawnPoint = 1;
             d.overrideRespawnPos = true;
         },
         [](CottageWorld& w) { EXPECT_EQ(w.hero->transform().position(), (Vector3{39.5f, 7, 0})); }},
        {"MedicineUsedHealthyStairsOpen",
         [](GameData& d) {
             d.steps[cottage_test::kOpeningFlag] = true;
             d.steps[cottage_test::kMedicineFlag] = true;
         },
         [](CottageWorld& w) {
             // Both flags are set, so the medicine has to win over the injury that the opening
             // flag alone would restore, as the first row shows.
             EXPECT_FALSE(w.hero->IsInjured);
             EXPECT_EQ(w.hero->WalkSpeed, w.hero->WalkSpeedDefault);
             EXPECT_EQ(w.hero->movementRestriction, game::PlayerMovementRestrictions::noRestrictions);
             // Standing, not exhausted: he walks at once.
             EXPECT_EQ(w.hero->_PlayerStatus, game::PlayerStatus::idle);
             game::InteractionController& stairs = CottageWorld::Interaction("Ground Floor", "Stairs Up");
             // The stairs are tied to the medicine's flag, so a load after the medicine finds them
             // already satisfied.
             EXPECT_TRUE(stairs.isSatisfied);
             EXPECT_EQ(stairs.stepIndex, cottage_test::kMedicineFlag);
             GameObject& script = CottageWorld::Object("PostActions", "Medicine Use");
             EXPECT_FALSE(script.activeSelf());
             // Called although its object is inactive: with the flag set it must return at once,
             // and the two seconds give a wrongly started sequence time to take the canvas.
             script.GetComponent<game::MedicineUsePostAction>()->DoAction();
             w.StepSeconds(2);
             EXPECT_FALSE(w.data->isOnCanvas);
         }},
        {"BoxesReadiedDoorShown",
         [](GameData& d) { d.steps[cottage_test::kBoxesReadyFlag] = true; },
         [](CottageWorld&) {
             game::InteractionController& boxes = CottageWorld::Interaction("Upper Floor", "Banana Boxes");
             // Without the flag these boxes are a Text interaction, as the row with nothing done
             // checks. The flag turns them into a Neutral one whose post action is the push.
             EXPECT_EQ(boxes._InteractionType, game::InteractionType::Neutral);
             EXPECT_TRUE(boxes.hasPostAction);
             EXPECT_EQ(boxes.postAction.get(),
                       CottageWorld::Object("PostActions", "Banana Box Push").GetComponent<game::BananaBoxInteractionAction>());
             EXPECT_TRUE(CottageWorld::Object("Upper Floor", "Second Floor Door").activeSelf());
         }},
        {"BoxMovedNextInteractionInPlace",
         [](GameData& d) { d.steps[cottage_test::kBoxMovedFlag] = true; },
         [](CottageWorld& w) {
             // The box starts at 37.5 and the push moves it by -1.8, so a load puts it at 35.7.
             EXPECT_FLOAT_EQ(CottageWorld::Object("Upper Floor", "Banana Box").transform().position().x, 37.5f - 1.8f);
             GameObject& before = CottageWorld::Object("Upper Floor", "Banana Boxes");
             GameObject& after = CottageWorld::Object("Upper Floor", "Banana Boxes Moved");
             EXPECT_FALSE(before.GetComponent<game::InteractionController>()->enabled());
             EXPECT_TRUE(after.GetComponent<game::InteractionController>()->enabled());
             EXPECT_FALSE(after.GetComponent<game::InteractionController>()->isOnCanvas);
             // CollidersOn returns false at the first disabled collider, and true for an object
             // that has none.
             EXPECT_TRUE(CollidersOn(after));
             for (BoxCollider* c : before.GetComponents<BoxCollider>()) EXPECT_FALSE(c->enabled());
             // The moment does not run again: the box stays where it is.
             auto* push = CottageWorld::Object("PostActions", "Banana Box Push").GetComponent<game::BananaBoxInteractionAction>();
             // A second run would take another 1.8 off and leave the box at 33.9.
             push->DoAction();
             EXPECT_FLOAT_EQ(CottageWorld::Object("Upper Floor", "Banana Box").transform().position().x, 37.5f - 1.8f);
             (void)w;
         }},
        {"DoorShownByItsOwnFlag",
         [](GameData& d) { d.steps[cottage_test::kDoorFlag] = true; },
         [](CottageWorld&) { EXPECT_TRUE(CottageWorld::Object("Upper Floor", "Second Floor Door").activeSelf()); }},
        {"NothingDoneUpstairs",
         [](GameData&) {},
         [](CottageWorld&) {
             // The baseline for the rows around it: the door, the crank and the closet must start
             // in the opposite state, or the checks after their flags would prove nothing.
             EXPECT_FALSE(CottageWorld::Object("Upper Floor", "Second Floor Door").activeSelf());
             EXPECT_EQ(CottageWorld::Interaction("Upper Floor", "Banana Boxes")._InteractionType,
                       game::InteractionType::Text);
             // The two scripts still waiting for their moment keep their objects active; the rows
             // for the crank and the closet find them switched off.
             EXPECT_TRUE(CottageWorld::Object("PostActions", "Crank Fitted").activeSelf());
             EXPECT_TRUE(CottageWorld::Object("PostActions", "Metal Closet Unchained").activeSelf());
             EXPECT_FALSE(CottageWorld::Object("Upper Floor", "Crank Wheel/Crank On Wheel").activeSelf());
             EXPECT_TRUE(CottageWorld::Object("Upper Floor", "Crank Wheel/Wheel/Shrine On Wheel").activeSelf());
             EXPECT_TRUE(CottageWorld::Object("Upper Floor", "Chained Closet").activeSelf());
             EXPECT_FALSE(CottageWorld::Object("Upper Floor", "Metal Closet").GetComponent<game::DoubleDoorClosetSystem>()->enabled());
         }},
        {"CrankFitted",
         [](GameData& d) { d.steps[cottage_test::kCrankFlag] = true; },
         [](CottageWorld&) {
             EXPECT_FALSE(CottageWorld::Object("PostActions", "Crank Fitted").activeSelf());
             EXPECT_TRUE(CottageWorld::Object("Upper Floor", "Crank Wheel/Crank On Wheel").activeSelf());
         }},
        {"ShrineTakenFromTheWheel",
         [](GameData& d) { d.steps[cottage_test::kShrineFlag] = true; },
         [](CottageWorld&) {
             // With the shrine gone the wheel has nothing left to do, so its controller is
             // disabled, and neither copy of the shrine may show.
             EXPECT_FALSE(CottageWorld::Object("Upper Floor", "Crank Wheel").GetComponent<game::CrankWheelController>()->enabled());
             EXPECT_FALSE(CottageWorld::Object("Upper Floor", "Crank Wheel/Wheel/Shrine On Wheel").activeSelf());
             EXPECT_FALSE(CottageWorld::Object("Upper Floor", "Crank Wheel/Purple Shrine").activeSelf());
             // A scale of 0 in x leaves the railing without width, which is its final state after
             // the moment.
             EXPECT_FLOAT_EQ(CottageWorld::Object("Upper Floor", "Crank Wheel/Railing").transform().localScale().x, 0);
         }},
        {"ClosetUnchained",
         [](GameData& d) { d.steps[cottage_test::kClosetFlag] = true; },
         [](CottageWorld&) {
             EXPECT_FALSE(CottageWorld::Object("PostActions", "Metal Closet Unchained").activeSelf());
             EXPECT_TRUE(CottageWorld::Object("Upper Floor", "Metal Closet/SFX").GetComponent<AudioSource>()->enabled());
             // The chained closet and the working one are separate objects, so the load must hide
             // the first and activate the door system on the second.
             EXPECT_FALSE(CottageWorld::Object("Upper Floor", "Chained Closet").activeSelf());
             EXPECT_TRUE(CottageWorld::Object("Upper Floor", "Metal Closet/Chain Off").activeSelf());
             EXPECT_TRUE(CottageWorld::Object("Upper Floor", "Metal Closet").GetComponent<game::DoubleDoorClosetSystem>()->isActivated);
         }},
    };
}

class CottageRestore : public testing::TestWithParam<Row> {};

TEST_P(CottageRestore, ShowsTheMomentsEndFromItsFlag) {
    const Row& row = GetParam();
    // The flags go in through the constructor, before the test takes its first step, so the scene
    // starts with the moment already done.
    CottageWorld w(1.0 / 60, row.flags);
    // The wait lets the start-up settle and gives a moment that wrongly replays time to change
    // something before the check.
    w.StepSeconds(1.5);
    row.check(w);
}

// The last argument builds each test's name from the row, so a failure names the moment and not
// just an index.
INSTANTIATE_TEST_SUITE_P(Cottage, CottageRestore, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace

// The telecabin station: the lift-key talk and the key, the lift, the
// archer statue with the telecabin key, the movement block, the station's
// sounds and its boundary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/BaseItem.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/InteractionController.h"
#include "game/story/telecabin/ArcherStatueRiddleOpenPostAction.h"
#include "game/story/telecabin/LiftKeyPostAction.h"
#include "game/story/telecabin/TelecabinKeyWantPostAction.h"
#include "game/story/telecabin/ZedidDirozLiftKeyDialoguePostAction.h"
#include "game/story/telecabin/ZedidDirozLiftKeyPickUpPostAction.h"
#include "tests/game/story/telecabin/TelecabinTestWorld.h"

using namespace engine;
using game::LiftKeyPostAction;
using telecabin_test::StationWorld;

namespace {

// Runs the station scene through its scripted moments and checks flags, visibility and positions,
// mostly by calling a script's DoAction instead of walking the hero up to it. Each test builds a
// fresh world and names the flags that are already set, which are indices into GameData's steps. A
// script whose flag is set has to show its end state at load and ignore DoAction. The timed checks
// step the world by known amounts, so the expected moments are sums of waits and of distances
// divided by speeds.
constexpr int kLiftKeyFlag = 0;
constexpr int kLiftFlag = 1;
constexpr int kStatueFlag = 3;
constexpr int kBlockFlag = 4;

// The hero and Diroz stand on the lift, her `herDistance` behind him.
struct LiftWorld : StationWorld {
    // The lift key flag is set, so the scene loads with the gate already gone. At the default
    // distance Diroz stands at x 13, near enough for the ride to begin; with a distance of 8 she
    // stands at 6, too far away.
    explicit LiftWorld(double frameTime, float herDistance = 1) : StationWorld("Telecabin", frameTime, {kLiftKeyFlag}) {
        lift = GameObject::Find("Lift");
        hero->transform().SetPosition({14, 0, 0});
        diroz->transform().SetPosition({14 - herDistance, 0, 0});
        ride = Script<LiftKeyPostAction>("Lift Ride");
    }
    GameObject* lift = nullptr;
    LiftKeyPostAction* ride = nullptr;
};

TEST(Lift, ClimbsToWithinOneUnitOfTenAndLoadsTheTopAtAnyFrameRate) {
    struct Rate {
        const char* name;
        double frame;
        bool hitch;
    };
    const Rate rates[] = {{"20 fps", 1.0 / 20, false}, {"60 fps", 1.0 / 60, false}, {"144 fps", 1.0 / 144, false},
                          {"60 fps with a 100 ms frame", 1.0 / 60, true}};
    for (const Rate& r : rates) {
        SCOPED_TRACE(r.name);
        LiftWorld w(r.frame);
        ASSERT_NE(w.ride, nullptr);
        const double start = Time::timeAsDouble();
        w.ride->DoAction();
        EXPECT_TRUE(w.data->isOnCanvas);
        EXPECT_FALSE(w.hero->enabled());
        // As a child of the lift the hero rises with it, while his own controller is switched off
        // for the ride.
        EXPECT_EQ(w.hero->transform().parent(), &w.lift->transform());
        if (r.hitch) {
            // The one-second wait is over after two seconds, so the long frame falls within the
            // climb.
            w.StepSeconds(2);
            w->Step(0.1);
        }
        // The climb aims at 10 but is done within one unit of it, so it ends at 9, due after 1 + 9
        // * 0.7 = 7.3 s. The 1e-4 allows for float rounding.
        ASSERT_TRUE(w.RunUntil([&] { return w.lift->transform().position().y >= 9 - 1e-4; }, 12));
        const double arrived = Time::timeAsDouble() - start;
        // A second of waiting, then 9 of the 10 units at 10/7 per second.
        EXPECT_NEAR(arrived, 1 + 9 * 0.7, r.frame + 0.1);
        // A lift still climbing at 10/7 a second would gain about 0.7 in this half second and
        // stand near 9.7. Staying below 9.2 shows that it has stopped.
        w.StepSeconds(0.5);
        EXPECT_LE(std::fabs(w.lift->transform().position().y - 10), 1.0f);
        EXPECT_LT(w.lift->transform().position().y, 9.2f);
        w.ride->DoAction();  // a tap during the ride starts nothing
        ASSERT_TRUE(w.RunUntil([&] { return w.ActiveScene() == "Telecabin Top"; }, 4));
        // Two waits of a second, each ending within a frame, and the load's frame.
        EXPECT_NEAR(Time::timeAsDouble() - start - arrived, 2, 3 * r.frame + 0.01);
        EXPECT_TRUE(w.Flag(kLiftFlag));
        EXPECT_EQ(w.data->RespawnPoint, 0);
        EXPECT_TRUE(w.data->FaceRight);
        EXPECT_EQ(w.data->CurrentSceneName, "Telecabin Top");
        // Exactly one load also proves that the tap made during the ride did not start a second
        // run.
        EXPECT_EQ(std::count(w.loads().begin(), w.loads().end(), "Telecabin Top"), 1);
    }
}

TEST(Lift, WaitsForDirozToComeWithinHerWalkDistance) {
    LiftWorld w(1.0 / 60, 8);
    w.diroz->isOnEvent = true;  // held back
    w.ride->DoAction();
    // Three seconds is well past the one-second wait before a climb, so a height still at 0 is
    // owed to her distance and not to that wait.
    w.StepSeconds(3);
    EXPECT_EQ(w.lift->transform().position().y, 0) << "she is far behind";
    w.diroz->isOnEvent = false;
    ASSERT_TRUE(w.RunUntil([&] { return w.lift->transform().position().y > 0; }, 3));
    EXPECT_LT(w.diroz->GetDistance(), w.diroz->WalkDistance);
    EXPECT_FALSE(w.diroz->enabled());
    EXPECT_TRUE(w.diroz->idle);
}

TEST(Lift, ALiftAtTheTopAlreadyIsLoggedAndDoesNotClimb) {
    LiftWorld w(1.0 / 60);
    // 10.5 is past the target yet within one unit of it, the same measure that ends a normal climb
    // at 9. There is nothing to climb, but the top must still be loaded or the hero would be stuck
    // in the ride.
    w.lift->transform().SetPosition({14, 10.5f, 0});
    w.ride->DoAction();
    w.StepSeconds(3);
    EXPECT_EQ(w.lift->transform().position().y, 10.5f);
    EXPECT_TRUE(w.SawLog("the lift stands at height 10.5"));
    EXPECT_TRUE(w.RunUntil([&] { return w.ActiveScene() == "Telecabin Top"; }, 4)) << "the moment still ends";
}

TEST(LiftKey, TheTalkFacesDirozAndTheKeyIsGivenAndTheGateForgotten) {
    StationWorld w("Telecabin");
    auto* talk = w.Script<game::ZedidDirozLiftKeyDialoguePostAction>("Lift Key Talk");
    ASSERT_NE(talk, nullptr);
    w.hero->transform().SetPosition({11, 0, 0});
    w.hero->FaceRight();
    w.diroz->transform().SetPosition({9, 0, 0});
    w.diroz->isOnEvent = true;
    w.diroz->transform().SetLocalScale({1, 1, 1});
    talk->DoAction();
    EXPECT_FALSE(w.hero->IsRightFace) << "she stands on his left facing right: he turns to her";
    // The lookup includes inactive objects because a dialogue panel may not be showing yet.
    // front() takes the first one found, so a panel placed ahead of this one in the scene would
    // change what is tested.
    auto* panel = FindAllIncludingInactive<game::DialogueInteractionController>().front();
    EXPECT_EQ(panel->_2ndPersonTransform.get(), &w.diroz->transform());

    auto* given = w.Script<game::ZedidDirozLiftKeyPickUpPostAction>("Lift Key Given");
    given->DoAction();
    // The key comes one second after DoAction: it is missing at 0.9 s and there at 1.1 s, with the
    // gate gone. By 2.1 s the modal state has ended too.
    w.StepSeconds(0.9);
    EXPECT_FALSE(w.data->HasItem("کلید آسانسور"));
    w.StepSeconds(0.2);
    EXPECT_TRUE(w.data->HasItem("کلید آسانسور"));
    EXPECT_FALSE(w.Shown("Lift Gate"));
    w.StepSeconds(1);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_FALSE(w.Flag(kLiftKeyFlag)) << "the talk's panel sets it, not the key";
}

// A script whose flag is set restores its finished look when the scene
// loads, and a tap then does nothing more.
TEST(StationRestore, EachFinishedMomentShowsItsEndOnLoad) {
    StationWorld w("Telecabin", 1.0 / 60, {kLiftKeyFlag, kStatueFlag, kBlockFlag});
    EXPECT_FALSE(w.Shown("Lift Gate"));
    EXPECT_FALSE(w.Shown("Archer Statue"));
    EXPECT_FALSE(w.Shown("Movement Block"));
    // The left door's place is the same one that picking up the key leads to in the ArcherStatue
    // test, so loading a finished moment and playing it must agree.
    EXPECT_EQ(GameObject::Find("Statue Door Left")->transform().position().x, -5.4f);
    EXPECT_EQ(GameObject::Find("Statue Door Right")->transform().position().x, -2.6f);
    auto* statue = w.Script<game::ArcherStatueRiddleOpenPostAction>("Archer Statue Opens");
    statue->DoAction();
    // Four seconds outlasts the whole opening, whose last change comes before 3.6 s, so a replay
    // would be seen here.
    w.StepSeconds(4);
    EXPECT_FALSE(w.Shown("Archer Statue View"));
    EXPECT_FALSE(w.Shown("Telecabin Key"));
    EXPECT_FALSE(w.data->isOnCanvas);
}

TEST(ArcherStatue, OpensOnTheRiddlesSuccessAndClosesOnlyForTheTelecabinKey) {
    StationWorld w("Telecabin");
    auto* statue = w.Script<game::ArcherStatueRiddleOpenPostAction>("Archer Statue Opens");
    ASSERT_NE(statue, nullptr);
    w.hero->transform().SetPosition({-4, 0, 0});
    // These frames let physics find the hero in the statue's zone before the tap.
    w.Step(2);
    w.Tap("Archer Statue");
    ASSERT_TRUE(w.Shown("Archer Riddle"));
    statue->DoAction();
    struct Moment {
        double at;
        bool riddle, view, canvas, key;
    };
    // Times are seconds after DoAction, each chosen between two changes. The riddle goes between
    // 0.5 and 1.5, the view comes between 1.5 and 2.5, and by 3.6 the key has appeared and the
    // modal state has ended.
    const Moment timeline[] = {
        {0.5, true, false, true, false},
        {1.5, false, false, true, false},
        {2.5, false, true, true, false},
        {3.6, false, true, false, true},
    };
    double now = 0;
    for (const Moment& m : timeline) {
        SCOPED_TRACE(m.at);
        // StepSeconds takes a duration, so only the difference from the last moment is stepped:
        // 0.5, 1, 1 and 1.1 s.
        w.StepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(w.Shown("Archer Riddle"), m.riddle);
        EXPECT_EQ(w.Shown("Archer Statue View"), m.view);
        EXPECT_EQ(w.data->isOnCanvas, m.canvas);
        EXPECT_EQ(w.Shown("Telecabin Key"), m.key);
    }
    // The flag waits for the pickup. Were it set by the opening, a load before the key is taken
    // would restore the finished look, in which no key is shown.
    EXPECT_FALSE(w.Flag(kStatueFlag));
    game::BaseItem* battery = w.data->GetItemById("باتری");
    ASSERT_NE(battery, nullptr);
    // The event is raised by hand, first for another item, because the statue hears of every
    // pickup and must pick out its own key.
    game::GameEventManager::OnPickupItemSucceeded(battery);
    EXPECT_TRUE(w.Shown("Archer Statue")) << "another item changes nothing";
    EXPECT_FALSE(w.Flag(kStatueFlag));
    game::GameEventManager::OnPickupItemSucceeded(w.data->GetItemById("کلید تله‌کابین"));
    EXPECT_TRUE(w.Flag(kStatueFlag));
    EXPECT_FALSE(w.Shown("Archer Statue"));
    EXPECT_FALSE(w.Shown("Archer Statue View"));
    EXPECT_EQ(GameObject::Find("Statue Door Left")->transform().position().x, -5.4f);
    statue->DoAction();  // done: nothing opens again
    w.StepSeconds(3);
    EXPECT_FALSE(w.Shown("Archer Statue View"));
}

TEST(MovementBlock, TheTelecabinKeyRemovesItOnceAndForGood) {
    StationWorld w("Telecabin");
    auto* want = w.Script<game::TelecabinKeyWantPostAction>("Telecabin Key Wanted");
    ASSERT_TRUE(w.Shown("Movement Block"));
    want->DoAction();
    EXPECT_FALSE(w.Shown("Movement Block"));
    EXPECT_TRUE(w.Flag(kBlockFlag));
    // The block is already gone on this second call, which must leave the flag set and not toggle
    // it.
    want->DoAction();
    EXPECT_TRUE(w.Flag(kBlockFlag));
}

TEST(StationSounds, TheWindStartsByItselfAndTheEastZoneTakesItOver) {
    StationWorld w("Telecabin");
    w.StepSeconds(1.6);
    EXPECT_TRUE(w.data->audioActive[11]);
    // At x 2 the hero is in the east zone. Slot 11 of audioActive and flag 11 share only their
    // number: the slot is cleared as slot 13 takes over, while the flag is set.
    w.hero->transform().SetPosition({2, 0, 0});
    w.StepSeconds(0.2);
    EXPECT_FALSE(w.data->audioActive[11]);
    EXPECT_TRUE(w.Flag(11));
    EXPECT_TRUE(w.data->audioActive[13]);
}

TEST(StationBoundary, TheCameraLeftEndMovesOnlyForTheWayInFromThePlatform) {
    for (int respawn : {0, 1}) {
        SCOPED_TRACE(respawn);
        testing_support::TestWorld w(testing_support::TestWorld::ShippedContent());
        // The respawn index must be written before the scene loads, since the boundary is placed
        // from it at the start. StationWorld loads in its constructor, too early for this, so the
        // plain TestWorld is used.
        game::GameData::GetInstance()->RespawnPoint = respawn;
        w.LoadScene("Telecabin");
        w.Step(2);
        // Index 1 moves the camera's left end to 6; index 0 leaves it at -17.5.
        EXPECT_EQ(GameObject::Find("Camera Left End")->transform().position().x, respawn == 1 ? 6.0f : -17.5f);
    }
}

}  // namespace

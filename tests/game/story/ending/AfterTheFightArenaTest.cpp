// The arena once Rovad is beaten: saws parked, the elevator's way on.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/Lookup.h"
#include "game/player/ElevatorLoadLevel.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayerController.h"
#include "game/story/ending/AfterRovadPostAction.h"
#include "game/world/ChainsawRotation.h"
#include "tests/game/story/ending/EndingTestWorld.h"

using namespace ending_test;

namespace {
constexpr const char* kScene = "Boss Fight";
constexpr const char* kSaws[] = {"After Fight Saw Left", "After Fight Saw Right"};
}  // namespace

TEST(AfterTheFightArena, OnceTheFightIsOverTheSawsStandStillAtTheirTopsAndTheElevatorOnlyGoesOn) {
    // Loaded only to read which step AfterRovad uses: the flag has to be set before the tested
    // scene loads, and this way its number is not repeated here.
    EndingWorld probe(kScene);
    const int fightOver = probe.On<game::AfterRovadPostAction>("After Rovad").stepIndex;

    EndingWorld w(kScene, {.flags = {fightOver}});
    w.Step(3);
    for (const char* name : kSaws) {
        SCOPED_TRACE(name);
        auto& saw = w.On<game::ChainsawRotation>(name);
        EXPECT_FALSE(saw.enabled());
        EXPECT_FALSE(saw.anim->enabled());
        // Compared exactly: the saw is placed at its top, not left somewhere on the way there.
        EXPECT_EQ(saw.transform().localPosition(), saw.topTransform->localPosition());
        EXPECT_FALSE(saw.transform().GetChild(0)->gameObject().activeSelf());
        EXPECT_FALSE(saw.transform().GetChild(1)->gameObject().activeSelf());
        EXPECT_FALSE(saw.audioSource->isPlaying()) << "the after-fight steps silence them";
    }
    auto& elevator = w.On<game::ElevatorLoadLevel>("After Fight Elevator");
    EXPECT_TRUE(elevator.isAfterRovad);
    // The elevator's own floor, which is why SelectLevel(1) below selects nothing.
    EXPECT_EQ(elevator.currentLeveIndex, 1);

    // Its own floor's button only clicks; any other goes to floor 2.
    elevator.SelectLevel(1);
    EXPECT_FALSE(elevator.selected);
    // Asks for level 0 and still gets floors[2]: after the fight the chosen number no longer picks
    // the destination.
    elevator.SelectLevel(0);
    EXPECT_TRUE(w.data->elevator.hasElevatorLoadLevel);
    EXPECT_EQ(w.data->elevator.nextSceneName, elevator.floors[2]);
}

// The counterpart without any flag: the same two saws are enabled, at their bottom mark and with
// their first child showing, so the parked state above is due to the flag and not to how the scene
// is built.
TEST(AfterTheFightArena, BeforeTheEndTheSawsSpinWhereTheyStandAndTheElevatorIsItsUsualSelf) {
    EndingWorld w(kScene);
    w.Step(3);
    for (const char* name : kSaws) {
        SCOPED_TRACE(name);
        auto& saw = w.On<game::ChainsawRotation>(name);
        EXPECT_TRUE(saw.enabled());
        EXPECT_EQ(w.State(name), "Spin");
        EXPECT_EQ(saw.transform().localPosition(), saw.bottomTransform->localPosition());
        EXPECT_TRUE(saw.transform().GetChild(0)->gameObject().activeSelf());
    }
    EXPECT_FALSE(w.On<game::ElevatorLoadLevel>("After Fight Elevator").isAfterRovad);
}

// Flag 24 is set once Rovad's hand is taken: a reload from that save brings
// Diroz back at the hero's side; during the fight the flag is clear.
TEST(AfterTheFightArena, ReloadedOnTheWalkOnDirozFollowsTheHeroAndDuringTheFightNobodyDoes) {
    constexpr int kDirozFollows = 24;
    for (const bool walkOn : {true, false}) {
        SCOPED_TRACE(walkOn ? "after Rovad's hand" : "during the fight");
        EndingWorld probe(kScene);
        const int fightOver = probe.On<game::AfterRovadPostAction>("After Rovad").stepIndex;
        // The walk on needs both flags, the fight's end and 24; the fight itself is the plain new
        // game state with neither.
        EndingWorld w(kScene, {.flags = walkOn ? std::initializer_list<int>{fightOver, kDirozFollows}
                                               : std::initializer_list<int>{}});
        w.Step(3);
        game::PlayerController* hero = engine::FindFirst<game::PlayerController>();
        ASSERT_NE(hero, nullptr);
        // Counts a follower only if it is enabled and its target is this hero's transform, so one
        // that is present but switched off, or follows someone else, adds nothing. Expecting
        // exactly 1 also catches a second Diroz.
        int following = 0;
        for (game::NPCFollowController* follower : engine::FindAll<game::NPCFollowController>())
            following += follower->enabled() && follower->player.get() == &hero->transform();
        EXPECT_EQ(following, walkOn ? 1 : 0);
    }
}

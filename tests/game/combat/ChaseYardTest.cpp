// The sample yard played through its controls: the patrolling Ridu hears
// the hero running up behind him and catches him; to the west Rovad is
// spawned, teleported behind the hero by the zones, and dodged.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/input/Key.h"
#include "game/combat/RiduController.h"
#include "game/combat/RiduPatrolController.h"
#include "game/combat/RovadController.h"
#include "game/player/PlayerController.h"
#include "tests/game/combat/ChaseTestWorld.h"

using namespace engine;
using chase_test::ChaseWorld;

// Two encounters in the shipped ChaseYard scene, driven by held keys and tapped buttons, not by
// calls on the chasers. Each test loads the scene into a fresh world, steps once before it looks
// objects up, and then waits for a state with RunUntil, whose limit is in seconds. The order of
// the waits is the order of the story: the keys stay down until the awaited state has come, so
// letting go earlier would strand the hero short of the next event.
TEST(ChaseYard, RunningUpBehindThePatrollingRiduGetsTheHeroHeardAndCaught) {
    ChaseWorld w;
    w.LoadScene("ChaseYard");
    w.Step();
    auto* hero = FindFirst<game::PlayerController>();
    auto* ridu = FindFirst<game::RiduController>();
    auto* brain = FindFirst<game::RiduPatrolController>();
    auto* death = hero->gameObject().GetComponent<game::ZedidDeathController>();
    ASSERT_TRUE(w.RunUntil([&] { return ridu->riduStatus == game::RiduController::RiduStatus::crouch_walk; }, 1))
        << "the scene switch started his patrol";

    w.HoldKey(Key::D);
    w.StepSeconds(0.3);
    w.HoldKey(Key::LeftShift);
    ASSERT_TRUE(w.RunUntil([&] { return brain->targetSighted; }, 4));
    EXPECT_EQ(ridu->riduFace, game::RiduController::RiduFace::right) << "he heard him behind his back";
    w.ReleaseKey(Key::LeftShift);
    w.ReleaseKey(Key::D);
    ASSERT_TRUE(w.RunUntil([&] { return death->deathStarted; }, 4));
    EXPECT_EQ(death->deathAnimationName, "Zedid_Cut_Hand");
    // Being caught takes control from the hero: his controller is off and the modal flag is up.
    // The dodge test ends with the opposite pair.
    EXPECT_FALSE(hero->enabled());
    EXPECT_TRUE(w.data()->isOnCanvas);
    EXPECT_TRUE(w.uncaughtErrors().empty());
}

TEST(ChaseYard, WestwardRovadIsSpawnedTeleportedBehindTheHeroAndDodged) {
    ChaseWorld w;
    w.LoadScene("ChaseYard");
    w.Step();
    auto* hero = FindFirst<game::PlayerController>();
    // Fetched while the zone is still active, so that the test can later ask this same object
    // whether it has switched itself off.
    GameObject* zone = GameObject::Find("Rovad Dodge Zone");
    w.HoldKey(Key::A);
    ASSERT_TRUE(w.RunUntil([] { return FindFirst<game::RovadController>() != nullptr; }, 3)) << "spawned";
    auto* rovad = FindFirst<game::RovadController>();
    // The hero is walking west, toward smaller x, so a larger x is behind him.
    EXPECT_GT(rovad->transform().position().x, hero->transform().position().x) << "behind him";

    ASSERT_TRUE(w.RunUntil([] { return GameObject::Find("Dodge Left") != nullptr; }, 20));
    w.ReleaseKey(Key::A);
    EXPECT_NEAR(rovad->transform().position().x, hero->transform().position().x + 1, 1e-3)
        << "one unit behind the hero, who faces left";
    w.Tap("Dodge Left");
    w.StepSeconds(0.3);
    w.Tap("Dodge Right");
    ASSERT_TRUE(w.RunUntil([&] { return !zone->activeSelf(); }, 3));
    EXPECT_EQ(GameObject::Find("Dodge Left"), nullptr) << "the buttons went with the zone";
    EXPECT_TRUE(hero->enabled());
    EXPECT_FALSE(w.data()->isOnCanvas);
    EXPECT_NE(rovad->rovadStatus, game::RovadController::RovadStatus::kill);
    EXPECT_TRUE(w.uncaughtErrors().empty());
}

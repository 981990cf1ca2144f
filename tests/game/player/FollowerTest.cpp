// The follower companion: its distance bands with their overlap, its
// cutscene lock, its death, rescue and sounds, and the hero's spawner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameData.h"
#include "game/player/NPCFollowController.h"
#include "game/player/NPCSpawnerController.h"
#include "game/player/PlayAsNPCController.h"
#include "tests/game/player/HeroTestWorld.h"

using namespace engine;
using game::NPCFollowController;
using game::NPCSpawnerController;
using hero_test::HeroWorld;

namespace {

enum class Choice { idle, walk, run };

const char* Name(Choice c) { return c == Choice::idle ? "idle" : c == Choice::walk ? "walk" : "run"; }

// The companion's prefab made a pure follower of `followed`, as the spawner
// makes her: WalkDistance 2, RunDistance 5, distanceThresholdWalk 2.2,
// distanceThresholdIdle 1.2, speeds 2.4 and 5.
NPCFollowController* Follower(HeroWorld& w, Transform& followed, Vector3 at = {}) {
    // The followed transform is written before the controller is switched on, so she never runs
    // without a target; switching on with a null player is the separate case that logs "follows
    // nobody".
    GameObject* npc = w.Spawn("Diroz", at);
    npc->GetComponent<game::PlayAsNPCController>()->SetEnabled(false);
    auto* follow = npc->GetComponent<NPCFollowController>();
    follow->player = &followed;
    follow->SetEnabled(true);
    return follow;
}

// Puts the controller's own state into one choice, with the speed that belongs to it, so a test
// can start from a choice the distance alone would not give. The animator is not touched: its
// bools follow only when the controller next steps unheld.
void Set(NPCFollowController& f, Choice c) {
    f.idle = c == Choice::idle;
    f.walk = c == Choice::walk;
    f.run = c == Choice::run;
    f.CurrentSpeed = c == Choice::idle ? 0 : c == Choice::walk ? f.WalkSpeed : f.RunSpeed;
}

// Reads the choice back from the three flags and checks that exactly one is set. The check does
// not stop the test: with several flags set, run wins over walk, and with none set the answer is
// idle.
Choice Chosen(const NPCFollowController& f) {
    EXPECT_EQ(int(f.idle) + int(f.walk) + int(f.run), 1);
    return f.run ? Choice::run : f.walk ? Choice::walk : Choice::idle;
}

}  // namespace

// From each choice, at distances around each threshold: a choice changes
// only once the distance is inside the next band by its margin.
TEST(Follower, BandsWithHysteresis) {
    struct Row {
        Choice from;
        float distance;
        Choice to;
    };
    // The same distance appears with different starting choices, because the outcome depends on
    // both. At 5.0 an idle follower stays idle and a walking one keeps walking; at 4.9 both an
    // idle and a running one end up walking; at 1.5 each of the three choices is kept.
    const Row rows[] = {
        {Choice::idle, 1.5f, Choice::idle},  {Choice::idle, 2.1f, Choice::idle},  // walk band, below 2.2
        {Choice::idle, 2.2f, Choice::walk},  {Choice::idle, 4.9f, Choice::walk},
        {Choice::idle, 5.0f, Choice::idle},  {Choice::idle, 6.1f, Choice::idle},  // run band, below 5 + 1.2
        {Choice::idle, 6.2f, Choice::run},   {Choice::walk, 5.0f, Choice::walk},  // exactly RunDistance
        {Choice::walk, 6.2f, Choice::run},   {Choice::walk, 1.5f, Choice::walk},  // stop band, beyond 1.2
        {Choice::walk, 1.2f, Choice::idle},  {Choice::run, 5.5f, Choice::run},
        {Choice::run, 4.9f, Choice::walk},   {Choice::run, 2.1f, Choice::run},  // walk band, below 2.2
        {Choice::run, 1.5f, Choice::run},    {Choice::run, 1.2f, Choice::idle},
    };
    // The side mirrors a whole row: it signs the hero's position, the expected displacement and
    // the expected x scale. A world is built anew for each row and side, so no choice or position
    // carries over.
    for (float side : {1.0f, -1.0f}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string("from ") + Name(row.from) + " at " + std::to_string(row.distance) +
                         (side > 0 ? ", hero to the right" : ", hero to the left"));
            HeroWorld w;
            GameObject* hero = GameObject::Create("followed");
            hero->transform().SetPosition({side * row.distance, 0, 0});
            NPCFollowController* f = Follower(w, hero->transform());
            w.Step();  // the prefab's creation; she stands at 0
            // The step before this has already run her controller and may have moved her toward
            // the hero. Putting her back at 0 makes the distance exactly the row's for the step
            // that is measured, and the starting choice is set after that step for the same
            // reason.
            f->transform().SetPosition({0, 0, 0});
            Set(*f, row.from);
            w.Step();
            EXPECT_EQ(Chosen(*f), row.to);
            const float speed = row.to == Choice::idle ? 0 : row.to == Choice::walk ? f->WalkSpeed : f->RunSpeed;
            EXPECT_FLOAT_EQ(f->CurrentSpeed, speed);
            // The new choice's speed applies in the very step that makes the choice. From idle at
            // 2.2 she walks at once, 2.4 / 60 = 0.04 units; a run covers 5 / 60, about 0.083. With
            // the hero to the left the displacement is negative.
            EXPECT_NEAR(f->transform().position().x, side * speed / 60, 1e-5) << "moved toward the hero";
            EXPECT_FLOAT_EQ(f->transform().localScale().x, side * f->GetLocalScaleX()) << "faces the hero";
            Animator& a = *f->gameObject().GetComponent<Animator>();
            EXPECT_EQ(a.GetBool("Idle"), row.to == Choice::idle);
            EXPECT_EQ(a.GetBool("Walk"), row.to == Choice::walk);
            EXPECT_EQ(a.GetBool("Run"), row.to == Choice::run);
        }
    }
}

// A hero walking away: the follower stands, then walks, then runs, and
// comes to a stop beside him once he stops.
TEST(Follower, FollowsAWalkingHeroAndStopsBesideHim) {
    HeroWorld w;
    GameObject* hero = GameObject::Create("followed");
    NPCFollowController* f = Follower(w, hero->transform(), {-1, 0, 0});
    w.Step();
    std::vector<Choice> seen;
    // The hero covers 0.1 units a frame, 6 a second, which is faster than her run of 5. The gap
    // therefore keeps widening from its starting 1 unit through both bands, and she has no reason
    // to drop back to a slower choice during these six seconds.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        hero->transform().SetPosition(hero->transform().position() + Vector3{6.0f / 60, 0, 0});
        w.Step();
        // Only changes are recorded, so the comparison checks the order of the choices whatever
        // frame they fall on, and a flicker between two of them would show up as extra entries.
        if (seen.empty() || seen.back() != Chosen(*f)) seen.push_back(Chosen(*f));
    }
    EXPECT_EQ(seen, (std::vector<Choice>{Choice::idle, Choice::walk, Choice::run}));
    // The gap is roughly 10 units by now. Running closes it to about 5 in a second or so, and
    // walking the rest down to 1.2 takes about 1.6 more, so four seconds leave time to spare.
    w.StepSeconds(4);
    EXPECT_EQ(Chosen(*f), Choice::idle);
    EXPECT_LE(f->GetDistance(), f->distanceThresholdIdle);
    // She started on his left and must still be there: she stops short of him and does not run
    // past.
    EXPECT_LT(f->transform().position().x, hero->transform().position().x);
}

// The cutscene lock: a script's writes reach the animator only once it is released.
TEST(Follower, IsOnEventHoldsMovementAndAnimator) {
    HeroWorld w;
    GameObject* hero = GameObject::Create("followed");
    // Eight units is beyond every band's margin, so an unheld follower would run. Her staying at 0
    // can then only come from the lock.
    hero->transform().SetPosition({8, 0, 0});
    NPCFollowController* f = Follower(w, hero->transform());
    GameObject* rope = GameObject::Create("rope");
    f->ropes = rope;
    f->isOnEvent = true;
    w.Step();
    // These are the script's writes: plain fields, changed while she is held, which the next three
    // steps must not pass on to the animator.
    Set(*f, Choice::run);
    w.Step(3);
    Animator& a = *f->gameObject().GetComponent<Animator>();
    EXPECT_FALSE(a.GetBool("Run"));
    EXPECT_FLOAT_EQ(f->transform().position().x, 0);
    EXPECT_TRUE(rope->activeSelf()) << "the rope stays while she is held";

    // Saved clears the lock and sets "Idle" on the animator at once, before any step. The run
    // written above then reaches the animator in the following step, which also moves her and
    // hides the rope.
    f->Saved();
    EXPECT_FALSE(f->isOnEvent);
    EXPECT_TRUE(a.GetBool("Idle"));
    w.Step();
    EXPECT_TRUE(a.GetBool("Run"));
    EXPECT_GT(f->transform().position().x, 0);
    EXPECT_FALSE(rope->activeSelf());
}

TEST(Follower, DeathAndRescue) {
    HeroWorld w;
    GameObject* hero = GameObject::Create("followed");
    NPCFollowController* f = Follower(w, hero->transform());
    GameObject* blood = GameObject::Create("blood");
    // Switched off first, so that finding it active afterwards shows that Death switched it on.
    blood->SetActive(false);
    f->bloods = blood;
    Animator& a = *f->gameObject().GetComponent<Animator>();
    w.Step();
    f->Death();
    EXPECT_TRUE(blood->activeSelf());
    EXPECT_TRUE(a.GetBool("Death"));

    // The animator is put by hand into the opposite of what Saved must leave, so each check below
    // sees a real change.
    a.SetBool("Hang_Idle", true);
    a.SetBool("Hang_Scared", true);
    a.SetBool("Idle", false);
    f->isOnEvent = true;
    f->Saved();
    EXPECT_FALSE(a.GetBool("Hang_Idle"));
    EXPECT_FALSE(a.GetBool("Hang_Scared"));
    EXPECT_TRUE(a.GetBool("Idle"));
    EXPECT_FALSE(f->isOnEvent);
}

// The sound at an index is, by an even chance of the world's seeded
// generator, swapped for the last of the list; the same seed swaps the same.
TEST(Follower, PlaySFXSwapsForTheLastClipByChance) {
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        HeroWorld w;
        // Seeded before the follower is created, so any draws made during her creation are the
        // same in both runs too.
        w->random().Seed(11);
        GameObject* hero = GameObject::Create("followed");
        NPCFollowController* f = Follower(w, hero->transform());
        w.Step();
        f->PlaySFX(0);
        EXPECT_EQ(w.CountLog("sound"), 0) << "no clips: nothing";
        for (const char* clip : {"audio/sfx-creak", "audio/sfx-thud", "audio/ui-click"})
            f->clips.push_back(w->assets().Load<AudioClip>(clip));
        std::vector<std::string> played;
        for (int i = 0; i < 24; ++i) {
            f->PlaySFX(0);
            const AudioClip* clip = f->audioSource->clip.get();
            // Sound 0 is asked for each time, so the middle clip must never be heard: the result
            // is either the clip asked for or the last one. The names stored here are what the two
            // runs are compared by.
            ASSERT_TRUE(clip == f->clips[0].get() || clip == f->clips[2].get());
            played.push_back(clip == f->clips[0].get() ? "asked" : "last");
        }
        // With an even chance, 24 plays that all go the same way are all but impossible, and the
        // fixed seed keeps the outcome from varying between test runs.
        EXPECT_NE(std::count(played.begin(), played.end(), "last"), 0);
        EXPECT_NE(std::count(played.begin(), played.end(), "asked"), 0);
        runs.push_back(played);
        // Three clips have indices 0 to 2, so 3 is the first one past the end; it is logged,
        // unlike a request on the empty list.
        f->PlaySFX(3);
        EXPECT_TRUE(w.SawLog("no follower sound 3"));
    }
    EXPECT_EQ(runs[0], runs[1]);
}

// With no hero and no other played companion there is nobody to follow:
// her own switched-off companion controller is not one.
TEST(Follower, WithoutAFollowedTransformItIsLoggedOnceAndStands) {
    HeroWorld w;
    GameObject* npc = w.Spawn("Diroz", {3, 0, 0});
    npc->GetComponent<game::PlayAsNPCController>()->SetEnabled(false);
    auto* f = npc->GetComponent<NPCFollowController>();
    EXPECT_EQ(f->player.get(), nullptr);
    // Switched on with a null player, then stepped five times: one log entry in total shows that
    // the message is not repeated every frame.
    f->SetEnabled(true);
    w.Step(5);
    EXPECT_EQ(w.CountLog("follows nobody"), 1);
    EXPECT_EQ(Chosen(*f), Choice::idle);
    EXPECT_FLOAT_EQ(npc->transform().position().x, 3);
}

// The spawner on the hero: nothing while its flag is clear; with it set,
// the follower two units to his right, following him, a pure follower.
TEST(FollowerSpawner, MakesTheFollowerOnlyWithItsFlag) {
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag ? "flag set" : "flag clear");
        HeroWorld w;
        w.data->steps[187] = flag;
        GameObject* hero = GameObject::Create("hero");
        hero->transform().SetPosition({3, -3.3f, 0});
        // The hero is inactive while the spawner's fields are filled in, so its start-up, once he
        // is activated, finds the index, template and tag already set.
        hero->SetActive(false);
        auto* spawner = hero->AddComponent<NPCSpawnerController>();
        spawner->NPCStepIndex = 187;
        spawner->NPCTemplate = w->assets().Load<Prefab>("prefabs/Diroz");
        spawner->tagName = "NPC";
        hero->SetActive(true);
        w.Step();
        EXPECT_EQ(spawner->canSpawn, flag);
        GameObject* follower = spawner->NPC.get();
        // A fatal check in both directions: a follower exists exactly when the flag is set. The
        // lines after the early continue rely on it when they use the pointer.
        ASSERT_EQ(follower != nullptr, flag);
        if (!flag) {
            EXPECT_EQ(GameObject::Find("Diroz(Clone)"), nullptr);
            continue;
        }
        // The hero stands at x 3, so two units to his right is 5, at his own height.
        EXPECT_EQ(follower->transform().position(), Vector3(5, -3.3f, 0));
        EXPECT_EQ(follower->tag, "NPC");
        auto* follow = follower->GetComponent<NPCFollowController>();
        EXPECT_TRUE(follow->enabled());
        EXPECT_EQ(follow->player.get(), &hero->transform());
        EXPECT_FALSE(follower->GetComponent<game::PlayAsNPCController>()->enabled());
        EXPECT_FALSE(follower->GetComponent<BoxCollider>()->enabled());
        EXPECT_TRUE(follower->GetComponent<Animator>()->GetBool("Idle"));
        EXPECT_FLOAT_EQ(follow->localSacleX, 1) << "the template's scale is her facing-right scale";
    }
}

TEST(FollowerSpawner, AFlagOutsideTheStepFlagsIsLoggedAndMakesNoFollower) {
    HeroWorld w;
    GameObject* hero = GameObject::Create("hero");
    hero->SetActive(false);
    auto* spawner = hero->AddComponent<NPCSpawnerController>();
    // An index with no step flag behind it. The template is valid, so the missing follower comes
    // from the index alone.
    spawner->NPCStepIndex = 200;
    spawner->NPCTemplate = w->assets().Load<Prefab>("prefabs/Diroz");
    hero->SetActive(true);
    w.Step();
    EXPECT_FALSE(spawner->canSpawn);
    EXPECT_EQ(spawner->NPC.get(), nullptr);
    EXPECT_TRUE(w.SawLog("outside the step flags"));
}

// The pieces every story script is made of: its flag, the bracket's
// follower and facing, the waits on a clip and on the follower, and the
// scene-load hand-over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayerController.h"
#include "game/story/common/CutsceneBracket.h"
#include "game/story/common/FadeOutAndLoad.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/common/StoryWaits.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::GameData;
using game::NPCFollowController;
using game::PlayerController;
using testing_support::TestWorld;

namespace {

// Checks the helpers that story scripts share by running them in a test world and reading what
// they leave in GameData, the follower, the event bus and the log. Script is both the owner of a
// flag and the host for routines: Await stores a wait's answer and the time it resumed. StageWorld
// adds a hero, a follower aimed at him and a list of bus events in the order heard; the flag test
// does without it. Several checks come right after the call with no step between, so those effects
// must be immediate.
class Script : public game::PostInteractionEventBase {
public:
    // Stays -1 until the wait resumes, then holds its answer as 0 or 1, so a wait still running
    // can't be mistaken for one that gave up.
    int reached = -1;
    double at = -1;
    Routine Await(game::BoundedWait wait) {
        reached = co_await wait;
        at = Time::timeAsDouble();
    }
};

// A bare stage: the hero, the follow camera and the screen fader, and the
// companion following him two units behind.
struct StageWorld : TestWorld {
    StageWorld() : TestWorld(ShippedContent()) {
        LoadFixtureScene("story-stage");
        Step(2);
        data = GameData::GetInstance();
        hero = FindFirst<PlayerController>();
        GameObject* diroz = Spawn("Diroz", hero->transform().position() - Vector3{4, 0, 0});
        diroz->GetComponent<game::PlayAsNPCController>()->SetEnabled(false);
        diroz->GetComponent<BoxCollider>()->SetEnabled(false);
        follower = diroz->GetComponent<NPCFollowController>();
        // The target is set before the follower is switched on, so she has someone to follow from
        // her first enabled frame.
        follower->player = &hero->transform();
        follower->SetEnabled(true);
        script = GameObject::Create("Story")->AddComponent<Script>();
        // All four events go into one list, which keeps their order relative to each other. The
        // handlers hold a pointer to this world, so it must stay at the same address while events
        // can fire.
        auto note = [this](const char* what) { return [this, what] { heard.push_back(what); }; };
        game::GameEventManager::IsOnCanvasEvent().Subscribe(note("modal on"));
        game::GameEventManager::IsOffCanvasEvent().Subscribe(note("modal off"));
        game::GameEventManager::OnCommonCanvasDisableEvent().Subscribe(note("hud off"));
        game::GameEventManager::OnCommonCanvasEnableEvent().Subscribe(note("hud on"));
    }
    GameData* data = nullptr;
    PlayerController* hero = nullptr;
    NPCFollowController* follower = nullptr;
    Script* script = nullptr;
    std::vector<std::string> heard;
};

TEST(StoryFlags, CopyAndMarkTheScriptsFlagAndRefuseAnIndexOutsideTheFlags) {
    struct Case {
        int index;
        bool set;        // the flag before
        bool copied;     // CopyFlag's answer
        bool written;    // the flag after MarkDone
        bool warns;
    };
    // 199 is the last flag and 200 the first index past the end. For an index outside, CopyFlag
    // answers false, a warning is logged and no flag changes.
    const Case cases[] = {
        {5, false, false, true, false},
        {5, true, true, true, false},
        {199, false, false, true, false},
        {-1, false, false, false, true},
        {200, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        TestWorld w(TestWorld::ShippedContent());
        GameData& data = *GameData::GetInstance();
        // Clears every flag, so the count at the end sees just what this case set or wrote.
        data.steps.assign(data.steps.size(), false);
        if (c.set) data.steps[static_cast<std::size_t>(c.index)] = true;
        auto* script = GameObject::Create("Door Script")->AddComponent<Script>();
        script->stepIndex = c.index;
        EXPECT_EQ(game::CopyFlag(*script), c.copied);
        EXPECT_EQ(script->isActivated, c.copied);
        game::MarkDone(*script);
        // Holds for the outside indices too: the script itself is marked done even when there is
        // no flag to store it in.
        EXPECT_TRUE(script->isActivated);
        const bool inside = c.index >= 0 && c.index < 200;
        // `inside` is tested first, so -1 and 200 never index the vector.
        EXPECT_EQ(inside && data.steps[static_cast<std::size_t>(c.index)], c.written);
        EXPECT_EQ(w.SawLog("Door Script: index " + std::to_string(c.index) + " is outside"), c.warns);
        // Counting the whole vector also catches a write that landed on the wrong flag.
        EXPECT_EQ(std::count(data.steps.begin(), data.steps.end(), true), c.written ? 1 : 0);
    }
}

// The bracket's own order, with the follower parked and the hero turned;
// a quiet end writes the modal flag without telling the bus.
TEST(CutsceneBracket, ParksTheFollowerTurnsTheHeroAndMayEndQuietly) {
    for (bool quiet : {false, true}) {
        SCOPED_TRACE(quiet ? "modal cleared directly" : "modal off by the bus");
        StageWorld w;
        w.hero->FaceRight();
        // The hero moves off to the right, away from a companion placed at lower x, so she has to
        // be moving after half a second. Were she idle already, the parking checks below would
        // prove nothing.
        w.hero->RightMove();
        w.StepSeconds(0.5);
        ASSERT_FALSE(w.follower->idle && !w.follower->walk && !w.follower->run) << "she follows";
        game::CutsceneOptions options;
        options.face = game::HeroFacing::Left;
        options.parkFollower = true;
        options.clearModalDirectly = quiet;
        auto cutscene = game::CutsceneBracket::Begin(options);
        EXPECT_FALSE(w.hero->IsRightFace);
        EXPECT_EQ(cutscene.follower(), w.follower);
        EXPECT_TRUE(w.follower->isOnEvent);
        EXPECT_TRUE(w.follower->idle);
        const Vector3 parked = w.follower->transform().position();
        w.StepSeconds(1);
        // A full second passes with the bracket open; an exact match shows that parking holds over
        // many frames and not just in the one where Begin ran.
        EXPECT_EQ(w.follower->transform().position(), parked);
        cutscene.End();
        EXPECT_FALSE(w.follower->isOnEvent);
        // Both endings clear the flag, so only the list of bus events tells them apart: the quiet
        // one has no "modal off", while "hud on" comes either way.
        EXPECT_FALSE(w.data->isOnCanvas);
        const std::vector<std::string> bus = quiet ? std::vector<std::string>{"modal on", "hud off", "hud on"}
                                                   : std::vector<std::string>{"modal on", "hud off", "modal off",
                                                                              "hud on"};
        EXPECT_EQ(w.heard, bus);
    }
}

TEST(StoryWaits, AClipIsWaitedForToItsEndAndTheFollowerForFiveSecondsAtMost) {
    {
        SCOPED_TRACE("a clip");
        StageWorld w;
        auto* source = GameObject::Create("Lift Sound")->AddComponent<AudioSource>();
        source->clip = w->assets().Load<AudioClip>("audio/sfx-creak");  // 0.4 s
        source->Play();
        w.script->StartRoutine(w.script->Await(game::WaitForClip(source)));
        // The 0.4 s clip is still playing at 0.3 s and over by 0.5 s, so the answer must change
        // between these two checks.
        w.StepSeconds(0.3);
        EXPECT_EQ(w.script->reached, -1);
        w.StepSeconds(0.2);
        EXPECT_EQ(w.script->reached, 1);
    }
    {
        SCOPED_TRACE("a looping clip gives up after its length and a second");
        StageWorld w;
        auto* source = GameObject::Create("Hum")->AddComponent<AudioSource>();
        source->clip = w->assets().Load<AudioClip>("audio/sfx-creak");
        source->loop = true;
        source->Play();
        w.script->StartRoutine(w.script->Await(game::WaitForClip(source)));
        w.StepSeconds(2);
        EXPECT_EQ(w.script->reached, 0);
        // The bound is the 0.4 s clip plus 1 s. `at` is absolute game time, so the two frames of
        // 1/60 s stepped in StageWorld's constructor are added.
        EXPECT_NEAR(w.script->at, 1.4 + 2.0 / 60, 0.05);
    }
    for (bool sheComes : {true, false}) {
        SCOPED_TRACE(sheComes ? "the follower comes" : "the follower is held up");
        StageWorld w;
        // The same flag the bracket raises to park her keeps her from closing the distance, so the
        // wait can only run out.
        if (!sheComes) w.follower->isOnEvent = true;
        const double start = Time::timeAsDouble();
        w.script->StartRoutine(
            w.script->Await(game::WaitForFollower(w.follower, &w.hero->transform(), w.follower->WalkDistance)));
        w.StepSeconds(6);
        EXPECT_EQ(w.script->reached, sheComes ? 1 : 0);
        if (!sheComes) {
            // The start time is subtracted here, so the bare 5 s bound is compared.
            EXPECT_NEAR(w.script->at - start, 5, 0.05);
        }
        EXPECT_EQ(w.SawLog("gave up waiting for the follower"), !sheComes);
    }
}

TEST(FadeAndLoad, WritesTheHandOverSavesWhenAskedAndLoadsOnce) {
    for (bool save : {false, true}) {
        SCOPED_TRACE(save ? "a checkpoint" : "no save");
        StageWorld w;
        // Both values are the opposite of a blank hand-over's effect: the empty respawn point must
        // leave 3 alone, while the given facing must turn false into true.
        w.data->RespawnPoint = 3;
        w.data->FaceRight = false;
        game::HandOver next{"Main Menu", std::nullopt, true, save};
        w.script->StartRoutine(game::FadeAndLoad(*w.script, next, 1));
        // A second moment handing over in the same frame is refused its load.
        if (!save) w.script->StartRoutine(game::FadeAndLoad(*w.script, {"GamaCorrection", std::nullopt, std::nullopt, false}, 1));
        // Each call writes its hand-over at once, before the fade and before its load is accepted
        // or refused. Without a save the second call therefore leaves its own scene name here,
        // though "Main Menu" is what gets loaded.
        EXPECT_EQ(w.data->CurrentSceneName, save ? "Main Menu" : "GamaCorrection");
        EXPECT_EQ(w.data->RespawnPoint, 3) << "left as it was";
        EXPECT_TRUE(w.data->FaceRight);
        // Read before any step, so the save has to be made when the routine starts and not when
        // the scene changes.
        EXPECT_EQ(game::SaveAndLoadSystem::LoadGame().record.has_value(), save);
        w.StepSeconds(0.9);
        EXPECT_EQ(w.ActiveScene(), "story-stage");
        w.StepSeconds(0.2);
        EXPECT_EQ(w.ActiveScene(), "Main Menu");
        // One load is the stage itself and the other is "Main Menu".
        EXPECT_EQ(w.loads().size(), 2u);
        EXPECT_EQ(w.SawLog("another scene load is pending; \"GamaCorrection\" is not loaded"), !save);
    }
}

}  // namespace

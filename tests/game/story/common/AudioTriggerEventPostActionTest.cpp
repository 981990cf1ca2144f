// The sound trigger: plain effects, one-off sounds, chained ambiences, the
// start-of-scene sound and the condition; and the two small scripts beside it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/GameData.h"
#include "game/story/common/AudioTriggerEventPostAction.h"
#include "game/story/common/BreakGlassWindow.h"
#include "game/story/common/ChangeBoundariesPostAction.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::AudioTriggerEventPostAction;
using game::GameData;
using testing_support::TestWorld;

namespace {

// The thud lasts a quarter second.
constexpr double kClip = 0.25;

// A world on the shipped content in which the tests build their own triggers. Both flag lists are
// cleared but keep their shipped length, so an index is in or out of range just as in the game.
// Sounds are counted as audio sources anywhere in the world, which is why each case needs a fresh
// world.
struct SoundWorld : TestWorld {
    SoundWorld() : TestWorld(ShippedContent()) {
        data = GameData::GetInstance();
        data->steps.assign(data->steps.size(), false);
        data->audioActive.assign(data->audioActive.size(), false);
    }
    // A trigger on a fresh object, its fields set before it is created.
    AudioTriggerEventPostAction& Trigger(int stepIndex, const std::function<void(AudioTriggerEventPostAction&)>& set) {
        GameObject* o = GameObject::Create("Sound " + std::to_string(stepIndex));
        // Kept inactive while the fields are filled in, so the script first wakes with its final
        // values, among them whether it plays at the start.
        o->SetActive(false);
        auto* t = o->AddComponent<AudioTriggerEventPostAction>();
        t->stepIndex = stepIndex;
        t->audioClip = world().assets().Load<AudioClip>("audio/sfx-thud");
        // Assigned before the caller's function runs, so a case can replace it; one below sets it
        // to null.
        t->actionTransform = &o->transform();
        set(*t);
        o->SetActive(true);
        return *t;
    }
    static int Sounds() { return static_cast<int>(FindAll<AudioSource>().size()); }
    bool step(int i) const { return data->steps[static_cast<std::size_t>(i)]; }
    bool playing(int i) const { return data->audioActive[static_cast<std::size_t>(i)]; }
    GameData* data = nullptr;
};

TEST(AudioTrigger, EachKindPlaysAndFinishesAsItsFlagsSay) {
    // One row per kind of sound. The counts are of audio sources in the world, taken while the
    // clip plays, after it should have ended, and after a later trigger.
    struct Case {
        const char* name;
        std::function<void(AudioTriggerEventPostAction&)> set;
        // What the zone does: entered, then the hero leaves after `leaveAfter` seconds (< 0 stays).
        double leaveAfter;
        int soundsWhilePlaying;
        int soundsAfterClip;
        bool flagAfterClip;
        int soundsOnSecondEntry;  // entered again after the clip
    };
    // A simple sound leaves its flag clear and can play again. A one-off sets its flag and stays
    // silent afterwards. A looping sound is still there after the clip's length, even when a
    // simple one has been left. A chained link leaves its flag clear too, yet does not start
    // again, because it still counts as playing.
    const std::vector<Case> cases = {
        {"simple, left early", [](auto& t) { t.isSimple = true; }, 0.1, 1, 0, false, 1},
        {"simple, played through", [](auto& t) { t.isSimple = true; }, -1, 1, 0, false, 1},
        {"simple looping, left", [](auto& t) {
             t.isSimple = true;
             t.loop = true;
         }, 0.1, 1, 1, false, 1},
        {"one-off, played through", [](auto&) {}, -1, 1, 0, true, 0},
        {"one-off looping, ended by its moment", [](auto& t) { t.loop = true; }, -1, 1, 1, false, 0},
        {"chained link", [](auto& t) { t.hasNext = true; }, -1, 1, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundWorld w;
        AudioTriggerEventPostAction& t = w.Trigger(20, c.set);
        t.DoAction();
        EXPECT_EQ(SoundWorld::Sounds(), c.soundsWhilePlaying);
        EXPECT_EQ(t.AudioTriggerEvent ? t.AudioTriggerEvent->name : "", "AudioTriggerEvent");
        t.DoAction();  // a second trigger while it plays makes no second sound
        EXPECT_EQ(SoundWorld::Sounds(), c.soundsWhilePlaying);
        if (c.leaveAfter >= 0) {
            // Leaves after 0.1 s, in the middle of the 0.25 s clip.
            w.StepSeconds(c.leaveAfter);
            t.FinishSimple();
        }
        // 0.35 s, so a clip that does not loop has ended by now.
        w.StepSeconds(kClip + 0.1);
        EXPECT_EQ(SoundWorld::Sounds(), c.soundsAfterClip);
        EXPECT_EQ(w.step(20), c.flagAfterClip);
        // Only the chained row keeps its playing mark after the clip has run out; the next link
        // looks for that mark.
        EXPECT_EQ(w.playing(20), t.hasNext);
        // A loop has no end of its own, so the test supplies the story moment that finishes it.
        if (t.loop) t.FinishAndSave();
        w.Step();
        t.DoAction();
        EXPECT_EQ(SoundWorld::Sounds(), c.soundsOnSecondEntry);
    }
}

// A chain A -> B over a save: B takes over only while A plays, marks A played
// through, and is not started twice.
TEST(AudioTrigger, AChainedSoundTakesOverFromThePreviousOneOnlyWhileItPlays) {
    SoundWorld w;
    auto chained = [](AudioTriggerEventPostAction& t) {
        t.hasNext = true;
        t.loop = true;
    };
    AudioTriggerEventPostAction& a = w.Trigger(20, chained);
    // B is a chained loop like A, with 20 named as the sound it waits for.
    AudioTriggerEventPostAction& b = w.Trigger(21, [&](AudioTriggerEventPostAction& t) {
        chained(t);
        t.hasPreviousActiveAudio = true;
        t.previousActiveAudioIndex = 20;
    });
    b.DoAction();
    EXPECT_EQ(SoundWorld::Sounds(), 0) << "B before A plays nothing";

    a.DoAction();
    EXPECT_TRUE(w.playing(20));
    // The saved flags say A plays: a reloaded scene's B still takes over.
    b.DoAction();
    // The handover happens within B's one call: A's playing mark is cleared, A's flag is set and B
    // is marked as playing, with no frame in between.
    EXPECT_FALSE(w.playing(20));
    EXPECT_TRUE(w.step(20));
    EXPECT_TRUE(w.playing(21));
    EXPECT_EQ(SoundWorld::Sounds(), 2) << "A's object plays on until something ends it";
    b.DoAction();
    EXPECT_EQ(SoundWorld::Sounds(), 2);
    a.DoAction();  // A's own flag is set now; it cannot start again over B
    EXPECT_FALSE(w.playing(20));
}

TEST(AudioTrigger, TheStartSoundTheConditionAndAMissingPlace) {
    {
        SCOPED_TRACE("playAtStart");
        SoundWorld w;
        // No action is called: activation alone starts the sound, with a delay that ends between
        // 1.4 and 1.6 s.
        w.Trigger(20, [](auto& t) { t.playAtStart = true; });
        w.StepSeconds(1.4);
        EXPECT_EQ(SoundWorld::Sounds(), 0);
        w.StepSeconds(0.2);
        EXPECT_EQ(SoundWorld::Sounds(), 1);
    }
    {
        SCOPED_TRACE("condition");
        SoundWorld w;
        AudioTriggerEventPostAction& t = w.Trigger(20, [](auto& t) {
            t.HasCondition = true;
            t.ConditionStepIndex = 30;
        });
        // A trigger refused by its condition is not used up: the same one plays as soon as flag 30
        // is set.
        t.DoAction();
        EXPECT_EQ(SoundWorld::Sounds(), 0);
        w.data->steps[30] = true;
        t.DoAction();
        EXPECT_EQ(SoundWorld::Sounds(), 1);
    }
    {
        SCOPED_TRACE("no action position, and a flag outside the flags");
        SoundWorld w;
        // Two separate troubles in one trigger: no place to play at, and 250, which lies beyond
        // the flag list. Both end in a log message and no sound, and the missing place is reported
        // once for two calls.
        AudioTriggerEventPostAction& t = w.Trigger(250, [](auto& t) { t.actionTransform = nullptr; });
        t.DoAction();
        t.DoAction();
        EXPECT_EQ(SoundWorld::Sounds(), 0);
        EXPECT_EQ(w.CountLog("without an action position"), 1);
        EXPECT_TRUE(w.SawLog("index 250 is outside"));
    }
}

TEST(ChangeBoundaries, TheBoundaryMovesOnlyWhenTheSceneIsEnteredAtItsRespawnPoint) {
    // One value on each side of the required 1, so neither a smaller nor a larger respawn point
    // moves the boundary.
    for (int respawn : {0, 1, 2}) {
        SCOPED_TRACE(respawn);
        SoundWorld w;
        // Set before the script wakes, like the script's own fields.
        w.data->RespawnPoint = respawn;
        GameObject* boundary = GameObject::Create("Camera Right End");
        boundary->transform().SetPosition({10, 0, 0});
        GameObject* o = GameObject::Create("Boundary Change");
        o->SetActive(false);
        auto* change = o->AddComponent<game::ChangeBoundariesPostAction>();
        change->currentBoundary = &boundary->transform();
        change->newBoundary = {25, 1, 0};
        change->requiredRespawnPoint = 1;
        o->SetActive(true);
        change->DoAction();
        EXPECT_EQ(boundary->transform().position().x, respawn == 1 ? 25 : 10);
    }
}

TEST(BreakGlassWindow, TheBrokenGlassShowsWhenItsFlagIsSetAndTheWindowNeverSetsIt) {
    for (bool broken : {false, true}) {
        SCOPED_TRACE(broken);
        SoundWorld w;
        // The flag is in place before the window wakes, because the glass is checked right after
        // activation and before any action.
        w.data->steps[15] = broken;
        GameObject* glass = GameObject::Create("Broken Glass");
        // Starts hidden, so glass that shows later was shown by the window.
        glass->SetActive(false);
        GameObject* o = GameObject::Create("Window");
        o->SetActive(false);
        auto* window = o->AddComponent<game::BreakGlassWindow>();
        window->stepIndex = 15;
        window->brokenGlass = glass;
        o->SetActive(true);
        EXPECT_EQ(glass->activeSelf(), broken);
        EXPECT_EQ(window->isActivated, broken);
        // Shows the glass in both cases but leaves flag 15 as it was, so a break made this way is
        // not recorded there.
        window->DoAction();
        EXPECT_TRUE(glass->activeSelf());
        EXPECT_EQ(w.step(15), broken);
    }
}

}  // namespace

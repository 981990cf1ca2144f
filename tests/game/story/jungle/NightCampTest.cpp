// The night camp: the hand-over to the cutscene chain, the chain's stages
// on the fixed clock, its fades and signals, and the load of the next scene.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/TimelineAsset.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayerController.h"
#include "game/story/jungle/JungleCutSceneController.h"
#include "game/story/jungle/JungleCutScenesBeginPostAction.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::DialogueInteractionController;
using game::JungleCutSceneController;

namespace {

// The shipped night camp from a new game, with its chain found.
struct CampWorld : testing_support::TestWorld {
    // The game state is set before the load and on purpose unlike the chain's end: facing left at
    // spawn 3, where the chain must leave facing right at spawn 0. The end checks therefore cannot
    // pass on leftover values. The chain is hidden until the hand-over, so the lookup has to
    // include inactive objects, and the hero is taken from the hand-over script's own reference.
    explicit CampWorld(double frameTime = 1.0 / 60) : TestWorld(ShippedContent(frameTime)) {
        data = game::GameData::GetInstance();
        data->ResetGameData();
        data->FaceRight = false;
        data->RespawnPoint = 3;
        LoadScene("Jungle-Cutscenes");
        chain = FindAllIncludingInactive<JungleCutSceneController>().front();
        begin = FindAllIncludingInactive<game::JungleCutScenesBeginPostAction>().front();
        hero = begin->zedid.get();
    }
    // Every shown dialogue goes on a line each `beat` seconds.
    void StepTalking(double seconds, double beat = 0.4) {
        const double end = Time::timeAsDouble() + seconds;
        // The loop also ends when the scene changes, because the chain and its dialogues belong to
        // the night camp and must not be used after it.
        while (Time::timeAsDouble() < end && ActiveScene() == "Jungle-Cutscenes") {
            for (DialogueInteractionController* talk : {chain->dialogue.get(), chain->dialogue2.get(),
                                                        chain->dialogue3.get(), chain->dialogue4.get()})
                if (talk && talk->gameObject().activeInHierarchy() && Time::timeAsDouble() >= nextBeat_)
                    talk->OnContinueDialogue();
            // The beat moves on after the loop over the dialogues, so each one shown in this frame
            // gets the same signal. It moves on with no dialogue shown too, so a new dialogue may
            // wait up to one beat for its first.
            if (Time::timeAsDouble() >= nextBeat_) nextBeat_ = Time::timeAsDouble() + beat;
            Step();
        }
    }
    // A null reference counts as not shown, and so does an object whose parent is hidden, since
    // the whole hierarchy is asked.
    static bool Shown(const Component* c) { return c && c->gameObject().activeInHierarchy(); }
    static bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }
    // Jumps straight into a stage of the chain.
    void StartAt(int stage) {
        // Activation comes first, so a counter value set while the object wakes cannot replace the
        // requested stage. Tests that use this first step 3.1 s, past the hand-over, which would
        // otherwise still be running.
        chain->gameObject().SetActive(true);
        chain->cutSceneCounter = stage;
    }
    game::GameData* data = nullptr;
    JungleCutSceneController* chain = nullptr;
    game::JungleCutScenesBeginPostAction* begin = nullptr;
    game::PlayerController* hero = nullptr;
    // Kept between calls, so that the beat also holds for callers that step a single frame at a
    // time.
    double nextBeat_ = 0;
};

TEST(NightCampBegin, TheHeroStopsTheHudGoesAndAfterTheFadeTheChainTakesOver) {
    CampWorld w;
    // Taken before the hand-over, because afterwards another camera is the main one and this one
    // could no longer be found that way.
    Camera* sceneCamera = Camera::Main();
    ASSERT_NE(sceneCamera, nullptr);
    w.Step();  // the scene's start call starts the hand-over
    EXPECT_FALSE(w.hero->enabled());
    EXPECT_TRUE(w.data->isOnCanvas);
    // The swap comes at about 3 s. This check falls just before it and the next, 0.2 s later, just
    // after it.
    w.StepSeconds(2.9);
    EXPECT_TRUE(w.Shown(w.hero)) << "the swap waits for the fade";
    EXPECT_FALSE(w.Shown(w.chain));
    w.StepSeconds(0.2);
    EXPECT_FALSE(w.Shown(w.hero));
    EXPECT_FALSE(sceneCamera->gameObject().activeSelf());
    EXPECT_TRUE(w.Shown(w.begin->cutSceneBeginCamera.get()));
    EXPECT_FALSE(w.data->isOnCanvas) << "cleared for the scripted walk";
    EXPECT_TRUE(w.Shown(w.chain));
}

// Each stage at the moment it starts, and the end, at three frame rates and
// with one long frame: the same objects, the same end.
TEST(NightCampChain, PlaysEveryStageInOrderAndLoadsTheNextSceneFacingRightAtSpawnZero) {
    struct Rate {
        double frame;
        bool hitch;
    };
    // The frame lengths run from 50 ms to about 7 ms, and the middle rate also gets one long
    // frame, so a stage that depends on the number of frames instead of time would show up.
    for (const Rate rate : {Rate{1.0 / 20, false}, Rate{1.0 / 60, true}, Rate{1.0 / 144, false}}) {
        SCOPED_TRACE(rate.frame);
        CampWorld w(rate.frame);
        JungleCutSceneController* c = w.chain;
        std::vector<int> seen;
        std::map<int, double> entered;
        std::map<int, std::vector<bool>> look;  // what shows when a stage starts
        bool hitched = false;
        // The cap of 240 s turns a chain that hangs into a failed comparison of the stages instead
        // of an endless loop.
        while (w->time().time < 240 && w.ActiveScene() == "Jungle-Cutscenes") {
            // A value is noted only when it differs from the last, which gives the order of the
            // stages and the time each was first seen. The value 3 is not expected: the chain goes
            // from 2 straight to 4.
            if (seen.empty() || seen.back() != c->cutSceneCounter) {
                seen.push_back(c->cutSceneCounter);
                entered[c->cutSceneCounter] = Time::timeAsDouble();
            }
            if (c->cutSceneCounter == 6 && !hitched && rate.hitch) {
                hitched = true;
                // At 60 frames a second this one step is as long as six. It falls into the stage
                // whose timeline sends signals, and none of them may be lost or run twice.
                w->Step(0.1);
            }
            if (look.count(c->cutSceneCounter) == 0 && c->cutSceneCounter >= 0) {
                // The extra frame lets the stage set up its objects before they are looked at. The
                // look is filed under the counter's value after that frame, and only the first
                // look at a stage is kept.
                w.Step();
                look[c->cutSceneCounter] = {w.Shown(c->camera2.get()), w.Shown(c->zedid2.get()),
                                            w.Shown(c->zedid3.get()), w.Shown(c->camera3.get()),
                                            w.Shown(c->zedidCutscene4.get()), w.Shown(c->camera4.get()),
                                            w.Shown(c->zedid5.get()), w.Shown(c->campfire.get()),
                                            w.Shown(c->sleepingBag.get()), w.Shown(c->sleepingBagDiroz.get()),
                                            w.Shown(c->zedidSleep.get())};
            }
            w.StepTalking(w.frameTime());
        }
        // 11 is the last value seen: the frame that reads it loads the next scene.
        EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}));
        ASSERT_EQ(w.loads().back(), "Diroz Jungle");
        EXPECT_EQ(w.data->CurrentSceneName, "Diroz Jungle");
        EXPECT_TRUE(w.data->FaceRight);
        EXPECT_EQ(w.data->RespawnPoint, 0);
        // Each stage-end fade holds its waiting value for its 1.5 s.
        for (int waiting : {1, 4, 7, 10}) EXPECT_NEAR(entered[waiting + 1] - entered[waiting], 1.5, 1.01 * rate.frame) << waiting;
        using L = std::vector<bool>;
        //                 cam2   zed2   zed3   cam3   zed4   cam4   zed5   fire   bag    bagD   sleep
        EXPECT_EQ(look[2], (L{true, true, false, false, false, false, false, false, false, false, false}));
        // Later rows also prove that earlier objects are gone: at 5 the second camera and figure
        // have made way for the third pair, and at 9 none of the listed cameras is shown, just the
        // four things of the camp.
        EXPECT_EQ(look[5], (L{false, false, true, true, false, false, false, false, false, false, false}));
        EXPECT_EQ(look[6], (L{false, false, false, false, true, true, false, false, false, false, false}));
        EXPECT_EQ(look[8], (L{false, false, false, false, false, false, true, false, false, false, false}));
        EXPECT_EQ(look[9], (L{false, false, false, false, false, false, false, true, true, true, true}));
        EXPECT_FALSE(w.uncaughtErrors().size());
    }
}

TEST(NightCampChain, TheFirstWalkEndsAtItsMarkAndDirozWalksOffOnTheLastLine) {
    CampWorld w;
    JungleCutSceneController* c = w.chain;
    ASSERT_TRUE(w.RunUntil([&] { return c->cutSceneCounter == 1; }, 30));
    // The last frame of the walk may carry him past the mark, so he need only have reached it, not
    // stand on it.
    EXPECT_GE(c->zedid->transform().position().x, c->walkTo->position().x);
    EXPECT_FALSE(c->zedid->enabled());
    EXPECT_FALSE(w.Shown(c->zedid.get()));

    ASSERT_TRUE(w.RunUntil([&] { return c->dialogueStarted; }, 10));
    GameObject& diroz = c->diroz->gameObject();
    const float facing = diroz.transform().localScale().x;
    const float x0 = diroz.transform().position().x;
    // At one line each 0.4 s this gets through a line or two, which is too few to reach the last.
    w.StepTalking(0.5);
    EXPECT_FALSE(c->moveDiroz) << "she waits for the last line";
    EXPECT_EQ(diroz.transform().position().x, x0);
    // Single frames make the loop stop as soon as she sets off; a longer step would let her walk
    // before the measurement begins. The limit of 2000 frames is about 33 s.
    for (int i = 0; i < 2000 && !c->moveDiroz; ++i) w.StepTalking(w.frameTime());
    ASSERT_TRUE(c->moveDiroz);
    EXPECT_EQ(c->dialogue->currentIndex + 1, static_cast<int>(c->dialogue->lines.size()));
    w.StepSeconds(1);
    EXPECT_EQ(diroz.transform().localScale().x, -facing) << "she turns once";
    // One second of walking covers 1.5 units. The tolerance of 0.1 is worth about four frames at
    // that speed.
    EXPECT_NEAR(diroz.transform().position().x - x0, 1.5, 0.1);
    ASSERT_TRUE(w.RunUntil([&] { return !diroz.activeSelf(); }, 10));
    // Unlike the hero's first walk, hers ends exactly on the mark, so plain equality holds.
    EXPECT_EQ(diroz.transform().position().x, c->walkTo2->position().x);
    EXPECT_FALSE(c->moveDiroz);
}

// A Next that comes while a fade runs does not add a step of its own.
TEST(NightCampChain, ANextDuringAFadeIsIgnoredAndTheFadeSetsItsOwnStage) {
    struct Case {
        const char* what;
        int stage;  // where the chain stands when the stray signal comes
    };
    for (const Case k : {Case{"during a stage-end fade", 1}, Case{"during a Next's own fade", 5}}) {
        SCOPED_TRACE(k.what);
        CampWorld w;
        w.StepSeconds(3.1);
        JungleCutSceneController* c = w.chain;
        c->cutSceneCounter = k.stage;
        if (k.stage == 1) {
            // The stage-end fade the first walk ends with.
            c->cutSceneCounter = 0;
            // Writing 1 into the counter would not start a fade. Standing the hero on his mark at
            // stage 0 ends the walk by the chain's own logic, and one frame later the real fade is
            // running.
            c->zedid->transform().SetPosition(c->walkTo->position());
            w.Step();
            ASSERT_EQ(c->cutSceneCounter, 1);
        } else {
            c->Next();
        }
        w.StepSeconds(0.5);
        // Both forms of the stray signal are sent, one with a shorter fade. If that one were
        // obeyed, the stage would change after 0.2 s and the running fade could then add a second
        // step.
        c->Next(0.2f);
        c->Next();
        // At 1.6 s a fade of 1.5 s is over, while one restarted by the stray signals at 0.5 s
        // would last until 2.0 s and still show the old stage.
        w.StepSeconds(1.1);  // the fade's own 1.5 s, not a restarted one
        EXPECT_EQ(c->cutSceneCounter, k.stage + 1);
        w.StepSeconds(2);
        EXPECT_EQ(c->cutSceneCounter, k.stage + 1) << "no second step";
        // This call steps the counter at once, with no frame between the call and the check. It
        // also shows that signals count again once the fade is over.
        c->NextWithoutFade();
        EXPECT_EQ(c->cutSceneCounter, k.stage + 2);
    }
}

TEST(NightCampChain, TheTiredStageFadesTheMusicPlacesDirozAndTurnsHerAtLineThreeAndTheLast) {
    CampWorld w;
    w.StepSeconds(3.1);
    JungleCutSceneController* c = w.chain;
    AudioSource* music = c->musicLoop.get();
    const float volume = music->volume;
    w.StartAt(6);
    w.Step();
    EXPECT_EQ(c->diroz4.get(), c->dirozCutScene4.get());
    EXPECT_TRUE(c->playable4->enabled());
    EXPECT_FALSE(c->diroz->enabled()) << "the follower component is off";
    w.StepSeconds(1);
    // The fade speed is volume lost per second, so one second takes off exactly that much. The
    // tolerance covers the extra frame stepped before the wait.
    EXPECT_NEAR(music->volume, volume - c->musicLoopVolumeFadeSpeed * 1.0f, 0.02f);
    ASSERT_TRUE(w.RunUntil([&] { return c->dialogue2Started; }, 5)) << "the timeline's signal";
    ASSERT_TRUE(w.RunUntil([&] { return !c->playable4->enabled(); }, 5)) << "MakeZedidTired";
    GameObject& diroz = *c->diroz4;
    EXPECT_EQ(diroz.transform().position().x, c->dirozPos->position().x);
    DialogueInteractionController* talk = c->dialogue2.get();
    // She has to face right at the start, or the turn at line three could not be told from her
    // first pose.
    ASSERT_TRUE(diroz.transform().localScale().x > 0);
    std::vector<bool> facesRight;
    const int lines = static_cast<int>(talk->lines.size());
    for (int line = 1; line <= lines; ++line) {
        // The index is written by hand, so the turns are tested against each line without playing
        // the dialogue. Entry i of the result belongs to currentIndex i + 1.
        talk->currentIndex = line;
        w.Step();
        facesRight.push_back(diroz.transform().localScale().x > 0);
    }
    // With six lines, for example, indices 1 and 2 face right, 3 and 4 face left, and 5 and 6 face
    // right again, because 5 + 1 reaches the line count. The entries then read right, right, left,
    // left, right, right.
    std::vector<bool> expected(static_cast<std::size_t>(lines), false);
    expected[0] = expected[1] = true;             // before line 3
    expected[static_cast<std::size_t>(lines - 2)] = true;  // turned back at currentIndex + 1 = lines
    for (std::size_t i = static_cast<std::size_t>(lines - 2); i < expected.size(); ++i) expected[i] = true;
    EXPECT_EQ(facesRight, expected);
}

TEST(NightCampChain, TheCampShowsTheBagsThenTheLastDialogueAfterThreeSecondsAndItsCueOnce) {
    CampWorld w;
    w.StepSeconds(3.1);
    JungleCutSceneController* c = w.chain;
    w.StartAt(9);
    const double start = Time::timeAsDouble();
    w.Step();
    EXPECT_TRUE(w.Shown(c->campfire.get()) && w.Shown(c->sleepingBag.get()) && w.Shown(c->sleepingBagDiroz.get()));
    EXPECT_TRUE(w.Shown(c->dirozSleepPos.get()) && w.Shown(c->zedidSleep.get()));
    ASSERT_TRUE(w.RunUntil([&] { return w.Shown(c->dialogue4.get()); }, 5));
    // The time was taken before the stage's first frame, so up to one and a half frames of
    // difference are allowed.
    EXPECT_NEAR(Time::timeAsDouble() - start, 3, w.frameTime() * 1.5);
    EXPECT_EQ(Camera::Main()->transform().position().x, c->lastCamera->position().x);

    DialogueInteractionController* talk = c->dialogue4.get();
    // The cue belongs to index 18, so the dialogue needs at least 19 lines for it ever to be
    // reached.
    ASSERT_GE(talk->lines.size(), 19u);
    AudioSource* cue = c->dialogueLineMusic.get();
    talk->currentIndex = 17;
    w.Step();
    EXPECT_FALSE(cue->isPlaying());
    talk->currentIndex = 18;
    w.Step();
    EXPECT_TRUE(cue->isPlaying());
    // The cue is stopped by hand while the index stays at 18. Five more frames would start it
    // again if the chain checked the line alone and did not remember having played it.
    cue->Stop();
    w.Step(5);
    EXPECT_FALSE(cue->isPlaying()) << "played once";
}

// Each stage that waits for a timeline's signal would wait for ever
// without it: the shipped timelines carry them, on the chain's object.
TEST(NightCampContent, EveryTimelineTheChainEnablesCarriesItsStagesSignal) {
    CampWorld w;
    JungleCutSceneController* c = w.chain;
    struct Need {
        const char* field;
        TimelinePlayer* player;
        std::vector<std::string> methods;  // any one of them ends the stage
    };
    // Two of the timelines end their stage by opening a dialogue, the other two by stepping the
    // chain, with or without a fade.
    const std::vector<Need> needs = {
        {"playable2", c->playable2.get(), {"PlayDialogue"}},
        {"playable3", c->playable3.get(), {"Next", "NextWithoutFade"}},
        {"playable4", c->playable4.get(), {"PlayDialogue2"}},
        {"playable5", c->playable5.get(), {"Next", "NextWithoutFade"}},
    };
    for (const Need& need : needs) {
        SCOPED_TRACE(need.field);
        ASSERT_NE(need.player, nullptr);
        const TimelineAsset* timeline = need.player->timeline.get();
        ASSERT_NE(timeline, nullptr);
        bool found = false;
        for (const TimelineTrack& track : timeline->tracks) {
            // A cue counts only on a signal track that is bound, by the track's name, to the
            // chain's own object. The right method name on a track bound elsewhere would never
            // reach the chain.
            if (track.kind != TimelineTrackKind::Signal) continue;
            bool onChain = false;
            for (const TimelineBinding& b : need.player->bindings)
                if (b.track == track.name && b.target.get() == &c->gameObject()) onChain = true;
            for (const TimelineCue& cue : track.cues)
                for (const std::string& m : need.methods)
                    if (onChain && cue.name == m) found = true;
        }
        EXPECT_TRUE(found);
    }
    const DialogueInteractionController* talks[] = {c->dialogue.get(), c->dialogue2.get(), c->dialogue3.get(),
                                                    c->dialogue4.get()};
    for (const DialogueInteractionController* talk : talks) {
        ASSERT_NE(talk, nullptr);
        // Either setting would tie a dialogue to a step flag, and the camp would then play
        // differently depending on the save.
        EXPECT_FALSE(talk->useStepIndex || talk->saveStepIndex) << "the camp reads and sets no flag";
    }
}

}  // namespace

/*
 * Plays a timeline from a fixture scene and checks when its cues act on a door, a speaker, an
 * animator and a receiver. Calls and state hooks write lines to a log shared through a global
 * pointer, and tests read that log through Calls or Count. Time is advanced in small fixed steps
 * or in long frames, to show that cues fire once and in order either way. Stopping, by disabling,
 * reaching the end or unloading the scene, must put switched objects back as they were.
 */
#include <gtest/gtest.h>

#include "engine/anim/TimelinePlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/engine/anim/AnimTestTypes.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using anim_test::WithoutFrames;
using testing_support::TestWorld;
using Notes = std::vector<std::string>;

namespace {

class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the scene loads, because the timeline starts playing when it is enabled and
        // notes may come from then on.
        anim_test::g_log = &log;
        anim_test::RegisterTestTypes(world.world());
        world.LoadFixtureScene("anim-timeline");
        player = GameObject::Find("Director")->GetComponent<TimelinePlayer>();
        for (GameObject* o : world->ObjectOrder())
            if (o->name == "Door") door = o;
        speaker = GameObject::Find("Speaker")->GetComponent<AudioSource>();
    }
    // Runs before the fixture's members are destroyed, so the pointer is already null when the
    // world goes down.
    void TearDown() override { anim_test::g_log = nullptr; }
    // Run until `seconds` of timeline time on the 1/60 s clock.
    void At(double seconds) {
        while (player->state() == TimelineState::Playing && player->time() + 1e-6 < seconds) world.Step();
    }
    // What the receiver was called with, without the hero's state hooks.
    Notes Calls() const {
        Notes out;
        for (const std::string& l : WithoutFrames(log))
            if (!l.starts_with("enter ") && !l.starts_with("exit ")) out.push_back(l);
        return out;
    }
    // Matches whole lines and keeps the enter and exit notes that Calls drops, so state changes
    // are counted here.
    int Count(const std::string& note) const {
        int n = 0;
        for (const std::string& l : WithoutFrames(log)) n += l == note;
        return n;
    }

    Notes log;
    TestWorld world;
    TimelinePlayer* player = nullptr;
    GameObject* door = nullptr;
    AudioSource* speaker = nullptr;
};

TEST_F(TimelineTest, PlaysOnEnableAndRunsItsTracksOnTheFixedClock) {
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(player->state(), TimelineState::Playing);
    // The helper steps until the player's time reaches the given second. Its 1e-6 margin keeps
    // rounding in the summed 1/60 s steps from costing an extra frame, and it returns early if the
    // player stops.
    At(0.4);
    EXPECT_FALSE(door->activeSelf());
    At(0.6);
    EXPECT_TRUE(door->activeSelf());
    EXPECT_FALSE(speaker->isPlaying());
    At(0.8);
    EXPECT_TRUE(speaker->isPlaying());
    EXPECT_EQ(speaker->clip->name(), "click");
    At(1.1);
    EXPECT_FALSE(door->activeSelf());
    EXPECT_EQ(Calls(), Notes{"Ping"});
    At(1.3);
    world.Step();  // the animator plays the state in its next step
    EXPECT_EQ(Count("enter Walk"), 1);
    At(1.6);
    EXPECT_EQ(Count("Amount 2.50"), 1);
    At(2.2);
    EXPECT_TRUE(door->activeSelf());

    // Disabling stops it and puts the door back as it was before the play.
    player->SetEnabled(false);
    EXPECT_EQ(player->state(), TimelineState::Stopped);
    EXPECT_EQ(player->time(), 0);
    EXPECT_FALSE(door->activeSelf());
    world.StepSeconds(1);
    // This cue comes later in the timeline, so a second of stepping after the stop must not fire
    // it.
    EXPECT_EQ(Count("Count 7"), 0);
}

TEST_F(TimelineTest, LongFramesFireEachCueOnceInTimeOrderAndTheEndStopsAndRestores) {
    // Twelve frames of 1/3 s make 4 s, enough to run past the end. One such frame can span several
    // cues.
    for (int i = 0; i < 12; ++i) world->Step(1.0 / 3.0);
    EXPECT_EQ(Calls(), (Notes{"Ping", "Amount 2.50", "Count 7"}));
    EXPECT_EQ(Count("enter Walk"), 1);
    EXPECT_EQ(player->state(), TimelineState::Stopped);
    EXPECT_FALSE(door->activeSelf());
}

TEST_F(TimelineTest, EnablingAgainPlaysFromTheStartAndPlayWhilePlayingChangesNothing) {
    At(1.2);
    player->Play();
    // A restart would have put the time back to 0.
    EXPECT_GT(player->time(), 1.1);
    player->SetEnabled(false);
    player->SetEnabled(true);
    // Read before any step, so enabling itself has to rewind.
    EXPECT_EQ(player->time(), 0);
    At(1.2);
    // The cue lies before 1.2 s, so it fires once in the first run and once in the second.
    EXPECT_EQ(Count("Ping"), 2);
}

TEST_F(TimelineTest, AnUnloadingSceneGetsItsObjectsBackBeforeItsTeardownStarts) {
    // An object ahead of the player, switched off by the timeline, when the scene goes.
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->AddComponent<anim_test::LifeNotes>();
    // Places the lamp ahead of the player in the order, so a teardown that went through the
    // objects first would reach the lamp before the player could restore it.
    lamp->transform().SetAsFirstSibling();
    // The binding is swapped while the player is stopped; enabling it again starts a play that
    // uses the new target.
    player->SetEnabled(false);
    player->bindings[0].target = lamp;
    player->SetEnabled(true);
    At(0.2);
    ASSERT_FALSE(lamp->activeSelf());
    // Drops the notes from creating the lamp and switching it off, leaving those of the unload.
    log.clear();
    world.LoadFixtureScene("anim-events");
    Notes lampNotes;
    for (const std::string& l : WithoutFrames(log))
        if (l.starts_with("Lamp ")) lampNotes.push_back(l);
    // The enable is the timeline giving the lamp back; disable and destroy are the teardown.
    // Restoring too late would lose the enable or move it.
    EXPECT_EQ(lampNotes, (Notes{"Lamp enable", "Lamp disable", "Lamp destroy"}));
}

}  // namespace

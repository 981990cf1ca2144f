// Getting up in the janitor room: the fall, the pain of every tap, the
// last effort and the flag that marks him up.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/core/ActionExtensions.h"
#include "game/player/PlayerController.h"
#include "game/story/ending/ZedidGetUpPostAction.h"
#include "game/story/ending/ZedidInjuredGetUpPostAction.h"
#include "game/world/UnlockingMechanicController.h"
#include "tests/game/story/ending/EndingTestWorld.h"

using namespace ending_test;

namespace {

// Drives the fall in the janitor room from arrival to standing up and reads the result from what
// is shown, heard and flagged. Taps come in two ways: raised straight on the marker's click event,
// which skips the aiming, or sent at a screen point, which can win the gold. The worlds that need
// the fall load at the respawn point below, while the last test starts with the flag that skips
// it.
constexpr const char* kScene = "JanitorRoom-TheRoom";
constexpr int kAfterTheSyndicate = 1;

// The world comes first because the initializers after it look their objects up through it. GetUp
// g{w} therefore needs a loaded scene, and its references belong to that load.
struct GetUp {
    EndingWorld& w;
    game::UnlockingMechanicController& marker = w.On<game::UnlockingMechanicController>("Marker");
    game::ZedidGetUpPostAction& pain = w.On<game::ZedidGetUpPostAction>("Get Up Sounds");
    engine::AudioSource& source = w.On<engine::AudioSource>("Get Up Sounds");

    void Tap() { game::ActionExtensions::SafeInvoke(marker.OnClickHappened); }
    // Null stands for silence: a stopped source may still hold its last clip, so the clip alone
    // would prove nothing.
    const engine::AudioClip* Playing() const { return source.isPlaying() ? source.clip.get() : nullptr; }
};

}  // namespace

TEST(JanitorRoomGetUp, HeArrivesFallenWithTheTapGameOpenAndHurt) {
    EndingWorld w(kScene, {.respawnPoint = kAfterTheSyndicate});
    w.StepSeconds(0.5);
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_TRUE(w.Shown("Get Up Starter"));
    EXPECT_TRUE(w.Shown("Get Up Circles"));
    EXPECT_TRUE(w.On<game::PlayerController>("Zedid").IsInjured);
    EXPECT_FALSE(w.Flag(kGotUpFlag));
}

TEST(JanitorRoomGetUp, EveryTapPlaysThePainSoundsInTurnAndOnlyWhileTheScriptIsEnabled) {
    EndingWorld w(kScene, {.respawnPoint = kAfterTheSyndicate});
    w.Step(3);
    GetUp g{w};
    const auto& clips = g.pain.painClips;
    ASSERT_EQ(clips.size(), 3u);
    // With three clips the turn wraps after clip 2, so five taps end on clip 1 and leave clip 2
    // next.
    for (int tap : {0, 1, 2, 0, 1}) {
        g.Tap();
        EXPECT_EQ(g.Playing(), clips[static_cast<std::size_t>(tap)].get()) << "tap for clip " << tap;
    }
    // Clip 1 may still be sounding; without this stop the silence expected below could not be told
    // from it.
    g.source.Stop();
    g.pain.SetEnabled(false);
    g.Tap();
    EXPECT_EQ(g.Playing(), nullptr) << "not heard while disabled";
    g.pain.SetEnabled(true);
    // Five taps were heard and the disabled one did not count, so the turn stands at 5 % 3 = 2.
    g.Tap();
    EXPECT_EQ(g.Playing(), clips[2].get()) << "heard again once enabled, where it left off";
    // A second off and on must not subscribe twice, or one tap would advance two clips and miss
    // clip 0.
    g.pain.SetEnabled(false);
    g.pain.SetEnabled(true);
    g.source.Stop();
    g.Tap();
    EXPECT_EQ(g.Playing(), clips[0].get());
    EXPECT_EQ(g.marker.OnClickHappened.count(), 1u) << "one subscription however often enabled";
}

TEST(JanitorRoomGetUp, WithoutPainSoundsATapIsLoggedOnceAndSilent) {
    EndingWorld w(kScene, {.respawnPoint = kAfterTheSyndicate});
    w.Step(3);
    GetUp g{w};
    g.pain.painClips.clear();
    g.Tap();
    // The second tap shows that the message is not repeated.
    g.Tap();
    EXPECT_EQ(g.Playing(), nullptr);
    EXPECT_EQ(w.CountLog("no pain sounds"), 1);
}

TEST(JanitorRoomGetUp, TheGoldWinsTheLastEffortGetsHimUpAndMarksItAndAFallReplaysFromTheStart) {
    EndingWorld w(kScene, {.respawnPoint = kAfterTheSyndicate});
    ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Get Up Starter"); }, 1));
    w.Step();
    GetUp g{w};
    // The marker starts over the gold: the first tap wins.
    w.TapAt({640, 360});
    w.Step();
    ASSERT_TRUE(g.marker.hitGold);
    EXPECT_EQ(g.Playing(), g.pain.finalTry.get());
    ASSERT_TRUE(w.RunUntil([&] { return w.Flag(kGotUpFlag); }, 3));
    w.Step(2);
    EXPECT_FALSE(w.Shown("Get Up Starter"));
    EXPECT_FALSE(w.data->isOnCanvas);

    // The fall again: the tap game is fresh and its list shows it once more.
    auto& injured = w.On<game::ZedidInjuredGetUpPostAction>("Injured Zedid");
    // No scene load here, so the references in g still point at the live tap game.
    injured.Fall(kGotUpFlag);
    EXPECT_FALSE(g.marker.done);
    EXPECT_FALSE(g.marker.hitGold);
    EXPECT_EQ(g.marker.circleIndex, 0);
    w.StepSeconds(0.5);
    EXPECT_TRUE(w.Shown("Get Up Starter"));
    EXPECT_TRUE(w.data->isOnCanvas);
    injured.GetUp();
    ASSERT_TRUE(w.RunUntil([&] { return !w.Shown("Get Up Starter"); }, 3));
}

TEST(JanitorRoomGetUp, OnceUpTheRoomOpensWithoutTheFallAndHeStillLimps) {
    EndingWorld w(kScene, {.flags = {kGotUpFlag}});
    w.Step(3);
    EXPECT_FALSE(w.Shown("Get Up Starter"));
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.On<game::PlayerController>("Zedid").IsInjured);
}

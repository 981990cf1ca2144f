// The cabins: the corpse and the purple shrine, the pictures, the spotlight,
// the bookshelf with its hidden door and its trap, and what the bolt cutter
// sets off.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/story/cabins/BookShelfKillZedidPostAction.h"
#include "game/story/cabins/BookShelfPuzzlePostAction.h"
#include "game/story/cabins/SpotLightBatteryPostAction.h"
#include "game/world/SpotLightTrigger.h"
#include "tests/game/story/cabins/CabinsTestWorld.h"

using namespace engine;
using namespace cabins_test;
using game::GameData;
using game::InteractionController;

namespace {

// World x positions, one for each spot the tests use. StandAt puts the hero there at y 0 and runs
// three frames, so these values must stay inside the matching zones of the Cabins scene, or
// nothing will fire.
constexpr float kSightX = -10;
constexpr float kShrineX = -6;
constexpr float kCorpseZoneX = -8.6f;
constexpr float kPicturesX = -2.5f;
constexpr float kSpotlightX = 1.5f;
constexpr float kShelfX = 4;
constexpr float kSongX = 9;

// Reads the lamp at this one frame. A working lamp blinks, so a single false does not mean it is
// off; wait for true with RunUntil instead.
bool Lit(CabinsWorld& w) { return w.On<game::SpotLightTrigger>("Spotlight Lamp").IsOn; }

}  // namespace

TEST(Cabins, TheCorpseSeenTheShrineTakenTheCorpseMovesAndThePicturesBleed) {
    CabinsWorld w("Cabins");
    // A visit before anything has happened, so the same spot can be compared once the corpse has
    // moved.
    w.StandAt(kPicturesX);
    EXPECT_TRUE(w.Shown("Three Pictures")) << "before the corpse moves the pictures stay clean";

    w.StandAt(kSightX);
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_TRUE(w.On<AudioSource>("Sting SFX").isPlaying());
    // The sighting holds the canvas state for a moment. By 1.1 s it must have let go and set its
    // flag.
    w.StepSeconds(1.1);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.Flag(kCorpseSeenFlag));

    // The corpse's second zone stays hidden until the shrine is taken, which keeps the hero from
    // setting off the move too early. The same name is looked up again after the pick-up.
    EXPECT_FALSE(w.Shown("Corpse Zone"));
    w.StandAt(kShrineX);
    w.On<InteractionController>("Purple Shrine Pick-Up").Interact();
    w.Step();
    w.Tap("PickUp Confirm");
    // The flag does not come in the same frame as the confirm tap, so the test waits up to 5 s for
    // it before looking at the item and the statue.
    ASSERT_TRUE(w.RunUntil([&] { return w.Flag(kShrineFlag); }, 5));
    EXPECT_TRUE(w.data->HasItem("عبادتگاه بنفش"));
    EXPECT_FALSE(w.Shown("Purple Shrine Statue"));
    EXPECT_TRUE(w.Shown("Corpse Zone"));

    w.StandAt(kCorpseZoneX, false);
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_EQ(w.On<Animator>("Corpse Body").CurrentState().name, "Move");
    // Either form counts: the trigger may still be set, or the animator may already have moved on
    // to the state of that name.
    EXPECT_TRUE(w.hero->anim->GetTrigger("Crouch_Fear") || w.hero->anim->CurrentState().name == "Crouch_Fear");
    w.StepSeconds(2.1);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.Flag(kCorpseMovedFlag));
    EXPECT_FALSE(w.Shown("Corpse Body"));
    EXPECT_FALSE(w.Shown("Corpse Text"));

    w.StandAt(kPicturesX);
    EXPECT_FALSE(w.Shown("Three Pictures"));
    EXPECT_TRUE(w.Shown("Three Bloody Pictures"));

    // Reloaded, the room looks as it was left.
    w.LoadScene("Cabins");
    // One frame lets the restored scene settle before it is looked at. w.hero still points to the
    // player found at construction, so from here on objects are looked up by name.
    w.Step();
    EXPECT_FALSE(w.Shown("Corpse Sighting Zone"));
    EXPECT_FALSE(w.Shown("Purple Shrine Statue"));
    EXPECT_FALSE(w.Shown("Purple Shrine Pick-Up"));
    EXPECT_FALSE(w.Shown("Corpse Body"));
    EXPECT_FALSE(w.Shown("Corpse Zone"));
    EXPECT_FALSE(w.Shown("Three Pictures"));
    EXPECT_TRUE(w.Shown("Three Bloody Pictures"));
}

TEST(Cabins, TheBatteryMakesTheSpotlightASwitchThatToggles) {
    CabinsWorld w("Cabins");
    auto& spot = w.On<InteractionController>("Spotlight");
    // Calls the script directly, so the test needs neither a battery in the inventory nor the hero
    // at the lamp.
    w.On<game::SpotLightBatteryPostAction>("Battery In The Spotlight").DoAction();
    EXPECT_TRUE(w.Flag(kBatteryFlag));
    // The same interaction object changes its role: it stops asking for an item and runs the
    // switch instead, while its step index becomes the battery's flag.
    EXPECT_FALSE(spot.hasCondition);
    EXPECT_TRUE(spot.hasPostAction);
    EXPECT_EQ(spot.postAction.get(), w.Object("Spotlight Switch").GetComponent<game::PostInteractionEventBase>());
    EXPECT_EQ(spot.stepIndex, kBatteryFlag);
    EXPECT_TRUE(spot.info.empty());

    // Waiting for a lit frame gives the toggle below a known start: the next Interact must turn
    // the lamp off.
    ASSERT_TRUE(w.RunUntil([&] { return Lit(w); }, 5));
    w.StandAt(kSpotlightX);
    spot.Interact();
    EXPECT_FALSE(Lit(w));
    w.StepSeconds(4);
    EXPECT_FALSE(Lit(w)) << "switched off, it no longer blinks";
    spot.Interact();
    EXPECT_TRUE(w.RunUntil([&] { return Lit(w); }, 2)) << "switched on, it blinks again";

    // Restored, the spotlight is a switch from the start.
    w.LoadScene("Cabins");
    w.Step();
    EXPECT_TRUE(w.On<InteractionController>("Spotlight").hasPostAction);
    EXPECT_FALSE(w.On<InteractionController>("Spotlight").hasCondition);
}

TEST(Cabins, TheHiddenDoorOpensOnlyOnceTheRightOrderIsGiven) {
    CabinsWorld w("Cabins");
    auto& door = w.On<game::BookShelfPuzzlePostAction>("Bookshelf Opens");
    // The riddle's flag is still unset here. The 4 s wait is longer than the roughly 2 s a real
    // opening takes, so a door that was merely late would have shown by now.
    door.DoAction();
    w.StepSeconds(4);
    EXPECT_FALSE(w.Shown("Hidden Door")) << "the shelf stays shut before its riddle is solved";
    EXPECT_FALSE(w.On<Animator>("Bookshelf Body").GetBool("Move"));

    w.StandAt(kShelfX);
    w.On<InteractionController>("Bookshelf Riddle").Interact();
    w.Step();
    ASSERT_TRUE(w.Shown("Bookshelf"));
    // Three books in order and then the candle, which also ends the wrong order in the trap test.
    // The step after each tap gives it a frame of its own.
    for (const char* book : {"Book B", "Book D", "Book A", "Candle"}) {
        w.Tap(book);
        w.Step();
    }
    // The flag comes first and the door follows. Counted from the flag, the door is still hidden
    // at 1.9 s and shown at 2.1 s, so the delay is about 2 s; the canvas state lasts beyond that
    // and is gone by 3.1 s.
    ASSERT_TRUE(w.RunUntil([&] { return w.Flag(kBookshelfFlag); }, 3));
    EXPECT_TRUE(w.data->isOnCanvas);
    w.StepSeconds(1.9);
    EXPECT_FALSE(w.Shown("Hidden Door"));
    w.StepSeconds(0.2);
    EXPECT_TRUE(w.On<Animator>("Bookshelf Body").GetBool("Move"));
    EXPECT_TRUE(w.Shown("Hidden Door"));
    w.StepSeconds(1);
    EXPECT_FALSE(w.data->isOnCanvas);

    w.LoadScene("Cabins");
    w.Step();
    EXPECT_TRUE(w.Shown("Hidden Door"));
    EXPECT_FALSE(w.Shown("Bookshelf Riddle"));
    // A restored shelf does not replay its slide: it already stands at the aside marker, and its
    // animator is off.
    EXPECT_EQ(w.Object("Bookshelf Body").transform().position(), w.Object("Bookshelf Aside").transform().position());
    EXPECT_FALSE(w.On<Animator>("Bookshelf Body").enabled());
}

TEST(Cabins, TheTrapShootsEveryTimeAndRetryReloadsWithNothingSaved) {
    // One flag is set beforehand so that the check after each reload has some progress that could
    // be lost.
    CabinsWorld w("Cabins", [](GameData& d) { d.steps[kCorpseSeenFlag] = true; });
    // Counts the entries in the data folder by walking from its first entry to the end iterator.
    const auto savedFiles = [&] {
        return std::distance(std::filesystem::directory_iterator(w.dataFolder()), std::filesystem::directory_iterator{});
    };
    const auto before = savedFiles();
    // The second run starts from the reloaded scene, which shows that the first death neither
    // disarms the trap nor leaves the riddle solved.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // A wrong order: the shotgun behind the shelf. The taps wait for the
        // scene's fade-in, which covers the screen.
        w.StepSeconds(2);
        w.StandAt(kShelfX);
        w.On<InteractionController>("Bookshelf Riddle").Interact();
        w.Step();
        w.Tap("Book E");
        w.Step();
        w.Tap("Candle");
        w.Step();
        // Counted from the candle, the shotgun has fired by 3.1 s and the hero is already
        // disabled. The head shot follows by 3.4 s, with the panel still hidden, and the panel is
        // up by 9.4 s.
        w.StepSeconds(2 + 1.1);
        EXPECT_TRUE(w.data->isOnCanvas);
        EXPECT_FALSE(w.hero->enabled());
        EXPECT_TRUE(w.On<Animator>("Shotgun").GetBool("Fire"));
        w.StepSeconds(0.3);
        EXPECT_TRUE(w.hero->anim->GetTrigger("HeadShot") || w.hero->anim->CurrentState().name == "HeadShot");
        EXPECT_FALSE(w.Shown("Bookshelf Game Over Panel"));
        w.StepSeconds(6);
        ASSERT_TRUE(w.Shown("Bookshelf Game Over Panel"));

        // Loads are compared with this count because the list keeps growing from run to run.
        const std::size_t loads = w.loads().size();
        auto& trap = w.On<game::BookShelfKillZedidPostAction>("Bookshelf Trap");
        trap.Retry();
        // The second press must not queue another reload. None has happened after 1.4 s and
        // exactly one after 1.6 s, so the wait is about 1.5 s.
        trap.Retry();
        w.StepSeconds(1.4);
        EXPECT_EQ(w.loads().size(), loads);
        w.StepSeconds(0.2);
        ASSERT_EQ(w.loads().size(), loads + 1) << "one reload however often Retry is pressed";
        EXPECT_EQ(w.ActiveScene(), "Cabins");
        w.Step();
        // The reload replaced the player, so the pointer has to be found again before the next run
        // calls StandAt through it.
        w.hero = FindFirst<game::PlayerController>();
        EXPECT_FALSE(w.Shown("Bookshelf Game Over Panel"));
        EXPECT_TRUE(w.Flag(kCorpseSeenFlag)) << "the game state in memory is kept";
    }
    EXPECT_EQ(savedFiles(), before) << "a retry saves nothing";
}

// Without the bolt cutter the song's zone does nothing and may be tried
// again; with it the girl sings and the paperman reaches the hero after
// `time` seconds at any frame rate.
class CabinsPaperman : public testing::TestWithParam<double> {};

TEST_P(CabinsPaperman, NeedsTheBoltCutterAndArrivesOnTime) {
    // The parameter is the length of one frame in seconds, and the world runs at that fixed step.
    CabinsWorld w("Cabins", {}, GetParam());
    Camera* camera = Camera::Main();
    // Kept because the scare changes the camera's size and must give back exactly this value.
    const float size = camera->orthographicSize;
    w.StandAt(kSongX);
    EXPECT_FALSE(w.Flag(kSongFlag));
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_FALSE(w.Shown("Paperman Body"));

    // The zone asks for the item itself; the bolt cutter's step flag stays unset throughout this
    // test.
    w.data->AddItem(kBoltCutter);
    // The hero is already standing in the zone, so he steps two units away and back to enter it
    // afresh.
    w.StandAt(kSongX - 2);
    w.StandAt(kSongX);
    EXPECT_TRUE(w.Flag(kSongFlag));
    EXPECT_TRUE(w.On<AudioSource>("Girl Song").isPlaying());
    EXPECT_TRUE(w.Shown("Paperman Body"));
    EXPECT_TRUE(w.On<Animator>("Paperman Body").GetBool("Horror"));
    EXPECT_TRUE(w.data->isOnCanvas);

    const double start = Time::timeAsDouble();
    Transform& carrier = w.Object("Paperman").transform();
    ASSERT_TRUE(w.RunUntil([&] { return carrier.position().x >= w.hero->transform().position().x; }, 4));
    // The allowance is two frames plus a millisecond, since arrival can only be seen on a frame
    // boundary: 0.101 s at 20 frames a second, about 0.015 s at 144.
    EXPECT_NEAR(Time::timeAsDouble() - start, 2.0, 2 * GetParam() + 1e-3);
    w.Step();
    EXPECT_EQ(camera->orthographicSize, 1.0f);
    EXPECT_TRUE(w.On<AudioSource>("Scare SFX Extra 1").enabled());
    // The paperman and the close camera are gone by now, but the canvas state outlasts them and
    // ends within the next 3 s.
    w.StepSeconds(1.3);
    EXPECT_FALSE(w.Shown("Paperman"));
    EXPECT_EQ(camera->orthographicSize, size);
    EXPECT_TRUE(w.data->isOnCanvas);
    w.StepSeconds(3);
    EXPECT_FALSE(w.data->isOnCanvas);
}

// Adding 0.5 before the cast rounds to the nearest whole rate, so 1/144 gives "At144" even if the
// division lands just below 144.
INSTANTIATE_TEST_SUITE_P(Cabins, CabinsPaperman, testing::Values(1.0 / 20, 1.0 / 60, 1.0 / 144),
                         [](const auto& info) { return "At" + std::to_string(static_cast<int>(1 / info.param + 0.5)); });

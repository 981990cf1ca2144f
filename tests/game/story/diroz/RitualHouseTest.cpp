// The ritual house: the dead man's matches, the candle ritual's ending and
// its gramophone, and the key that must not leave without the candy.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Light2D.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/player/InteractionController.h"
#include "game/riddles/ritual/GrandfatherRitualRiddle.h"
#include "game/story/diroz/ActivateDeathTrigger.h"
#include "game/story/diroz/CandAndKeyPostAction.h"
#include "game/story/diroz/DirozDeadmanGiveMatchesPostAction.h"
#include "game/story/diroz/GramaphonePostAction.h"
#include "game/story/diroz/RitualPostAction.h"
#include "tests/game/story/diroz/DirozTestWorld.h"

using namespace diroz_test;

namespace {

const std::string kMatches = "کبریت";
const std::string kCandy = "آب‌نبات";
const std::string kKey = "کلید خانه";
// Set by Trap and expected clear after the death, together with the ritual's and the key's flags.
constexpr int kPlaceFlags[] = {100, 104};

struct House : DirozWorld {
    explicit House(const std::function<void(game::GameData&)>& before = {})
        : DirozWorld("Ritual House", 1.0 / 60, before) {
        StepSeconds(1.5);
    }
};

TEST(DirozMatches, TheDeadManGivesThemAfterASecondAndTheGameBackASecondLater) {
    House w;
    auto& script = w.On<game::DirozDeadmanGiveMatchesPostAction>("Dead Man Matches");
    game::GameEventManager::OnIsOnCanvas();
    script.DoAction();
    // 0.9 s is just short of the gift and 0.9 + 0.2 = 1.1 s just past it; one more second makes
    // 2.1 s, past the return of the game at 2 s.
    w.StepSeconds(0.9);
    EXPECT_FALSE(w.Holds(kMatches));
    w.StepSeconds(0.2);
    EXPECT_TRUE(w.Holds(kMatches));
    EXPECT_TRUE(w.data->isOnCanvas);
    w.StepSeconds(1);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.Flag(kMatchesFlag));

    // With the item gone, a second gift would show up in Holds; the 2.5 s that follow are longer
    // than the whole first run.
    w.data->RemoveItem(kMatches);  // burnt on the candles
    script.DoAction();
    w.StepSeconds(2.5);
    EXPECT_FALSE(w.Holds(kMatches)) << "he gives them once";
}

TEST(DirozRitual, TheEndingPlaysItsSoundFadesAndLeavesTheCandy) {
    House w;
    auto& ending = w.On<game::RitualPostAction>("Ritual End");
    const double start = engine::Time::timeAsDouble();
    ending.DoAction();
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_TRUE(w.On<engine::AudioSource>("Ritual End").isPlaying());
    const float sound = w.On<engine::AudioSource>("Ritual End").clip->length();
    ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Candy"); }, 5));
    // The candy appears half a second after the clip's own length, read from the clip so that
    // another sound does not break the test. The 0.05 s of tolerance is three frames at 60 a
    // second.
    EXPECT_NEAR(engine::Time::timeAsDouble() - start, sound + 0.5, 0.05);
    EXPECT_TRUE(w.Flag(kRitualFlag));
    EXPECT_TRUE(w.data->isOnCanvas);
    // The canvas is given back about a second after the candy, not together with it.
    w.StepSeconds(1.05);
    EXPECT_FALSE(w.data->isOnCanvas);
    ending.DoAction();
    w.Step();
    EXPECT_FALSE(w.data->isOnCanvas) << "the ending plays once";
}

TEST(DirozRitual, ALaterVisitFindsEveryCandleLitButTheFirstAndTheThird) {
    House w([](game::GameData& d) {
        d.steps[kMatchesFlag] = true;
        d.steps[kRitualFlag] = true;
    });
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The index counts from 0: flames and lights 0, 2 and 4 are on, 1 and 3 are off.
        const bool lit = i != 1 && i != 3;
        EXPECT_EQ(w.Shown("Candle Flame " + std::to_string(i)), lit);
        EXPECT_EQ(w.On<engine::Light2D>("Candle Light " + std::to_string(i)).enabled(), lit);
    }
    EXPECT_TRUE(w.Shown("Cigarette In Place"));
    EXPECT_TRUE(w.Shown("Glass In Place"));
    EXPECT_FALSE(w.Shown("Ritual End"));
    EXPECT_FALSE(w.Shown("Gramophone")) << "its part is done";
}

TEST(DirozGramophone, PlaysOnlyWhenUsedTheRitualUnfinishedAndTheRitualAllows) {
    struct Case {
        bool used, ritualDone, ritualAllows, plays;
    };
    // The first case meets all three conditions and plays; each of the others breaks just one of
    // them, so a condition that was dropped would fail its own case.
    for (const Case c : {Case{true, false, true, true}, Case{false, false, true, false},
                         Case{true, true, true, false}, Case{true, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.used << c.ritualDone << c.ritualAllows);
        House w([&](game::GameData& d) { d.steps[kMatchesFlag] = c.used; });
        auto& gramophone = w.On<game::GramaphonePostAction>("Gramophone");
        // Brings the Ritual Spot out even in the case without the matches flag, so that its riddle
        // can be looked up and set below.
        gramophone.DoAction();
        w.Step();
        ASSERT_TRUE(w.Shown("Ritual Spot"));
        auto& ritual = w.On<game::GrandfatherRitualRiddle>("Ritual Spot");
        auto& music = w.On<engine::AudioSource>("Gramophone");
        // The music may be playing already from the load or from DoAction; stopped here, it can
        // only be heard again because of the check below.
        music.Stop();
        // Set after the load on purpose: a scene loaded with the ritual done hides the gramophone,
        // and the case is about the check alone.
        w.data->steps[kRitualFlag] = c.ritualDone;
        // Two assignments, not a ternary of literals: GCC 12's Release build reports a false
        // overlap (-Wrestrict) in the string copy of the latter.
        if (c.ritualAllows) {
            ritual.currentOrder.clear();
        } else {
            ritual.currentOrder = "2";
        }
        // Confirms that an empty order allows the music and "2" forbids it, before the result is
        // blamed on the gramophone.
        ASSERT_EQ(ritual.CanPlayGramaphone(), c.ritualAllows);
        gramophone.CheckForGramaphonePostAction();
        EXPECT_EQ(music.isPlaying(), c.plays);
    }
}

// No DoAction here: the matches flag alone, present at the load, has to bring out the ritual and
// start the music.
TEST(DirozGramophone, OnceUsedTheRitualIsOutAtTheStartAndItsLoadAsksForTheMusic) {
    House w([](game::GameData& d) { d.steps[kMatchesFlag] = true; });
    EXPECT_TRUE(w.Shown("Ritual Spot"));
    EXPECT_TRUE(w.On<engine::AudioSource>("Gramophone").isPlaying());
}

// The inventory announces a pick-up before it adds the item: the key's
// pick-up still arms the zone, and a call without the key taken does not.
TEST(DirozKeyTrap, TheKeysPickUpArmsTheZoneThoughAnnouncedBeforeTheKeyIsHeld) {
    House w([](game::GameData& d) { d.steps[kMatchesFlag] = true; });
    // The call without a pick-up: neither the key nor its flag is there, so two frames later the
    // zone must still be hidden.
    w.On<game::ActivateDeathTrigger>("Key Arming").DoAction();
    w.Step(2);
    EXPECT_FALSE(w.Shown("Death Zone"));

    game::BaseItem* key = w.On<game::InteractionController>("House Key").item.get();
    ASSERT_NE(key, nullptr);
    // Raised by hand, so nothing adds the key by itself; the test adds it afterwards to keep the
    // inventory's order of announcing first and adding second.
    game::GameEventManager::OnPickupItemSucceeded(key);
    EXPECT_FALSE(w.Holds(kKey));
    w.data->AddItem(kKey);
    // Still hidden in the same frame although the key is now held: the arming waits for the next
    // step, by which time the item has been added.
    EXPECT_FALSE(w.Shown("Death Zone"));
    w.Step();
    EXPECT_TRUE(w.Shown("Death Zone"));
}

// The key trap, by what Diroz carries into the zone by the door.
struct Trap : House {
    explicit Trap(bool key, bool candy)
        : House([key, candy](game::GameData& d) {
              d.steps[kMatchesFlag] = true;
              // All four flags start set, so that the death has something to clear; the ones still
              // set afterwards would show an incomplete reset.
              for (int f : {kRitualFlag, kKeyTakenFlag, kPlaceFlags[0], kPlaceFlags[1]}) d.steps[static_cast<std::size_t>(f)] = true;
              if (key) d.AddItem(kKey);
              if (candy) d.AddItem(kCandy);
              // A lit candle and a started order differ from a default RitualRiddleStates, which
              // is what the room must be back to after the death.
              d.ritualRiddleStates.candleOn[2] = true;
              d.ritualRiddleStates.currentOrder = "31";
          }) {
        script = &On<game::CandAndKeyPostAction>("Key Trap");
    }
    game::CandAndKeyPostAction* script = nullptr;
};

TEST(DirozKeyTrap, WithoutTheKeyTheZoneDoesNothing) {
    Trap w(false, false);
    EXPECT_FALSE(w.Shown("Death Zone")) << "armed only while the key is held";
    w.script->DoAction();
    // Well beyond the 3.5 s in which the death reaches its second event, so a late start would be
    // seen too.
    w.StepSeconds(6);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_FALSE(w.Shown("Game Over Panel"));
}

TEST(DirozKeyTrap, TheKeyWithoutTheCandyKillsHerOnceAndUndoesTheRoom) {
    Trap w(true, false);
    ASSERT_TRUE(w.Shown("Death Zone")) << "the key taken earlier arms it again";
    auto& scream = w.On<engine::AudioSource>("Diroz Scream");
    auto& sequence = w.On<game::SequentialEventBuilder>("Death Sequence");
    const double start = engine::Time::timeAsDouble();
    // She walks into the zone.
    engine::Vector3 at = w.Object("Death Zone").transform().position();
    // Only the position is changed; the zone itself has to notice her and start the death, which
    // the canvas state reports within a second.
    w.diroz->transform().SetPosition(at);
    ASSERT_TRUE(w.RunUntil([&] { return w.data->isOnCanvas; }, 1));
    EXPECT_TRUE(w.On<engine::AudioSource>("Laugh").isPlaying());
    // Called while the first death is running. A second run would disturb the timing and the
    // single scream checked below.
    w.script->DoAction();  // the zone reports her again: one death

    ASSERT_TRUE(w.RunUntil([&] { return sequence.currentEventId == 2; }, 5));
    // 2 s + 1 s leaves 0.5 s for the sequence's first step, 3.5 s in all, counted from just before
    // she was moved.
    EXPECT_NEAR(engine::Time::timeAsDouble() - start, 3.5, 0.1) << "2 s of laughter, 1 s into the fade, the first step";
    EXPECT_EQ(w.diroz->transform().position().x, w.Object("Death Position").transform().position().x);
    w.Step();
    EXPECT_TRUE(scream.isPlaying());
    // Silenced by hand so that a scream started again in the next half second would be caught.
    scream.Stop();
    w.StepSeconds(0.5);
    EXPECT_FALSE(scream.isPlaying()) << "she screams once";
    EXPECT_FALSE(w.Shown("Game Over Panel"));

    ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Game Over Panel"); }, 5));
    for (int f : {kRitualFlag, kKeyTakenFlag, kPlaceFlags[0], kPlaceFlags[1]}) EXPECT_FALSE(w.Flag(f)) << f;
    EXPECT_TRUE(w.Flag(kMatchesFlag)) << "the matches stay given";
    EXPECT_EQ(w.data->ritualRiddleStates, game::RitualRiddleStates{});
    EXPECT_FALSE(w.Holds(kKey));
    EXPECT_EQ(w.CountLog("Game Over"), 0);
}

TEST(DirozKeyTrap, TheKeyWithTheCandyDisarmsTheZoneForGood) {
    {
        Trap w(true, true);
        w.script->DoAction();
        // Longer than the 3.5 s measured for the death, so a death under way would have taken the
        // canvas by now.
        w.StepSeconds(4);
        EXPECT_FALSE(w.data->isOnCanvas);
        EXPECT_TRUE(w.Flag(kKeySafeFlag));
        EXPECT_TRUE(w.Holds(kKey));
        w.data->RemoveItem(kCandy);  // eaten later: the zone stays disarmed
        w.script->DoAction();
        w.StepSeconds(4);
        EXPECT_FALSE(w.Shown("Game Over Panel"));
    }
    // Key without candy is the deadly pair, so after the reload only the safe flag can be what
    // keeps the zone away. It is set on the live data, and the scene is loaded again to read it.
    Trap again(true, false);  // the flag set at the reload
    again.data->steps[kKeySafeFlag] = true;
    again.LoadScene("Ritual House");
    again.StepSeconds(0.5);
    EXPECT_FALSE(again.Shown("Death Zone"));
    EXPECT_FALSE(again.Shown("Key Trap"));
    EXPECT_FALSE(again.Shown("House Key"));
}

}  // namespace

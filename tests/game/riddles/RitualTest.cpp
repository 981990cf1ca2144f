// The candle ritual and its two places, on the sample room's own wiring.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Light2D.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/player/InventoryController.h"
#include "game/player/PlayerController.h"
#include "game/riddles/ritual/GrandfatherRitualRiddle.h"
#include "game/riddles/ritual/PlaceAndPickUpObjects.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::GameData;
using game::GrandfatherRitualRiddle;
using game::PlaceAndPickUpObjects;
using testing_support::TestWorld;

namespace {

// Drop puts the same string into the item list and into DragItemName, so each constant has to
// match an item's id exactly.
const char* const kCigarette = "سیگار";
const char* const kGlass = "لیوان";

// An empty path serves the tests that don't save. The save test passes one folder to two worlds in
// turn, so the second reads what the first wrote.
TestWorld::Options RoomOptions(const std::filesystem::path& data = {}) {
    TestWorld::Options o = TestWorld::ShippedContent();
    o.dataFolder = data;
    return o;
}

// Building the world doesn't load the room. Enter is a separate call so that a test can change or
// load the game data first and have the scene start from it.
struct RoomWorld : TestWorld {
    explicit RoomWorld(const std::filesystem::path& data = {}) : TestWorld(RoomOptions(data)) {}
    void Enter() {
        LoadScene("RitualRoom");
        Step(3);
    }
    GameData& data() { return *GameData::GetInstance(); }
    GameObject& Object(const std::string& name) {
        if (GameObject* found = FindAnyObject(name)) return *found;
        ADD_FAILURE() << "no object " << name;
        return *GameObject::Create("missing");
    }
    GrandfatherRitualRiddle& Ritual() { return *Object("Ritual Spot").GetComponent<GrandfatherRitualRiddle>(); }
    PlaceAndPickUpObjects& Place(int i) { return *Object("Ritual Place " + std::to_string(i)).GetComponent<PlaceAndPickUpObjects>(); }
    AudioSource& Gramophone() { return *Object("Gramophone").GetComponent<AudioSource>(); }
    // Changes x alone and keeps the hero's height and depth, then runs three frames so the room
    // works with the new position before the next action.
    void PutHeroAt(float x) {
        game::PlayerController& hero = *FindFirst<game::PlayerController>();
        Vector3 p = hero.transform().position();
        p.x = x;
        hero.transform().SetPosition(p);
        Step(3);
    }
    // Each character is one candle's digit, so "31" toggles candle 3 and then candle 1. All the
    // toggles happen before a single frame is stepped; naming a candle a second time turns it
    // back.
    void Candles(const std::string& ids) {
        for (char id : ids) Ritual().ChangeCandle(id - '0');
        Step();
    }
    // An item from the slots let go over a place, with the hero near.
    void Drop(int place, const std::string& item) {
        // The order matters: the item must be owned and named as dragged before the pointer enters
        // the place. Press and release get a frame each so that both are seen, and the dragged
        // name is cleared only after the release frame has used it.
        data().itemIds.push_back(item);
        FindFirst<game::InventoryController>()->DragItemName = item;
        Place(place).OnPointerOverEnter();
        input().FeedPointerDown({5, 5});
        Step();
        input().FeedPointerUp({5, 5});
        Step();
        FindFirst<game::InventoryController>()->DragItemName.clear();
    }
    // The item taken back from a place.
    void TakeBack(int place) {
        // Raises the pick-up event directly instead of tapping, with the item the place holds at
        // that moment, so call it only after a Drop on that place.
        game::GameEventManager::OnPickupItemSucceeded(Place(place).selectedItem.get());
        Step();
    }

};

TEST(GrandfatherRitualRiddle, ThePhases) {
    RoomWorld w;
    w.Enter();
    w.PutHeroAt(6.4f);
    GrandfatherRitualRiddle& r = w.Ritual();
    // Four of the five candles are not enough to start the first phase.
    w.Candles("0123");
    EXPECT_FALSE(r.firstTurnOnCandles);
    EXPECT_EQ(r.currentEventsOrder, "");
    w.Candles("4");
    EXPECT_TRUE(r.firstTurnOnCandles) << "the last candle lit";
    EXPECT_EQ(r.currentEventsOrder, "candlesOn");
    EXPECT_TRUE(w.Object("Candle Flame 4").activeSelf());

    w.Candles("2");  // blown out before the items lie on their places
    EXPECT_FALSE(r.firstTurnOnCandles);
    EXPECT_EQ(r.currentEventsOrder, "");
    EXPECT_FALSE(w.Object("Candle Flame 2").activeSelf());
    w.Candles("2");
    EXPECT_EQ(r.currentEventsOrder, "candlesOn") << "all lit again";

    // The items on the wrong places advance nothing; swapped, they do.
    w.PutHeroAt(8.5f);
    // Both items are down but crosswise, glass on 0 and cigarette on 1.
    w.Drop(0, kGlass);
    w.Drop(1, kCigarette);
    EXPECT_EQ(r.currentEventsOrder, "candlesOn");
    EXPECT_FALSE(r.cigaretteAndGlassPlaced);
    w.TakeBack(0);
    w.TakeBack(1);
    EXPECT_EQ(r.placedItemsId, (std::vector<int>{-1, -1}));
    w.Drop(0, kCigarette);
    w.Drop(1, kGlass);
    // The phases are appended to one string: "candlesOn" followed by "itemsPlaced".
    EXPECT_EQ(r.currentEventsOrder, "candlesOnitemsPlaced");
    EXPECT_TRUE(r.cigaretteAndGlassPlaced);
    EXPECT_TRUE(w.data().steps[177]);
    EXPECT_FALSE(w.data().steps[178]) << "the place flags are refreshed before each placement";
    EXPECT_TRUE(w.data().steps[179]) << "place 0 holds the cigarette";

    // The order phase; a candle out of reach is not tapped.
    w.PutHeroAt(14);
    w.Candles("3");
    EXPECT_EQ(r.currentOrder, "");
    w.PutHeroAt(6.4f);
    // From here blowing a candle out appends its digit, so 3 and then 1 give "31".
    w.Candles("31");
    EXPECT_EQ(r.currentOrder, "31");
    w.Candles("1");
    EXPECT_EQ(r.currentOrder, "3") << "relit: its digit leaves the order";
    // "3" plus "1420" makes "31420". All five digits are in, so every candle is out and the phase
    // closes.
    w.Candles("1420");
    EXPECT_TRUE(r.candlesOff);
    w.Candles("2");
    EXPECT_FALSE(w.Object("Candle Flame 2").activeSelf()) << "no taps once the candles are out";
    EXPECT_EQ(w.data().ritualRiddleStates.currentOrder, "31420") << "written back after the frame";
}

TEST(GrandfatherRitualRiddle, ItemsPlacedBeforeTheCandlesWaitForAPickUpAndAPlaceAgain) {
    RoomWorld w;
    w.Enter();
    w.PutHeroAt(8.5f);
    w.Drop(0, kCigarette);
    w.Drop(1, kGlass);
    GrandfatherRitualRiddle& r = w.Ritual();
    EXPECT_EQ(r.currentEventsOrder, "");
    w.PutHeroAt(6.4f);
    // The right items already lie on the right places, yet lighting the candles adds only
    // "candlesOn"; placement is judged when an item is put down.
    w.Candles("01234");
    EXPECT_EQ(r.currentEventsOrder, "candlesOn");
    EXPECT_TRUE(w.Gramophone().isPlaying());
    w.Candles("3");
    EXPECT_EQ(r.currentOrder, "") << "the order phase is not open";
    // Relights candle 3, since a candle blown out in this phase takes "candlesOn" back.
    w.Candles("3");
    w.PutHeroAt(8.5f);
    // Lifting and replacing one of the two items is enough to have both judged again.
    w.TakeBack(1);
    w.Drop(1, kGlass);
    EXPECT_EQ(r.currentEventsOrder, "candlesOnitemsPlaced");
}

TEST(GrandfatherRitualRiddle, TheGramophoneRule) {
    RoomWorld w;
    w.Enter();
    GrandfatherRitualRiddle& r = w.Ritual();
    // Index 0 is the cigarette and index 1 the glass, matching the numbers of the places they
    // belong on.
    const int cig = r.cigaretteAndGlass[0]->itemId, glass = r.cigaretteAndGlass[1]->itemId;
    // In the place columns -1 means empty. With the items placed, "3" plays but "31" and "314"
    // don't, although both begin the full "31420", which plays again; so the rule is not a plain
    // prefix check.
    const struct Row {
        bool lit, placed;
        int place0, place1;
        const char* order;
        bool plays;
    } rows[] = {
        {false, false, -1, -1, "", true},        // nothing done yet
        {false, false, cig, -1, "", false},
        {true, false, -1, -1, "", true},
        {true, false, cig, -1, "", true},
        {true, false, -1, glass, "", true},
        {true, false, glass, cig, "", false},    // both wrong
        {true, true, cig, glass, "", true},
        {true, true, cig, glass, "3", true},
        {true, true, cig, glass, "31", false},
        {true, true, cig, glass, "314", false},
        {true, true, cig, glass, "31420", true},
        {true, true, cig, glass, "1", false},
        {true, false, cig, glass, "3", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.lit << row.placed << " " << row.place0 << "," << row.place1 << " '" << row.order << "'");
        // All four inputs are overwritten for each row, so nothing carries over except whether the
        // gramophone was playing. The rule is asked directly first; the frame after it lets the
        // riddle apply the answer to the sound.
        r.firstTurnOnCandles = row.lit;
        r.cigaretteAndGlassPlaced = row.placed;
        r.placedItemsId = {row.place0, row.place1};
        r.currentOrder = row.order;
        EXPECT_EQ(r.CanPlayGramaphone(), row.plays);
        w.Step();
        EXPECT_EQ(w.Gramophone().isPlaying(), row.plays) << "paused while the rule is false, played again when true";
    }
}

TEST(GrandfatherRitualRiddle, TheStandOnTheSpotRestartsWhenLeftAndEndsTheRitual) {
    RoomWorld w;
    w.Enter();
    GrandfatherRitualRiddle& r = w.Ritual();
    // Set by hand to skip the earlier phases; the wait on the spot is tested alone.
    r.candlesOff = true;
    w.PutHeroAt(10.5f);
    w.StepSeconds(1.5);
    w.PutHeroAt(7);
    EXPECT_FLOAT_EQ(r.currentStandingTime, 0) << "leaving resets the wait";
    w.PutHeroAt(10.5f);
    // Without the reset the two stands would add up to 1.5 + 1.8 = 3.3 s and the ritual would be
    // over here. It ends only within the next 0.3 s, so a single stand takes roughly 2 s.
    w.StepSeconds(1.8);
    EXPECT_TRUE(w.Object("Ritual Spot").activeSelf());
    EXPECT_FALSE(w.Object("Ritual Door Open").activeSelf());
    w.StepSeconds(0.3);
    EXPECT_TRUE(r.done);
    EXPECT_FALSE(w.Object("Ritual Spot").activeSelf());
    EXPECT_TRUE(w.Object("Ritual Door Open").activeSelf());
    EXPECT_FALSE(w.Gramophone().isPlaying());
}

TEST(GrandfatherRitualRiddle, ASaveInTheOrderPhaseLoadsWithCandlesItemsAndOrderKept) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zedid-ritual-save-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        // This world is destroyed at the end of the block, so the second one can get the state
        // only from the saved file.
        RoomWorld w(folder);
        w.Enter();
        w.PutHeroAt(6.4f);
        w.Candles("01234");
        w.PutHeroAt(8.5f);
        w.Drop(0, kCigarette);
        w.Drop(1, kGlass);
        w.PutHeroAt(6.4f);
        w.Candles("31");
        ASSERT_EQ(w.Ritual().currentOrder, "31");
        ASSERT_TRUE(GameData::SaveGame().ok);
    }
    {
        RoomWorld w(folder);
        const game::LoadResult loaded = game::SaveAndLoadSystem::LoadGame();
        ASSERT_TRUE(loaded.get()) << loaded.error;
        // Must come before Enter, because the riddle takes up its saved state when the room loads.
        GameData::GetInstance()->LoadFromGameDataBinary(loaded.get());
        w.Enter();
        GrandfatherRitualRiddle& r = w.Ritual();
        EXPECT_EQ(r.currentOrder, "31");
        EXPECT_EQ(r.currentEventsOrder, "candlesOnitemsPlaced");
        EXPECT_FALSE(w.Object("Candle Flame 3").activeSelf());
        EXPECT_FALSE(w.Object("Candle Flame 1").activeSelf());
        EXPECT_TRUE(w.Object("Candle Flame 0").activeSelf());
        EXPECT_TRUE(w.Object("Place 0 Cigarette").activeSelf()) << "the items lie on their places";
        EXPECT_TRUE(w.Object("Place 1 Glass").activeSelf());
        EXPECT_FALSE(w.Object("Ritual Place 0 Want").activeSelf());
        w.PutHeroAt(6.4f);
        // The loaded "31" plus "420" completes the five digits, which shows the order phase goes
        // on where it was saved.
        w.Candles("420");
        EXPECT_TRUE(r.candlesOff);
    }
    std::filesystem::remove_all(folder);
}

TEST(GrandfatherRitualRiddle, BadSavedDataIsReadSafely) {
    RoomWorld w;
    GameData& data = *GameData::GetInstance();
    // Written before Enter so that the riddle meets the unknown id while loading.
    data.ritualRiddleStates.placedItemsId = {9999, -1};
    w.Enter();
    EXPECT_EQ(w.Ritual().placedItemsId[0], -1) << "a saved id naming no item reads as empty";
    // Adds a light at index 5, so the call below is turned away for lacking a saved candle state
    // and not for lacking a light.
    w.Ritual().candleLights.push_back(w.Ritual().candleLights[0]);
    w.Ritual().ChangeCandle(5);
    EXPECT_GE(w.CountLog("no candle 5"), 1) << "a candle beyond the saved ones is ignored with a log";
}

}  // namespace

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Light2D.h"
#include "engine/ui/Image.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/riddles/order/BookShelfPuzzleBook.h"
#include "game/riddles/order/BookShelfPuzzleController.h"
#include "game/riddles/order/HandPrintLockController.h"
#include "game/riddles/order/KeypadRiddleController.h"
#include "game/riddles/order/LaserRiddleController.h"
#include "game/riddles/order/PianoRiddleController.h"
#include "game/riddles/order/RandomFigureTouchRiddleController.h"
#include "tests/game/riddles/RiddleTestWorld.h"

using namespace engine;
using game::BookShelfPuzzleBook;
using game::BookShelfPuzzleController;
using game::HandPrintLockController;
using game::KeypadRiddleController;
using game::LaserRiddleController;
using game::PianoRiddleController;
using game::RandomFigureTouchRiddleController;
using riddle_test::NotingScript;
using riddle_test::RiddleWorld;

namespace {

class OrderWorld : public RiddleWorld {
public:
    OrderWorld() { Load(); }
    explicit OrderWorld(const Options& o) : RiddleWorld(o) { Load(); }
    int Actions(const std::string& script) { return On<NotingScript>(script).actions; }
    BookShelfPuzzleController& Shelf() { return On<BookShelfPuzzleController>("Shelf"); }
    void PressBook(const std::string& name) {
        On<BookShelfPuzzleBook>(name).PressBook();
        StepSeconds(0.6);  // past a book's half-second move
    }
    KeypadRiddleController& Keypad() { return On<KeypadRiddleController>("Keypad"); }
    void Type(const std::string& digits) {
        for (char d : digits) Keypad().OnNumberPressed(d - '0');
    }
    LaserRiddleController& Laser() { return On<LaserRiddleController>("Laser"); }
    RandomFigureTouchRiddleController& Heads() { return On<RandomFigureTouchRiddleController>("Lion Heads"); }
    bool Lit(int head) { return On<Light2D>("Candle " + std::to_string(head)).enabled(); }

private:
    void Load() {
        LoadFixtureScene("riddles-order");
        Step();
    }
};

// Books pressed in order, then the candle; 2 s later the order opens the
// hidden door or kills. Books outside the answer are left out.
TEST(Bookshelf, TheOrderOfBooksPressedDecides) {
    struct Row {
        std::vector<std::string> pressed;
        bool right;
    };
    const std::vector<Row> rows = {
        {{"A", "X", "B"}, true}, {{"A", "B"}, true}, {{"B", "A"}, false}, {{}, false}, {{"X"}, false}, {{"A"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.pressed));
        OrderWorld w;
        for (const std::string& book : row.pressed) w.PressBook(book);
        w.TakeLog();
        w.Shelf().TurnCandle();
        w.Shelf().TurnCandle();  // once only
        w.StepSeconds(1.9);
        EXPECT_TRUE(w.TakeLog().empty()) << "judged 2 s after the candle";
        w.StepSeconds(0.2);
        if (row.right) {
            EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"OnIsOffCanvas",
                                                             "DoAction Door Script", "OnCommonCanvasEnable"}));
            EXPECT_FALSE(w.AnyObject("Shelf Interaction").activeSelf());
            EXPECT_TRUE(w.data().steps[171]) << "the interaction's riddle flag";
        } else {
            EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"DoAction Death Script"}));
        }
        EXPECT_FALSE(w.AnyObject("Shelf").activeSelf());
    }
}

// A book that was in when the shelf was shown joins the order only when
// pulled out and pushed back, at the end.
TEST(Bookshelf, ABookInAtTheStartJoinsOnlyWhenPushedBackIn) {
    OrderWorld w;
    w.Shelf().pattern = {"A", "C"};
    w.PressBook("C");  // pulled out
    EXPECT_TRUE(w.Shelf().currentPatern.empty());
    w.PressBook("A");
    w.PressBook("C");  // pushed back in
    EXPECT_EQ(w.Shelf().currentPatern, (std::vector<std::string>{"A", "C"}));
    w.PressBook("A");  // out again
    EXPECT_EQ(w.Shelf().currentPatern, (std::vector<std::string>{"C"}));
    w.Shelf().ResetRiddle();
    w.StepSeconds(0.6);
    EXPECT_TRUE(w.Shelf().currentPatern.empty());
    EXPECT_FALSE(w.On<BookShelfPuzzleBook>("C").pressed);
}

// Of five digits only four are kept; a reopened keypad starts empty.
TEST(Keypad, FourDigitsAndAFreshEntryEachOpening) {
    OrderWorld w;
    w.AnyObject("Keypad Panel").SetActive(true);
    w.Step();
    w.Type("40712");
    EXPECT_EQ(w.Keypad().currentPattern, "4071");
    EXPECT_EQ(w.Keypad().counter, 4);
    w.Keypad().Clear();
    w.Type("40");
    EXPECT_TRUE(w.Object("Star 1").activeSelf());
    w.Keypad().CloseRiddle();
    w.AnyObject("Keypad Panel").SetActive(true);
    w.Step();
    EXPECT_EQ(w.Keypad().currentPattern, "");
    EXPECT_EQ(w.Keypad().counter, 0);
    EXPECT_FALSE(w.AnyObject("Star 0").activeSelf());
    w.Type("4072");
    w.Keypad().OK();
    EXPECT_FALSE(w.Keypad().finished) << "a wrong code changes nothing";
    EXPECT_EQ(w.Keypad().currentPattern, "4072");
}

// The right code: the door's condition is met, the keypad's flag set and
// its interaction retired; the keypad then closes itself.
TEST(Keypad, TheRightCodeOpensTheDoorAndCloses) {
    OrderWorld w;
    w.AnyObject("Keypad Panel").SetActive(true);
    w.Step();
    w.Type("4071");
    w.TakeLog();
    w.Keypad().OK();
    EXPECT_TRUE(w.Keypad().finished);
    EXPECT_TRUE(w.data().steps[172]);
    EXPECT_TRUE(w.data().steps[173]);
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"DoAction Keypad Script"}));
    EXPECT_TRUE(w.AnyObject("Keypad Door").GetComponent<game::InteractionController>()->isSatisfied);
    EXPECT_FALSE(w.AnyObject("Keypad Interaction").activeSelf());
    w.Step();
    EXPECT_FALSE(w.AnyObject("Keypad Close").activeSelf());
    w.Keypad().OnNumberPressed(1);
    EXPECT_EQ(w.Keypad().currentPattern, "4071") << "keys are locked";
    w.StepSeconds(1.05);
    EXPECT_EQ(w.On<Image>("Star 0").color, (Color{0, 1, 0, 1}));
    w.StepSeconds(1.0);
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"OnIsOffCanvas", "OnCommonCanvasEnable"}));
    EXPECT_FALSE(w.AnyObject("Keypad Panel").activeSelf());
}

// The last four keys are the tune: a wrong note then the tune solves it at
// the fifth key; the keys then fall silent.
TEST(Piano, TheLastNotesPlayedAreTheTune) {
    OrderWorld w;
    auto& piano = w.On<PianoRiddleController>("Piano");
    for (int key : {3, 0, 2, 1}) piano.PressPianoKey(key);
    w.Step();
    EXPECT_EQ(w.Actions("Piano Script"), 0);
    piano.PressPianoKey(3);
    EXPECT_EQ(piano.CurrentPattern, (std::vector<int>{0, 2, 1, 3}));
    w.Step();
    EXPECT_FALSE(piano.canContinue);
    EXPECT_EQ(w.Actions("Piano Script"), 1);
    piano.PressPianoKey(0);
    piano.PressPianoKey(7);  // no such key
    w.Step(2);
    EXPECT_EQ(piano.CurrentPattern, (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(w.Actions("Piano Script"), 1);
}

// Only choices made in the zone, outside a modal screen, count; the last
// six decide, so a wrong one and then the answer wins at the seventh.
TEST(Laser, TheLastSixSidesInTheZoneWin) {
    OrderWorld w;
    LaserRiddleController& laser = w.Laser();
    laser.SelectSide(1);
    EXPECT_EQ(laser.currentPattern, "") << "outside the zone";
    laser.isInTrigger = true;
    w.data().isOnCanvas = true;
    laser.SelectSide(1);
    EXPECT_EQ(laser.currentPattern, "") << "under a modal screen";
    w.data().isOnCanvas = false;
    for (int side : {6, 1, 2, 3, 4, 5}) laser.SelectSide(side);
    EXPECT_FALSE(laser.hasWon);
    laser.SelectSide(6);
    EXPECT_EQ(laser.currentPattern, "123456");
    EXPECT_TRUE(laser.hasWon);
    EXPECT_TRUE(w.data().steps[174]);
    EXPECT_FALSE(w.AnyObject("Beam").activeSelf());
    laser.SelectSide(2);
    EXPECT_EQ(laser.currentPattern, "123456") << "won is final";
}

// With the pattern 1 2 3 4 0 the heads go 4, 0, 1, 2, 3; a wrong tap puts
// the others out and starts again; a far or a disabled riddle takes nothing.
TEST(LionHeads, TouchedInTheShuffledOrder) {
    OrderWorld w;
    RandomFigureTouchRiddleController& heads = w.Heads();
    heads.Rotate(4);
    EXPECT_FALSE(w.Lit(4)) << "disabled until the trap starts";
    heads.SetEnabled(true);
    w.Object("Hero").transform().SetPosition({10, 0, 0});
    heads.Rotate(4);
    EXPECT_FALSE(w.Lit(4)) << "too far";
    w.Object("Hero").transform().SetPosition({0, 0, 0});
    heads.Rotate(4);
    heads.Rotate(0);
    EXPECT_EQ(heads.currentTouched, 2);
    heads.Rotate(2);  // wrong: 1 comes next
    EXPECT_EQ(heads.currentTouched, 0);
    EXPECT_FALSE(w.Lit(4));
    EXPECT_FALSE(w.Lit(0));
    heads.Rotate(4);
    heads.Rotate(4);  // a lit head, out of its turn: wrong
    EXPECT_EQ(heads.currentTouched, 0);
    EXPECT_TRUE(w.Lit(4)) << "the tapped head's own candle stays";
    heads.Rotate(1);  // wrong again: head 4's candle goes out with the others
    EXPECT_FALSE(w.Lit(4));
    EXPECT_FALSE(w.AnyObject("Fire 0").activeSelf());
    for (int head : {4, 0, 1, 2, 3}) heads.Rotate(head);
    w.Step();
    EXPECT_TRUE(heads.finished);
    for (int head = 0; head < 5; ++head) EXPECT_TRUE(w.Lit(head)) << head;
    heads.Rotate(9);
    EXPECT_EQ(w.CountLog("lionHeads has no entry 9"), 1);
}

// The shuffle always makes one cycle through all five, and over seeds
// reaches every one of the 24 such orders.
TEST(LionHeads, TheShuffleIsOneCycleAndReachesEveryCycle) {
    RiddleWorld w;
    std::set<std::vector<int>> seen;
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
        w->random().Seed(seed);
        std::vector<int> order = {0, 1, 2, 3, 4};
        RandomFigureTouchRiddleController::ShuffleIntoOneCycle(order);
        int at = 0, length = 0;
        do {
            at = order[at];
            ++length;
        } while (at != 0 && length <= 5);
        EXPECT_EQ(length, 5) << testing::PrintToString(order);
        seen.insert(order);
    }
    EXPECT_EQ(seen.size(), 24u);
}

// The hand print always refuses, and takes another try after 3 s.
TEST(HandPrint, AlwaysRefuses) {
    OrderWorld w;
    auto& hand = w.On<HandPrintLockController>("Hand Print");
    EXPECT_FALSE(w.AnyObject("Hand Close").activeSelf());
    hand.CheckHand();
    EXPECT_FALSE(hand.canCheckHand);
    w.StepSeconds(2.9);
    EXPECT_FALSE(w.AnyObject("Hand Close").activeSelf());
    w.StepSeconds(0.2);
    EXPECT_TRUE(hand.canCheckHand);
    EXPECT_TRUE(w.AnyObject("Hand Close").activeSelf());
}

// Saved and loaded into a fresh world: the beam stays off, and the flags
// the keypad, its door, the gramophone and the fan wrote are back.
TEST(Order, SolvedStateComesBackFromTheSave) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("zedid-riddle-order-" + std::to_string(::getpid()));
    testing_support::TestWorld::Options o = riddle_test::RiddleOptions(1.0 / 60);
    o.dataFolder = data;
    {
        OrderWorld w(o);
        w.Laser().isInTrigger = true;
        for (int side : {1, 2, 3, 4, 5, 6}) w.Laser().SelectSide(side);
        w.AnyObject("Keypad Panel").SetActive(true);
        w.Step();
        w.Type("4071");
        w.Keypad().OK();
        w.data().steps[168] = w.data().steps[169] = true;  // as the gramophone and the fan leave them
        ASSERT_TRUE(game::GameData::SaveGame().ok);
    }
    RiddleWorld fresh(o);
    const game::LoadResult loaded = game::SaveAndLoadSystem::LoadGame();
    ASSERT_EQ(loaded.state, game::SaveFileState::Readable);
    fresh.data().LoadFromGameDataBinary(loaded.get());
    fresh.LoadFixtureScene("riddles-order");
    fresh.Step();
    EXPECT_FALSE(fresh.AnyObject("Beam").activeSelf());
    for (int flag : {168, 169, 172, 173, 174}) EXPECT_TRUE(fresh.data().steps[flag]) << flag;
    std::filesystem::remove_all(data);
}

}  // namespace

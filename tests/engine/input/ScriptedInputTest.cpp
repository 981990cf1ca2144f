/*
 * Checks the script format that plays input on a timeline, from parsing errors to the events that
 * come out. The parsing tests feed broken text and compare the exact message. The playback tests
 * either call Advance themselves on a clock of tenths of a second and log the events it hands
 * back, or install a script file through the engine options and watch Input frame by frame. The
 * expected logs carry the tick or frame number, so both timing and order are fixed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

TEST(ScriptedInputTest, ALineThatDoesNotParseIsAOneLineErrorNamingIt) {
    // A broken script line and the reason that must appear in its message.
    struct Case {
        const char* line;
        const char* why;
    };
    // Most rows fail on their own text. The one at 0.05 is well formed and fails just because the
    // line before it in the test script is at 0.1.
    const Case cases[] = {
        {"tap 1 2", "expected a time in seconds (0 or more), or +seconds after the line before"},
        {"-1 tap 1 2", "expected a time in seconds (0 or more), or +seconds after the line before"},
        {"+-1 tap 1 2", "expected a time in seconds (0 or more), or +seconds after the line before"},
        {"nan tap 1 2", "expected a time in seconds (0 or more), or +seconds after the line before"},
        {"0.5", "expected an action after the time"},
        {"0.5 tapp 1 2", "unknown action \"tapp\""},
        {"0.5 tap 1", "tap expects 2 numbers"},
        {"0.5 tap 1 x", "tap expects 2 numbers"},
        {"0.5 tap 1 2 3", "unexpected text after tap"},
        {"0.5 drag 0 0 1 1", "drag expects 5 numbers"},
        {"0.5 drag 0 0 1 1 -2", "a drag cannot last less than 0 seconds"},
        {"0.5 key-down Hyper", "unknown key \"Hyper\""},
        {"0.5 tap-name", "tap-name expects a name"},
        {"0.5 quit now", "unexpected text after quit"},
        {"0.05 tap 1 1", "the time is earlier than the line before (lines run in file order; +S is S seconds after "
                         "the line before)"},
        {"0.5 drag-name A 0.5", "drag-name expects two names and the seconds the drag lasts"},
        {"0.5 drag-name \"A B 0.5", "drag-name expects two names and the seconds the drag lasts"},
        {"0.5 drag-name A B -1", "a drag cannot last less than 0 seconds"},
        {"0.5 await", "await expects a name"},
        {"0.5 await \"Door\" soon", "await expects a name and at most the seconds to wait"},
        {"0.5 touch-down 0 1", "touch-down expects 3 numbers"},
        {"0.5 touch-up 10 1 1", "a finger is a whole number from 0 to 9"},
        {"0.5 touch-move 1.5 1 1", "a finger is a whole number from 0 to 9"},
        {"0.5 touch-drag -1 0 0 1 1 1", "a finger is a whole number from 0 to 9"},
        {"0.5 touch-drag 0 0 0 1 1", "touch-drag expects 6 numbers"},
        {"0.5 touch-drag 0 0 0 1 1 -1", "a drag cannot last less than 0 seconds"},
    };
    for (const Case& c : cases) {
        std::string text = std::string("# a comment\n0.1 tap 1 1\n") + c.line + "\n1 quit\n";
        try {
            ScriptedInput::Parse(text, "script.txt");
            // Reached when Parse accepts the line; without this a missing exception would let the
            // case pass.
            ADD_FAILURE() << "parsed: " << c.line;
        } catch (const ScriptedInputError& e) {
            EXPECT_EQ(e.line(), 3);
            // The message is built as name, line number, reason and the line itself, for example:
            // script.txt:3: tap expects 2 numbers: 0.5 tap 1.
            EXPECT_EQ(std::string(e.what()), std::string("script.txt:3: ") + c.why + ": " + c.line);
        }
    }
    // A path that cannot be read as a file raises the same exception type as a line that does not
    // parse, so a caller needs one handler.
    EXPECT_THROW(ScriptedInput::Load("/no/such/input.txt"), ScriptedInputError);
    EXPECT_THROW(ScriptedInput::Load(TestWorld::FixturesDir() / "input"), ScriptedInputError);  // a folder
    // Installing the modules with such a file fails the same way.
    TestWorld::Options options;
    options.engine.inputFile = TestWorld::FixturesDir() / "input" / "bad-line.txt";
    // The exception comes out of the constructor, so no world exists afterwards.
    EXPECT_THROW(TestWorld{options}, ScriptedInputError);
}

// A line of any size and content is echoed as one short printable line.
TEST(ScriptedInputTest, ABadLineIsEchoedCutShortAndPrintable) {
    std::string line = "0.5 tapp ";
    // The explicit length of 6 is needed because the text starts with a zero byte, which would
    // otherwise end the string at once.
    line += std::string("\0\x1b[2J\x7f", 6);
    line += "زدید";
    // About a million characters, far more than a message should repeat.
    line += std::string(1 << 20, 'x');
    try {
        ScriptedInput::Parse(line, "script.txt");
        ADD_FAILURE() << "parsed";
    } catch (const ScriptedInputError& e) {
        const std::string what = e.what();
        // The size is in bytes, and the Arabic letters take two bytes each in UTF-8, hence the
        // factor of 2. The extra 100 leaves room for the file name, the line number and the
        // reason.
        EXPECT_LT(what.size(), 2 * ScriptedInputError::kEchoedCharacters + 100);
        // The length of 4 keeps the zero byte in the set of characters searched for.
        EXPECT_EQ(what.find_first_of(std::string("\0\x1b\x7f\n", 4)), std::string::npos);
        // Each control byte turns into one question mark, while the printable "[2J" between them
        // and the Arabic letters stay as they are.
        EXPECT_NE(what.find("tapp ??[2J?زدید"), std::string::npos) << what;
        // The dots at the very end show that the echo was cut.
        EXPECT_EQ(what.rfind("..."), what.size() - 3);
    }
}

// Relative times, a wait for an object, a drag between two objects and an
// await that runs out of time, on a clock of tenths of a second.
TEST(ScriptedInputTest, RelativeTimesAwaitAndDragNameFollowTheObjects) {
    TestWorld world;
    // Traced on the clock: the taps come at 0.5 and 1.0, and the wait for Door starts at 1.5 and
    // may last until 3.5. Door appears at 2.2, so the drag starts 0.3 later, at 2.5. The next +1
    // counts from the start of the drag, not its end, which puts the wait for Nobody at 3.5 and
    // its limit at 4.0.
    ScriptedInput script = ScriptedInput::Parse("0.5 tap 1 1\n"
                                                "+0.5 tap 2 2\n"
                                                "1.5 await Door 2\n"
                                                "+0.3 drag-name Door \"Far Post\" 0.2\n"
                                                "+1 await Nobody 0.5\n"
                                                "9 quit\n",
                                                "script.txt");
    EXPECT_FALSE(script.finished());
    // Known from the parsed text alone: the quit line at 9 seconds is never reached in this test.
    EXPECT_TRUE(script.quits());
    ScriptedInputHooks hooks;
    // Uses world x and y directly as screen coordinates, so the drag between the two objects must
    // run from (10, 20) to (30, 20).
    hooks.worldScreenPoint = [](const GameObject& o) -> std::optional<Vector2> {
        return Vector2{o.transform().position().x, o.transform().position().y};
    };
    world->CreateGameObject("Far Post")->transform().SetPosition({30, 20, 0});
    std::vector<std::string> seen;
    std::string timeout;
    // The time is computed from a whole number of tenths, so no rounding error builds up over the
    // ticks. The bound of 60 ends the loop even if the timeout never comes.
    for (int tenth = 0; tenth <= 60 && timeout.empty(); ++tenth) {
        // Created late on purpose: until this tick the script has to wait at its third line.
        if (tenth == 22) world->CreateGameObject("Door")->transform().SetPosition({10, 20, 0});
        std::vector<InputEvent> events;
        try {
            script.Advance(tenth / 10.0, world.world(), hooks, events);
        } catch (const ScriptedInputTimeout& e) {
            // Keeps the tick along with the message and ends the loop. The events of this tick are
            // still logged below.
            timeout = std::to_string(tenth) + " " + e.what();
        }
        for (const InputEvent& e : events) {
            const char* kind = e.kind == InputEvent::Kind::PointerDown ? "down" : e.kind == InputEvent::Kind::PointerUp ? "up" : "move";
            seen.push_back(std::to_string(tenth) + " " + kind + " " + std::to_string(static_cast<int>(e.position.x)) +
                           "," + std::to_string(static_cast<int>(e.position.y)));
        }
    }
    // A tap gives down and up in the same tick. The drag passes its midpoint at tick 26, and at
    // tick 27 it moves to the end point before it lets go.
    EXPECT_EQ(seen, (std::vector<std::string>{"5 down 1,1", "5 up 1,1", "10 down 2,2", "10 up 2,2", "25 down 10,20",
                                              "26 move 20,20", "27 move 30,20", "27 up 30,20"}));
    // The limit of 4.0 is not yet passed at tick 40, so the wait fails at tick 41.
    EXPECT_EQ(timeout, "41 script.txt:5: no active object \"Nobody\" after 0.5 seconds");
}

// Two touch drags overlap, each finger on its own line; a pointer tap in
// between ends neither; a later action on a finger ends that finger's drag
// at its end point first.
TEST(ScriptedInputTest, TouchDragsRunAtOnceAndOnlyTheirOwnFingerEndsThemEarly) {
    TestWorld world;
    // Finger 0 covers 40 in 0.4 seconds and finger 1 covers 20 in 0.2 seconds, so both move 10 per
    // tick. The second drag of finger 0 would take a whole second, but the touch-up at 0.7 cuts it
    // off.
    ScriptedInput script = ScriptedInput::Parse("0.1 touch-drag 0 0 0 40 0 0.4\n"
                                                "0.3 touch-drag 1 100 0 100 20 0.2\n"
                                                "0.4 tap 7 7\n"
                                                "0.6 touch-drag 0 0 50 0 90 1\n"
                                                "0.7 touch-up 0 5 5\n"
                                                "0.8 touch-down 2 1 2\n"
                                                "+0.1 touch-move 2 3 4\n"
                                                "+0.1 touch-up 2 3 4\n",
                                                "script.txt");
    std::vector<std::string> seen;
    for (int tenth = 0; tenth <= 12; ++tenth) {
        std::vector<InputEvent> events;
        // No hooks are needed because the script names no objects. The vector is new on each tick,
        // so each event is logged under the tick that produced it.
        script.Advance(tenth / 10.0, world.world(), {}, events);
        for (const InputEvent& e : events) {
            using K = InputEvent::Kind;
            const char* kind = e.kind == K::TouchBegin    ? "begin"
                               : e.kind == K::TouchMove   ? "move"
                               : e.kind == K::TouchEnd    ? "end"
                               : e.kind == K::PointerDown ? "down"
                                                          : "up";
            seen.push_back(std::to_string(tenth) + " " + kind + " " + std::to_string(e.finger) + " " +
                           std::to_string(static_cast<int>(e.position.x)) + "," +
                           std::to_string(static_cast<int>(e.position.y)));
        }
        if (tenth == 3) {
            // Two drags are under way here and later lines still wait.
            EXPECT_FALSE(script.finished());
        }
    }
    EXPECT_TRUE(script.finished());
    // Tick 7 shows the early end: the drag first makes its normal step to (0, 54), then jumps to
    // its end point (0, 90) and ends there, and only then does the touch-up log its own end at (5,
    // 5). The tap at tick 4 leaves both drags running.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "1 begin 0 0,0",
                        "2 move 0 10,0",
                        "3 move 0 20,0", "3 begin 1 100,0",
                        "4 move 0 30,0", "4 move 1 100,10", "4 down 0 7,7", "4 up 0 7,7",
                        "5 move 0 40,0", "5 end 0 40,0", "5 move 1 100,20", "5 end 1 100,20",
                        "6 begin 0 0,50",
                        "7 move 0 0,54", "7 move 0 0,90", "7 end 0 0,90", "7 end 0 5,5",
                        "8 begin 2 1,2",
                        "9 move 2 3,4",
                        "10 end 2 3,4",
                    }));
}

TEST(ScriptedInputTest, ActionsHappenAtTheirTimesKeysDragsTapsAndQuit) {
    TestWorld::Options options;
    options.engine.inputFile = TestWorld::FixturesDir() / "input" / "timeline.txt";
    TestWorld world(options);
    std::vector<std::string> seen;
    auto note = [&](const std::string& what) {
        // Puts the frame number in front, so the log checks when something happened as well as
        // what.
        seen.push_back(std::to_string(world->time().frameCount) + " " + what);
    };
    // The limit of 120 frames, two seconds, stops the test if the script never asks to quit.
    while (!world->quitRequested() && world->time().frameCount < 120) {
        world.Step();
        Vector3 p = Input::PointerPosition();
        std::string at = std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
        if (Input::KeyPressed(Key::LeftShift)) note("shift down");
        if (Input::KeyReleased(Key::LeftShift)) note("shift up");
        // Press is looked at before release, so a tap that does both in frame 36 is logged in that
        // order.
        if (Input::ButtonPressed(0)) note("press " + at);
        if (Input::ButtonReleased(0)) note("release " + at);
        // Frame 24 is halfway through the drag from frame 18 to 30, so the pointer must be at x =
        // 150 with the button still down.
        if (world->time().frameCount == 24) note("held " + std::to_string(Input::ButtonHeld(0)) + " " + at);
    }
    // Logged after the loop, with the number of the frame in which the request to quit was seen.
    note("quit");
    // Frames of 1/60 s: 0.1 s is frame 6, the drag runs from frame 18 to 30.
    EXPECT_EQ(seen, (std::vector<std::string>{"6 shift down", "12 shift up", "18 press 100,100", "24 held 1 150,100",
                                              "30 release 200,100", "36 press 50,60", "36 release 50,60", "60 quit"}));
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

TEST(ScriptedInputTest, ALineThatDoesNotParseIsAOneLineErrorNamingIt) {
    struct Case {
        const char* line;
        const char* why;
    };
    const Case cases[] = {
        {"tap 1 2", "expected a time in seconds (0 or more)"},
        {"-1 tap 1 2", "expected a time in seconds (0 or more)"},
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
    };
    for (const Case& c : cases) {
        std::string text = std::string("# a comment\n0 tap 1 1\n") + c.line + "\n1 quit\n";
        try {
            ScriptedInput::Parse(text, "script.txt");
            ADD_FAILURE() << "parsed: " << c.line;
        } catch (const ScriptedInputError& e) {
            EXPECT_EQ(e.line(), 3);
            EXPECT_EQ(std::string(e.what()), std::string("script.txt:3: ") + c.why + ": " + c.line);
        }
    }
    EXPECT_THROW(ScriptedInput::Load("/no/such/input.txt"), ScriptedInputError);
    // Installing the modules with such a file fails the same way.
    TestWorld::Options options;
    options.engine.inputFile = TestWorld::FixturesDir() / "input" / "bad-line.txt";
    EXPECT_THROW(TestWorld{options}, ScriptedInputError);
}

TEST(ScriptedInputTest, ActionsHappenAtTheirTimesKeysDragsTapsAndQuit) {
    TestWorld::Options options;
    options.engine.inputFile = TestWorld::FixturesDir() / "input" / "timeline.txt";
    TestWorld world(options);
    std::vector<std::string> seen;
    auto note = [&](const std::string& what) {
        seen.push_back(std::to_string(world->time().frameCount) + " " + what);
    };
    while (!world->quitRequested() && world->time().frameCount < 120) {
        world.Step();
        Vector3 p = Input::PointerPosition();
        std::string at = std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
        if (Input::KeyPressed(Key::LeftShift)) note("shift down");
        if (Input::KeyReleased(Key::LeftShift)) note("shift up");
        if (Input::ButtonPressed(0)) note("press " + at);
        if (Input::ButtonReleased(0)) note("release " + at);
        if (world->time().frameCount == 24) note("held " + std::to_string(Input::ButtonHeld(0)) + " " + at);
    }
    note("quit");
    // Frames of 1/60 s: 0.1 s is frame 6, the drag runs from frame 18 to 30.
    EXPECT_EQ(seen, (std::vector<std::string>{"6 shift down", "12 shift up", "18 press 100,100", "24 held 1 150,100",
                                              "30 release 200,100", "36 press 50,60", "36 release 50,60", "60 quit"}));
}

}  // namespace

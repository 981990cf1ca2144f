#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"

namespace engine {

class World;
class GameObject;

// A line of a scripted input file that does not read. The message is one
// line: "<file>:<line>: <what is wrong>: <the line>". The executable turns it
// into exit code 2.
class ScriptedInputError : public std::runtime_error {
public:
    ScriptedInputError(const std::string& file, int line, const std::string& message, std::string_view text);
    // 1-based line number; 0 when the file itself could not be read.
    int line() const { return line_; }

private:
    int line_;
};

// A rectangle on the screen in pixels, origin bottom-left.
struct ScreenRect {
    Vector2 min;
    Vector2 max;
    Vector2 center() const { return (min + max) * 0.5f; }
};

// What scripted input asks of other modules. Each may be empty.
struct ScriptedInputHooks {
    // The screen rectangle of a UI element; nothing when the object is not one.
    std::function<std::optional<ScreenRect>(const GameObject&)> uiScreenRect;
    // The screen point of a world object (its position through the main
    // camera); nothing when there is no camera to see it.
    std::function<std::optional<Vector2>(const GameObject&)> worldScreenPoint;
    // Writes a screenshot to the file (the renderer fills this).
    std::function<void(const std::filesystem::path&)> screenshot;
};

// Scripted input: one action per line, "<seconds> <action> <args>", "#"
// starting a comment. Actions: tap X Y, down X Y, move X Y, up X Y,
// drag X1 Y1 X2 Y2 SECONDS, tap-name NAME, key-down KEY, key-up KEY,
// screenshot FILE, quit. Coordinates are screen pixels, origin bottom-left;
// seconds are real time since the start, so a paused game still gets its input.
class ScriptedInput {
public:
    struct Action {
        enum class Kind { Tap, Down, Move, Up, Drag, TapName, KeyDown, KeyUp, Screenshot, Quit };
        double time = 0;  // seconds
        Kind kind = Kind::Tap;
        Vector2 from;     // screen pixels
        Vector2 to;       // drag end
        double seconds = 0;  // drag duration
        std::string text;    // object name or file
        Key key = Key::None;
        int line = 0;
    };

    // Reads a whole script; throws ScriptedInputError at the first bad line.
    static ScriptedInput Parse(std::string_view text, const std::string& fileName);
    // Reads a file; an unreadable file is a ScriptedInputError too.
    static ScriptedInput Load(const std::filesystem::path& file);

    // Runs every action due by `now` (seconds of real time), appending the
    // pointer and key events they make to `out`; screenshots and quit act at once.
    void Advance(double now, World& world, const ScriptedInputHooks& hooks, std::vector<InputEvent>& out);
    const std::vector<Action>& actions() const { return actions_; }
    // True once every action has run and no drag is under way.
    bool finished() const { return next_ >= actions_.size() && !drag_; }

private:
    struct Drag {
        Vector2 from, to;
        double start = 0, seconds = 0;
    };
    void Run(const Action& a, World& world, const ScriptedInputHooks& hooks, std::vector<InputEvent>& out);
    static std::optional<Vector2> ScreenPointOf(const std::string& name, const ScriptedInputHooks& hooks);

    std::vector<Action> actions_;
    std::size_t next_ = 0;
    std::optional<Drag> drag_;
};

}  // namespace engine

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
// line: "<file>:<line>: <what is wrong>: <the line>", the line's text cut to
// its first kEchoedCharacters characters with anything unprintable shown as
// "?". The executable turns it into exit code 2.
class ScriptedInputError : public std::runtime_error {
public:
    // How much of a bad line the message repeats.
    static constexpr std::size_t kEchoedCharacters = 200;

    ScriptedInputError(const std::string& file, int line, const std::string& message, std::string_view text);
    // 1-based line number; 0 when the file itself could not be read.
    int line() const { return line_; }

private:
    int line_;
};

// An `await` whose object did not appear in time: "<file>:<line>: no active
// object "NAME" after S seconds". The executable turns it into exit code 3.
class ScriptedInputTimeout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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

// Scripted input: one action per line, "<time> <action> <args>", "#"
// starting a comment. The time is seconds of real time since the start
// ("12.5"), or "+S": S seconds after the line before. Lines run in file
// order, so a time may not be earlier than the line before.
//
// Actions: tap X Y, down X Y, move X Y, up X Y, drag X1 Y1 X2 Y2 SECONDS,
// tap-name NAME, drag-name A B SECONDS, await NAME [SECONDS], key-down KEY,
// key-up KEY, touch-down F X Y, touch-move F X Y, touch-up F X Y,
// touch-drag F X1 Y1 X2 Y2 SECONDS, screenshot FILE, quit. Coordinates are
// screen pixels, origin bottom-left; F is a finger, 0 to kMaxFinger. NAME is the rest of the line for tap-name and await; a name
// with spaces is written in double quotes where more follows it (drag-name
// "New Start" Continue 0.5, await "Level 2" 10).
//
// `await NAME [SECONDS]` holds every later line until an active object of
// that name exists (the "+S" of the next line counts from that moment); when
// none has appeared SECONDS (default kDefaultAwaitSeconds) after the await's
// own time, Advance throws ScriptedInputTimeout.
//
// A pointer drag is ended at its end point by the next action that comes
// while it is under way. Touch drags run beside everything else, so two
// thumbs can drag at once; only a later action on the same finger ends one
// early, at its end point.
class ScriptedInput {
public:
    // How long an await without SECONDS waits.
    static constexpr double kDefaultAwaitSeconds = 10;
    // A script file larger than this is refused.
    static constexpr std::size_t kMaxFileBytes = 16u << 20;
    // The highest finger a touch action may name.
    static constexpr int kMaxFinger = 9;

    struct Action {
        enum class Kind {
            Tap, Down, Move, Up, Drag, TapName, DragName, Await, KeyDown, KeyUp,
            TouchDown, TouchMove, TouchUp, TouchDrag, Screenshot, Quit
        };
        // Seconds: since the start, or after the line before when `relative`.
        double time = 0;
        bool relative = false;
        Kind kind = Kind::Tap;
        Vector2 from;        // screen pixels
        Vector2 to;          // drag end
        double seconds = 0;  // drag duration; await timeout
        std::string text;    // object name or file
        std::string toName;  // drag-name's second object
        Key key = Key::None;
        int finger = 0;      // touch actions
        int line = 0;
    };

    // Reads a whole script; throws ScriptedInputError at the first bad line.
    static ScriptedInput Parse(std::string_view text, const std::string& fileName);
    // Reads a file; one that is missing, not a regular file or unreadable is
    // a ScriptedInputError too.
    static ScriptedInput Load(const std::filesystem::path& file);

    // Runs every action due by `now` (seconds of real time), appending the
    // pointer and key events they make to `out`; screenshots and quit act at
    // once. Throws ScriptedInputTimeout when an await runs out of time.
    void Advance(double now, World& world, const ScriptedInputHooks& hooks, std::vector<InputEvent>& out);
    const std::vector<Action>& actions() const { return actions_; }
    // True once every action has run and no drag is under way.
    bool finished() const { return next_ >= actions_.size() && !drag_ && touchDrags_.empty(); }
    // True when the script ends the run itself (it has a quit).
    bool quits() const;

private:
    struct Drag {
        Vector2 from, to;
        double start = 0, seconds = 0;
        int finger = 0;  // touch drags
    };
    // Runs `a`, due at `at`; false when it cannot run yet (an await still waiting).
    bool Run(const Action& a, double at, double now, World& world, const ScriptedInputHooks& hooks,
             std::vector<InputEvent>& out);
    void StepDrag(double now, std::vector<InputEvent>& out);
    // Moves every touch drag; those that are due end with their finger's lift.
    void StepTouchDrags(double now, std::vector<InputEvent>& out);
    // Ends the touch drag of `finger`, if one is under way, at its end point.
    void EndTouchDrag(int finger, std::vector<InputEvent>& out);
    static std::optional<Vector2> ScreenPointOf(const std::string& name, const ScriptedInputHooks& hooks);

    std::string fileName_;
    std::vector<Action> actions_;
    std::size_t next_ = 0;
    // When the line before ran (its due time; an await's, when its object appeared).
    double previous_ = 0;
    // When the await at next_ started waiting, once it has.
    std::optional<double> awaitSince_;
    std::optional<Drag> drag_;
    // Touch drags under way, in the order they began.
    std::vector<Drag> touchDrags_;
};

}  // namespace engine

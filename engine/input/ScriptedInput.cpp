/*
 * Turns a text script into a list of timed actions and plays them back as input events. Parse
 * checks each line and stores it in file order, and Load feeds it a file's bytes. Advance is then
 * called repeatedly with a clock that must not run backwards: it first moves the drags already
 * under way, then hands each due action to Run, which appends events or calls hooks. The position
 * in the list, the due time of the line before, the start of a pending await and the open drags
 * are kept between calls, so a script instance plays once.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/AtomicFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using Kind = ScriptedInput::Action::Kind;

// The casts matter because std::isspace is undefined for negative values, which a plain char
// holding a byte above 127 can be.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Splits off the first whitespace-separated word.
std::string_view NextWord(std::string_view& rest) {
    // Both ends of the split are trimmed, so callers can test rest.empty() afterwards to learn
    // whether anything but spaces follows. At the end of the line the word is empty.
    rest = Trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest[end]))) ++end;
    std::string_view word = rest.substr(0, end);
    rest = Trim(rest.substr(end));
    return word;
}

// The whole word must be a number: "1.5x" fails although from_chars reads 1.5 from it. from_chars
// also accepts "inf" and "nan", which the isfinite test refuses. `out` may be written even when
// the result is false.
bool ParseNumber(std::string_view word, double& out) {
    if (word.empty()) return false;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

bool IsTouch(Kind kind) {
    return kind == Kind::TouchDown || kind == Kind::TouchMove || kind == Kind::TouchUp || kind == Kind::TouchDrag;
}

// Where a drag is at `now`: along its line by the share of its time gone.
Vector2 DragPoint(Vector2 from, Vector2 to, double start, double seconds, double now) {
    // A drag of zero seconds counts as complete, which also avoids dividing by zero. The clamp
    // keeps a late frame from overshooting: start 2, length 0.5 and now 3 give t = 2, cut to 1.
    double t = seconds > 0 ? (now - start) / seconds : 1;
    return Vector2::LerpUnclamped(from, to, static_cast<float>(std::clamp(t, 0.0, 1.0)));
}

// A name: in double quotes (spaces allowed), or one word.
bool NextName(std::string_view& rest, std::string& name) {
    rest = Trim(rest);
    if (!rest.empty() && rest.front() == '"') {
        std::size_t close = rest.find('"', 1);
        // An opening quote without a partner is an error rather than a one-word name, and so is an
        // empty pair of quotes.
        if (close == std::string_view::npos) return false;
        name = std::string(rest.substr(1, close - 1));
        rest = Trim(rest.substr(close + 1));
        return !name.empty();
    }
    name = std::string(NextWord(rest));
    return !name.empty();
}

// The rest of the line as a name; quotes around it are taken off.
std::string RestAsName(std::string_view rest) {
    rest = Trim(rest);
    // The size test keeps a lone quote character from being taken as both the opening and the
    // closing one.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
    return std::string(rest);
}

// One row per action word, telling Parse which argument form to read. With `finger` set, the count
// includes the finger itself, so touch-down's 3 means finger, X and Y. A count may not exceed 6,
// the size of Parse's number buffer.
struct ActionSpec {
    const char* name;
    Kind kind;
    int numbers;  // how many numbers follow (-1: the rest of the line is text; -2: a key; -3: its own form)
    bool finger = false;  // the first number is a finger
};

constexpr ActionSpec kSpecs[] = {
    {"tap", Kind::Tap, 2},
    {"down", Kind::Down, 2},
    {"move", Kind::Move, 2},
    {"up", Kind::Up, 2},
    {"drag", Kind::Drag, 5},
    {"tap-name", Kind::TapName, -1},
    {"drag-name", Kind::DragName, -3},
    {"await", Kind::Await, -3},
    {"key-down", Kind::KeyDown, -2},
    {"key-up", Kind::KeyUp, -2},
    {"touch-down", Kind::TouchDown, 3, true},
    {"touch-move", Kind::TouchMove, 3, true},
    {"touch-up", Kind::TouchUp, 3, true},
    {"touch-drag", Kind::TouchDrag, 6, true},
    {"screenshot", Kind::Screenshot, -1},
    {"quit", Kind::Quit, 0},
};

}  // namespace

// Message and echoed line each pass through Printable with their own limit, since the message can
// itself quote text from the script. With no text, as when Load fails, the trailing part is left
// out.
ScriptedInputError::ScriptedInputError(const std::string& file, int line, const std::string& message,
                                       std::string_view text)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + Printable(message, kEchoedCharacters) +
                         (Trim(text).empty() ? std::string() : ": " + Printable(Trim(text), kEchoedCharacters))),
      line_(line) {}

// Throws at the first bad line, so a script is either returned whole or not at all. Names are
// copied into the actions, so `text` need not outlive the call.
ScriptedInput ScriptedInput::Parse(std::string_view text, const std::string& fileName) {
    ScriptedInput script;
    script.fileName_ = fileName;
    int lineNumber = 0;
    // The earliest moment the line before can run, for the order check.
    double earliest = 0;
    while (!text.empty()) {
        ++lineNumber;
        std::size_t eol = text.find('\n');
        std::string_view raw = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        // The comment is cut before any quotes are looked at, so a '#' inside a quoted name also
        // ends the line.
        std::string_view line = raw.substr(0, raw.find('#'));
        if (Trim(line).empty()) continue;
        // Always throws, so code after a failed check can rely on the check having held. It echoes
        // the raw line, comment included.
        auto fail = [&](const std::string& why) { throw ScriptedInputError(fileName, lineNumber, why, raw); };

        std::string_view rest = line;
        Action a;
        a.line = lineNumber;
        std::string_view timeWord = NextWord(rest);
        a.relative = !timeWord.empty() && timeWord.front() == '+';
        // from_chars does not accept a leading plus, so the sign has to go first. A bare "+"
        // leaves an empty word, which ParseNumber refuses.
        if (a.relative) timeWord.remove_prefix(1);
        if (!ParseNumber(timeWord, a.time) || a.time < 0)
            fail("expected a time in seconds (0 or more), or +seconds after the line before");
        if (!a.relative && a.time < earliest)
            fail("the time is earlier than the line before (lines run in file order; +S is S seconds after the line before)");
        // This is a lower bound, because an await can push the real time later. After lines "2"
        // and "+3" it is 5, so a following "4" is refused while "5" is accepted.
        earliest = a.relative ? earliest + a.time : a.time;
        std::string_view name = NextWord(rest);
        const ActionSpec* spec = nullptr;
        for (const ActionSpec& s : kSpecs)
            if (name == s.name) spec = &s;
        if (!spec) fail(name.empty() ? "expected an action after the time" : "unknown action \"" + std::string(name) + "\"");
        a.kind = spec->kind;
        if (spec->numbers >= 0) {
            // Numbers an action does not take stay 0, so the shared assignments below work for
            // every form. For tap, `to` and `seconds` simply end up zero.
            double v[6] = {};
            for (int i = 0; i < spec->numbers; ++i)
                if (!ParseNumber(NextWord(rest), v[i])) fail(std::string(spec->name) + " expects " + std::to_string(spec->numbers) + " numbers");
            if (!rest.empty()) fail("unexpected text after " + std::string(spec->name));
            const double* n = v;
            if (spec->finger) {
                // The range is tested before the cast to int, and the floor comparison refuses
                // fractions such as 2.5. Stepping `n` past the finger then lets touch and pointer
                // actions share the same coordinate layout.
                if (v[0] < 0 || v[0] > ScriptedInput::kMaxFinger || v[0] != std::floor(v[0]))
                    fail("a finger is a whole number from 0 to " + std::to_string(ScriptedInput::kMaxFinger));
                a.finger = static_cast<int>(v[0]);
                ++n;
            }
            a.from = {static_cast<float>(n[0]), static_cast<float>(n[1])};
            a.to = {static_cast<float>(n[2]), static_cast<float>(n[3])};
            a.seconds = n[4];
            if ((a.kind == Kind::Drag || a.kind == Kind::TouchDrag) && a.seconds < 0)
                fail("a drag cannot last less than 0 seconds");
        } else if (spec->numbers == -1) {
            a.text = RestAsName(rest);
            if (a.text.empty()) fail(std::string(spec->name) + " expects a name");
        } else if (spec->numbers == -2) {
            std::string_view keyName = NextWord(rest);
            a.key = KeyFromName(keyName);
            if (a.key == Key::None) fail("unknown key \"" + std::string(keyName) + "\"");
            if (!rest.empty()) fail("unexpected text after the key");
        } else if (a.kind == Kind::DragName) {
            // The operands run left to right, each consuming its part of `rest`, so their order is
            // the argument order. The final test refuses anything left over.
            if (!NextName(rest, a.text) || !NextName(rest, a.toName) || !ParseNumber(NextWord(rest), a.seconds) ||
                !rest.empty())
                fail("drag-name expects two names and the seconds the drag lasts");
            if (a.seconds < 0) fail("a drag cannot last less than 0 seconds");
        } else {  // await NAME [SECONDS]
            a.seconds = kDefaultAwaitSeconds;
            rest = Trim(rest);
            if (!rest.empty() && rest.front() == '"') {
                if (!NextName(rest, a.text)) fail("await expects a name");
                // The second rest.empty() is evaluated after NextWord has taken the timeout, so it
                // catches extra words behind it.
                if (!rest.empty() && (!ParseNumber(NextWord(rest), a.seconds) || !rest.empty()))
                    fail("await expects a name and at most the seconds to wait");
            } else {
                // A last word that is a number is the timeout.
                std::size_t space = rest.find_last_of(" \t");
                double seconds = 0;
                // `await Big Door 5` waits 5 seconds for "Big Door", while `await 5` has no space
                // and waits for an object named "5". An unquoted name ending in a number therefore
                // loses it. Parsing goes into a local because ParseNumber can write a partial
                // value on failure: "3b" would leave 3 in place of the default.
                if (space != std::string_view::npos && ParseNumber(rest.substr(space + 1), seconds)) {
                    a.seconds = seconds;
                    rest = Trim(rest.substr(0, space));
                }
                a.text = std::string(rest);
            }
            if (a.text.empty()) fail("await expects a name");
            if (a.seconds < 0) fail("an await cannot wait less than 0 seconds");
        }
        script.actions_.push_back(std::move(a));
    }
    return script;
}

ScriptedInput ScriptedInput::Load(const std::filesystem::path& file) {
    FileRead read = ReadRegularFile(file, kMaxFileBytes);
    if (read.state == FileReadState::Absent) throw ScriptedInputError(file.string(), 0, "no such file", "");
    if (!read) throw ScriptedInputError(file.string(), 0, "the scripted input file " + read.error, "");
    return Parse(std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()), file.string());
}

bool ScriptedInput::quits() const {
    return std::any_of(actions_.begin(), actions_.end(), [](const Action& a) { return a.kind == Kind::Quit; });
}

// The UI rectangle is asked first and its centre wins. The world hook is used only when the UI
// hook is unset or returns nothing. The result is empty when the object is not found or no hook
// can place it.
std::optional<Vector2> ScriptedInput::ScreenPointOf(const std::string& name, const ScriptedInputHooks& hooks) {
    GameObject* object = GameObject::Find(name);
    if (!object) return std::nullopt;
    if (hooks.uiScreenRect)
        if (auto rect = hooks.uiScreenRect(*object)) return rect->center();
    if (hooks.worldScreenPoint) return hooks.worldScreenPoint(*object);
    return std::nullopt;
}

// `at` is when the line was due and `now` is the time of this call, which may be later. Drags
// start from `at`, so a late frame does not stretch them: one due at 1.0 for 0.5 seconds is
// halfway at 1.25 even if it was started at 1.1.
bool ScriptedInput::Run(const Action& a, double at, double now, World& world, const ScriptedInputHooks& hooks,
                        std::vector<InputEvent>& out) {
    using E = InputEvent::Kind;
    auto pointer = [&](E kind, Vector2 at) {
        InputEvent e;
        e.kind = kind;
        e.position = at;
        out.push_back(e);
    };
    switch (a.kind) {
        case Kind::Tap:
            pointer(E::PointerDown, a.from);
            pointer(E::PointerUp, a.from);
            break;
        case Kind::Down: pointer(E::PointerDown, a.from); break;
        case Kind::Move: pointer(E::PointerMove, a.from); break;
        case Kind::Up: pointer(E::PointerUp, a.from); break;
        case Kind::Drag:
            pointer(E::PointerDown, a.from);
            drag_ = Drag{a.from, a.to, at, a.seconds};
            break;
        case Kind::TapName:
            if (auto at = ScreenPointOf(a.text, hooks)) {
                pointer(E::PointerDown, *at);
                pointer(E::PointerUp, *at);
            } else {
                // A missing object is only logged; the action still counts as run, so the script
                // moves on. Use an await before it to wait for the object.
                Log::Warning("scripted input line ", a.line, ": no active object \"", a.text, "\" to tap");
            }
            break;
        case Kind::DragName: {
            std::optional<Vector2> from = ScreenPointOf(a.text, hooks), to = ScreenPointOf(a.toName, hooks);
            if (!from || !to) {
                Log::Warning("scripted input line ", a.line, ": no active object \"", !from ? a.text : a.toName,
                             "\" to drag ", !from ? "from" : "to");
                break;
            }
            pointer(E::PointerDown, *from);
            drag_ = Drag{*from, *to, at, a.seconds};
            break;
        }
        case Kind::Await:
            // Looking for the object comes before the timeout check, so one that appears on the
            // very call where time would run out still succeeds.
            if (GameObject::Find(a.text)) return true;
            // The wait is counted from the first call that failed to find the object. Elapsed time
            // is 0 on that call, so even `await X 0` is looked for again on a later call before it
            // throws.
            if (!awaitSince_) awaitSince_ = now;
            if (now - *awaitSince_ > a.seconds + 1e-9) {
                std::ostringstream message;
                message << fileName_ << ":" << a.line << ": no active object \""
                        << Printable(a.text, ScriptedInputError::kEchoedCharacters) << "\" after " << a.seconds
                        << " seconds";
                throw ScriptedInputTimeout(message.str());
            }
            return false;
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::TouchDrag: {
            // Ending the finger's old drag before adding the new event keeps events in order and
            // keeps at most one entry per finger in touchDrags_.
            EndTouchDrag(a.finger, out);
            InputEvent e;
            e.finger = a.finger;
            e.position = a.from;
            e.kind = a.kind == Kind::TouchMove ? E::TouchMove : a.kind == Kind::TouchUp ? E::TouchEnd : E::TouchBegin;
            out.push_back(e);
            if (a.kind == Kind::TouchDrag) touchDrags_.push_back(Drag{a.from, a.to, at, a.seconds, a.finger});
            break;
        }
        case Kind::KeyDown:
        case Kind::KeyUp: {
            InputEvent e;
            e.kind = a.kind == Kind::KeyDown ? E::KeyDown : E::KeyUp;
            e.key = a.key;
            out.push_back(e);
            break;
        }
        case Kind::Screenshot:
            if (hooks.screenshot) hooks.screenshot(a.text);
            else Log::Info("scripted input line ", a.line, ": no renderer, screenshot ", a.text, " skipped");
            break;
        case Kind::Quit: world.RequestQuit(); break;
    }
    return true;
}

void ScriptedInput::StepDrag(double now, std::vector<InputEvent>& out) {
    if (!drag_) return;
    InputEvent e;
    e.kind = InputEvent::Kind::PointerMove;
    e.position = DragPoint(drag_->from, drag_->to, drag_->start, drag_->seconds, now);
    out.push_back(e);
    // The slack absorbs rounding: a drag from 0.1 lasting 0.2 ends at 0.30000000000000004, which
    // would otherwise miss a call at 0.3. The release uses the exact end point, not the
    // interpolated one.
    if (drag_->start + drag_->seconds <= now + 1e-9) {
        e.kind = InputEvent::Kind::PointerUp;
        e.position = drag_->to;
        out.push_back(e);
        drag_.reset();
    }
}

void ScriptedInput::StepTouchDrags(double now, std::vector<InputEvent>& out) {
    for (const Drag& d : touchDrags_) {
        InputEvent e;
        e.finger = d.finger;
        e.kind = InputEvent::Kind::TouchMove;
        e.position = DragPoint(d.from, d.to, d.start, d.seconds, now);
        out.push_back(e);
        if (d.start + d.seconds <= now + 1e-9) {
            e.kind = InputEvent::Kind::TouchEnd;
            e.position = d.to;
            out.push_back(e);
        }
    }
    // Finished drags are removed after the loop, since erasing inside it would invalidate the
    // iteration. The condition must stay the same as the one above, or a finger would be lifted
    // twice or never.
    std::erase_if(touchDrags_, [now](const Drag& d) { return d.start + d.seconds <= now + 1e-9; });
}

// Ends the drag whatever time it has left. The move to the end point comes before the lift, so the
// finger is seen to cover the full distance.
void ScriptedInput::EndTouchDrag(int finger, std::vector<InputEvent>& out) {
    auto it = std::find_if(touchDrags_.begin(), touchDrags_.end(), [finger](const Drag& d) { return d.finger == finger; });
    if (it == touchDrags_.end()) return;
    InputEvent e;
    e.finger = finger;
    e.position = it->to;
    e.kind = InputEvent::Kind::TouchMove;
    out.push_back(e);
    e.kind = InputEvent::Kind::TouchEnd;
    out.push_back(e);
    touchDrags_.erase(it);
}

void ScriptedInput::Advance(double now, World& world, const ScriptedInputHooks& hooks, std::vector<InputEvent>& out) {
    const double due = now + 1e-9;
    // Drags under way move before anything newer happens.
    StepDrag(now, out);
    StepTouchDrags(now, out);
    while (next_ < actions_.size()) {
        const Action& a = actions_[next_];
        const double at = a.relative ? previous_ + a.time : a.time;
        // Lines run strictly in file order, so the first one not yet due also stops the look at
        // those after it.
        if (at > due) break;
        if (drag_ && !IsTouch(a.kind)) {
            // An action that comes while a drag is under way ends it first, at its end point.
            drag_->seconds = 0;
            // With zero seconds StepDrag jumps to the end point and releases. This also keeps
            // order when one call covers several lines: a drag at 1 for 1 second and a tap at 3,
            // both reached at 5, give press, move, release and then the tap.
            StepDrag(now, out);
        }
        if (!Run(a, at, now, world, hooks, out)) break;  // an await still waiting holds every later line
        // Later "+S" lines count from this line's time; an await's is when its object appeared.
        previous_ = a.kind == Kind::Await && awaitSince_ ? now : at;
        awaitSince_.reset();
        ++next_;
        // A drag of zero seconds is finished within the same call, so it does not stay open until
        // the next one. The line below does the same for touch drags.
        if (drag_ && drag_->seconds <= 0) StepDrag(now, out);
        if (a.kind == Kind::TouchDrag && a.seconds <= 0) EndTouchDrag(a.finger, out);
    }
}

}  // namespace engine

#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using Kind = ScriptedInput::Action::Kind;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Splits off the first whitespace-separated word.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest[end]))) ++end;
    std::string_view word = rest.substr(0, end);
    rest = Trim(rest.substr(end));
    return word;
}

bool ParseNumber(std::string_view word, double& out) {
    if (word.empty()) return false;
    if (word.front() == '+') word.remove_prefix(1);
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

struct ActionSpec {
    const char* name;
    Kind kind;
    int numbers;  // how many numbers follow (-1: the rest of the line is text)
};

constexpr ActionSpec kSpecs[] = {
    {"tap", Kind::Tap, 2},          {"down", Kind::Down, 2},          {"move", Kind::Move, 2},
    {"up", Kind::Up, 2},            {"drag", Kind::Drag, 5},          {"tap-name", Kind::TapName, -1},
    {"key-down", Kind::KeyDown, -2}, {"key-up", Kind::KeyUp, -2},     {"screenshot", Kind::Screenshot, -1},
    {"quit", Kind::Quit, 0},
};

}  // namespace

ScriptedInputError::ScriptedInputError(const std::string& file, int line, const std::string& message,
                                       std::string_view text)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message +
                         (text.empty() ? std::string() : ": " + std::string(Trim(text)))),
      line_(line) {}

ScriptedInput ScriptedInput::Parse(std::string_view text, const std::string& fileName) {
    ScriptedInput script;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        std::size_t eol = text.find('\n');
        std::string_view raw = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        std::string_view line = raw.substr(0, raw.find('#'));
        if (Trim(line).empty()) continue;
        auto fail = [&](const std::string& why) { throw ScriptedInputError(fileName, lineNumber, why, raw); };

        std::string_view rest = line;
        Action a;
        a.line = lineNumber;
        if (!ParseNumber(NextWord(rest), a.time) || a.time < 0) fail("expected a time in seconds (0 or more)");
        std::string_view name = NextWord(rest);
        const ActionSpec* spec = nullptr;
        for (const ActionSpec& s : kSpecs)
            if (name == s.name) spec = &s;
        if (!spec) fail(name.empty() ? "expected an action after the time" : "unknown action \"" + std::string(name) + "\"");
        a.kind = spec->kind;
        if (spec->numbers >= 0) {
            double v[5] = {};
            for (int i = 0; i < spec->numbers; ++i)
                if (!ParseNumber(NextWord(rest), v[i])) fail(std::string(spec->name) + " expects " + std::to_string(spec->numbers) + " numbers");
            if (!rest.empty()) fail("unexpected text after " + std::string(spec->name));
            a.from = {static_cast<float>(v[0]), static_cast<float>(v[1])};
            a.to = {static_cast<float>(v[2]), static_cast<float>(v[3])};
            a.seconds = v[4];
            if (a.kind == Kind::Drag && a.seconds < 0) fail("a drag cannot last less than 0 seconds");
        } else if (spec->numbers == -1) {
            if (rest.empty()) fail(std::string(spec->name) + " expects a name");
            a.text = std::string(rest);
        } else {
            std::string_view keyName = NextWord(rest);
            a.key = KeyFromName(keyName);
            if (a.key == Key::None) fail("unknown key \"" + std::string(keyName) + "\"");
            if (!rest.empty()) fail("unexpected text after the key");
        }
        script.actions_.push_back(std::move(a));
    }
    // Lines may be written out of order; equal times keep their file order.
    std::stable_sort(script.actions_.begin(), script.actions_.end(),
                     [](const Action& x, const Action& y) { return x.time < y.time; });
    return script;
}

ScriptedInput ScriptedInput::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptedInputError(file.string(), 0, "cannot read the scripted input file", "");
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), file.string());
}

std::optional<Vector2> ScriptedInput::ScreenPointOf(const std::string& name, const ScriptedInputHooks& hooks) {
    GameObject* object = GameObject::Find(name);
    if (!object) return std::nullopt;
    if (hooks.uiScreenRect)
        if (auto rect = hooks.uiScreenRect(*object)) return rect->center();
    if (hooks.worldScreenPoint) return hooks.worldScreenPoint(*object);
    return std::nullopt;
}

void ScriptedInput::Run(const Action& a, World& world, const ScriptedInputHooks& hooks, std::vector<InputEvent>& out) {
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
            drag_ = Drag{a.from, a.to, a.time, a.seconds};
            break;
        case Kind::TapName:
            if (auto at = ScreenPointOf(a.text, hooks)) {
                pointer(E::PointerDown, *at);
                pointer(E::PointerUp, *at);
            } else {
                Log::Warning("scripted input line ", a.line, ": no active object \"", a.text, "\" to tap");
            }
            break;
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
}

void ScriptedInput::Advance(double now, World& world, const ScriptedInputHooks& hooks, std::vector<InputEvent>& out) {
    const double due = now + 1e-9;
    auto stepDrag = [&] {
        if (!drag_) return;
        InputEvent e;
        double t = drag_->seconds > 0 ? (now - drag_->start) / drag_->seconds : 1;
        e.kind = InputEvent::Kind::PointerMove;
        e.position = Vector2::LerpUnclamped(drag_->from, drag_->to, static_cast<float>(std::clamp(t, 0.0, 1.0)));
        out.push_back(e);
        if (drag_->start + drag_->seconds <= due) {
            e.kind = InputEvent::Kind::PointerUp;
            e.position = drag_->to;
            out.push_back(e);
            drag_.reset();
        }
    };
    // A drag under way moves before anything newer happens.
    if (drag_) stepDrag();
    while (next_ < actions_.size() && actions_[next_].time <= due) {
        const Action& a = actions_[next_++];
        if (drag_) {
            // An action that comes while a drag is under way ends it first, at its end point.
            drag_->seconds = 0;
            stepDrag();
        }
        Run(a, world, hooks, out);
        if (a.kind == Kind::Drag && drag_ && drag_->seconds <= 0) stepDrag();
    }
}

}  // namespace engine

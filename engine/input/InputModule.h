#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/WorldModule.h"
#include "engine/input/InputEvent.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/SdlInput.h"

namespace engine {

class InputState;

// Frame step 1: brings the world's input state (Input::...) up to date from
// the SDL window's events, the scripted input and events fed by tests, in
// that order.
class InputModule : public WorldModule {
public:
    // Reads the scripted input file when one is named; throws
    // ScriptedInputError when a line does not parse.
    explicit InputModule(const std::filesystem::path& scriptedInputFile = {});

    // The input module of the current world; null when none is installed.
    static InputModule* Current();

    void OnInput(World& world) override;

    // ---- Feeding (tests and tools): applied at the start of the next frame ----
    void Feed(const InputEvent& event) { fed_.push_back(event); }
    // Screen pixels, origin bottom-left; button 0 is the primary.
    void FeedPointerDown(Vector2 at, int button = 0);
    void FeedPointerMove(Vector2 at);
    void FeedPointerUp(Vector2 at, int button = 0);
    void FeedTouchBegin(int finger, Vector2 at);
    void FeedTouchMove(int finger, Vector2 at);
    void FeedTouchEnd(int finger, Vector2 at);
    void FeedKeyDown(Key key);
    void FeedKeyUp(Key key);

    // ---- Hooks for other modules ----
    // Sees every SDL event polled in a window (resize, F11 for full screen...).
    void AddSdlEventListener(SdlInput::Listener listener) { sdlListeners_.push_back(std::move(listener)); }
    // What scripted input needs of the UI and the renderer.
    ScriptedInputHooks& scriptedHooks() { return hooks_; }
    // The script read at start-up; null when there is none.
    const ScriptedInput* script() const { return script_ ? &*script_ : nullptr; }

private:
    std::optional<ScriptedInput> script_;
    ScriptedInputHooks hooks_;
    SdlInput sdl_;
    std::vector<SdlInput::Listener> sdlListeners_;
    std::vector<InputEvent> fed_;
    std::vector<InputEvent> frame_;
};

}  // namespace engine

/*
 * Gathers a frame's input events into one list and applies them in sequence to the world's
 * InputState. OnInput does the work; the Feed functions only queue events in fed_, where they wait
 * for the next OnInput. As fed events are appended last, they have the final say when several
 * sources touch the same key or button.
 */
#include "engine/input/InputModule.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"

namespace engine {

InputModule::InputModule(const std::filesystem::path& scriptedInputFile) {
    if (!scriptedInputFile.empty()) script_ = ScriptedInput::Load(scriptedInputFile);
}

InputModule* InputModule::Current() {
    World* world = World::Current();
    return world ? world->Module<InputModule>() : nullptr;
}

void InputModule::OnInput(World& world) {
    InputState& state = world.Local<InputState>();
    // Has to come before the Apply calls, since it clears the pressed and released marks that they
    // set.
    state.BeginFrame();
    frame_.clear();
    sdl_.Poll(world, sdlListeners_, frame_);
    if (script_) script_->Advance(world.time().unscaledTime, world, hooks_, frame_);
    frame_.insert(frame_.end(), fed_.begin(), fed_.end());
    // Emptied once copied, or the same events would be applied again next frame.
    fed_.clear();
    for (const InputEvent& e : frame_) state.Apply(e);
}

namespace {
InputEvent Make(InputEvent::Kind kind, Vector2 at, int button = 0, int finger = 0) {
    InputEvent e;
    e.kind = kind;
    e.position = at;
    e.button = button;
    e.finger = finger;
    return e;
}
}  // namespace

void InputModule::FeedPointerDown(Vector2 at, int button) { Feed(Make(InputEvent::Kind::PointerDown, at, button)); }
void InputModule::FeedPointerMove(Vector2 at) { Feed(Make(InputEvent::Kind::PointerMove, at)); }
void InputModule::FeedPointerUp(Vector2 at, int button) { Feed(Make(InputEvent::Kind::PointerUp, at, button)); }
void InputModule::FeedTouchBegin(int finger, Vector2 at) { Feed(Make(InputEvent::Kind::TouchBegin, at, 0, finger)); }
void InputModule::FeedTouchMove(int finger, Vector2 at) { Feed(Make(InputEvent::Kind::TouchMove, at, 0, finger)); }
void InputModule::FeedTouchEnd(int finger, Vector2 at) { Feed(Make(InputEvent::Kind::TouchEnd, at, 0, finger)); }

void InputModule::FeedKeyDown(Key key) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyDown;
    e.key = key;
    Feed(e);
}

void InputModule::FeedKeyUp(Key key) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyUp;
    e.key = key;
    Feed(e);
}

}  // namespace engine

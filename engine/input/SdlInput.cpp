/*
 * Drains SDL's event queue and turns mouse, finger and key events into the engine's input events,
 * with y counted upwards from the bottom. Poll shows each raw event to the listeners and then
 * passes it to Translate, which appends at most one input event or drops it. The finger table
 * lives across polls, so a finger keeps its small number from touch to lift.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace engine {

bool SdlInput::Available() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// Letters, digits and function keys are mapped by offset, so the matching Key enumerators must
// stay consecutive and in the same order: SDLK_c is 2 past SDLK_a and becomes Key::A + 2.
Key SdlInput::KeyFromSdl(std::int32_t k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LCTRL: return Key::LeftControl;
        default: return Key::None;
    }
}

int SdlInput::FingerFor(std::int64_t sdlFinger, bool begin) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    // Only a finger-down may claim a number. A motion or lift from an unknown finger gives -1, and
    // Translate drops it.
    if (!begin) return -1;
    int id = 0;  // the lowest number no finger down holds
    // The map is ordered by SDL id, not by number, so the scan restarts after each clash. With
    // numbers 1 and 0 in use in that order, 0 clashes, the restart finds 1 taken, and the next
    // pass settles on 2.
    for (bool taken = true; taken; ) {
        taken = false;
        for (const auto& [_, used] : fingers_)
            if (used == id) { taken = true; ++id; break; }
    }
    fingers_[sdlFinger] = id;
    return id;
}

void SdlInput::Translate(const SDL_Event& e, World& world, std::vector<InputEvent>& out) {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // SDL counts mouse rows from the top, starting at 0. With a height of 600, row 0 becomes 599
    // and row 599 becomes 0.
    auto mouseAt = [h](int x, int y) { return Vector2{static_cast<float>(x), h - 1 - static_cast<float>(y)}; };
    InputEvent ev;
    switch (e.type) {
        case SDL_QUIT: world.RequestQuit(); return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // fingers come as finger events
            ev.kind = InputEvent::Kind::PointerMove;
            ev.position = mouseAt(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can synthesize mouse clicks from touches; letting them through would report one
            // tap both as a pointer and as a touch.
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
            ev.button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            ev.position = mouseAt(e.button.x, e.button.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            bool begin = e.type == SDL_FINGERDOWN;
            ev.finger = FingerFor(static_cast<std::int64_t>(e.tfinger.fingerId), begin);
            if (ev.finger < 0) return;
            ev.kind = begin ? InputEvent::Kind::TouchBegin
                            : e.type == SDL_FINGERUP ? InputEvent::Kind::TouchEnd : InputEvent::Kind::TouchMove;
            // Finger positions arrive as fractions of the window, so they are scaled: y 0.25 at
            // height 600 gives 450.
            ev.position = {e.tfinger.x * w, (1 - e.tfinger.y) * h};
            // Freed only after FingerFor has looked the number up for this last event. The next
            // finger down can then reuse it.
            if (e.type == SDL_FINGERUP) fingers_.erase(static_cast<std::int64_t>(e.tfinger.fingerId));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL repeat key-down events; dropping them leaves one KeyDown per
            // press.
            if (e.key.repeat) return;
            ev.key = KeyFromSdl(e.key.keysym.sym);
            if (ev.key == Key::None) return;
            ev.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            break;
        default: return;
    }
    out.push_back(ev);
}

void SdlInput::Poll(World& world, const std::vector<Listener>& listeners, std::vector<InputEvent>& out) {
    if (!Available()) return;
    // Iterating over the copy keeps the loop valid if the caller's list changes. A listener added
    // meanwhile is first called on the next Poll.
    const std::vector<Listener> snapshot = listeners;  // a listener may add another
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        for (const Listener& listener : snapshot) listener(e);
        Translate(e, world, out);
    }
}

}  // namespace engine

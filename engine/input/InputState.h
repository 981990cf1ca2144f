#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

// One pointer happening of this frame, kept in order for the event system:
// the mouse's primary button as pointer kMousePointerId, each touch by its
// finger id.
struct PointerTransition {
    enum class Kind { Down, Move, Up };
    int pointerId = 0;
    Kind kind = Kind::Move;
    // Screen pixels, origin bottom-left.
    Vector2 position;
};

// The input of one world: buttons, keys, pointer and touches, as this frame
// sees them. Lives in the world (World::Local), so each test starts clean.
class InputState {
public:
    static constexpr int kButtons = 3;

    // Clears this frame's pressed and released marks, drops touches that
    // ended last frame and makes the others stationary.
    void BeginFrame();
    // Applies one event on top of this frame's state.
    void Apply(const InputEvent& event);

    // Mouse button or, for button 0, the primary touch: went down, came up,
    // is down this frame.
    bool ButtonPressed(int button) const;
    bool ButtonReleased(int button) const;
    bool ButtonHeld(int button) const;
    bool KeyPressed(Key key) const { return Valid(key) && keyPressed_[Index(key)]; }
    bool KeyReleased(Key key) const { return Valid(key) && keyReleased_[Index(key)]; }
    bool KeyHeld(Key key) const { return Valid(key) && keyHeld_[Index(key)]; }
    // The primary pointer (mouse, or the primary touch) in screen pixels.
    Vector2 pointerPosition() const { return pointerPosition_; }
    // Whether any pointer or touch has been seen yet (before that the
    // position means nothing and nothing hovers).
    bool pointerSeen() const { return pointerSeen_; }
    // Fingers on the screen this frame, in the order they went down.
    const std::vector<Touch>& touches() const { return touches_; }
    // This frame's pointer happenings, in order.
    const std::vector<PointerTransition>& transitions() const { return transitions_; }
    // Finger id of the touch that acts as the primary pointer; -1 when none.
    int primaryFinger() const { return primaryFinger_; }

private:
    static bool Valid(Key key) { return static_cast<int>(key) > 0 && static_cast<int>(key) < kKeyTableSize; }
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static bool ValidButton(int b) { return b >= 0 && b < kButtons; }
    void Transition(int pointerId, PointerTransition::Kind kind, Vector2 position);
    Touch* FindTouch(int finger);
    void PrimaryDown(Vector2 position);
    void PrimaryUp();

    std::array<bool, kButtons> mouseHeld_{};
    std::array<bool, kButtons> pressed_{};
    std::array<bool, kButtons> released_{};
    std::bitset<kKeyTableSize> keyHeld_;
    std::bitset<kKeyTableSize> keyPressed_;
    std::bitset<kKeyTableSize> keyReleased_;
    Vector2 pointerPosition_;
    bool pointerSeen_ = false;
    std::vector<Touch> touches_;
    int primaryFinger_ = -1;
    std::vector<PointerTransition> transitions_;
};

}  // namespace engine

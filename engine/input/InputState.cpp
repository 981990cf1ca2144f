/*
 * Turns raw events into state that can be queried: held flags that persist, pressed and released
 * marks that last until the next BeginFrame, a touch list and an ordered list of pointer
 * transitions. BeginFrame must run before the frame's Apply calls. Marks and held flags are
 * separate, so a button that goes down and up within one frame reads as pressed and released but
 * not held.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/input/PointerEvents.h"

namespace engine {

void InputState::BeginFrame() {
    pressed_.fill(false);
    released_.fill(false);
    keyPressed_.reset();
    keyReleased_.reset();
    transitions_.clear();
    // A touch that ended stays listed for the rest of that frame so its last phase can be read. It
    // has to go before the loop below, which would turn it back into Stationary.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

bool InputState::ButtonPressed(int button) const { return ValidButton(button) && pressed_[static_cast<std::size_t>(button)]; }
bool InputState::ButtonReleased(int button) const { return ValidButton(button) && released_[static_cast<std::size_t>(button)]; }

bool InputState::ButtonHeld(int button) const {
    if (!ValidButton(button)) return false;
    // A finger's hold is not recorded in mouseHeld_, so button 0 checks both sources.
    return mouseHeld_[static_cast<std::size_t>(button)] || (button == 0 && primaryFinger_ >= 0);
}

void InputState::Transition(int pointerId, PointerTransition::Kind kind, Vector2 position) {
    // Several moves of one pointer in a row only matter by where they end.
    if (kind == PointerTransition::Kind::Move && !transitions_.empty() && transitions_.back().pointerId == pointerId &&
        transitions_.back().kind == PointerTransition::Kind::Move) {
        // Moves to x 10, 20 and 30 in a row leave one entry at 30. A Down, an Up or another
        // pointer's entry in between starts a new one, which keeps the order intact.
        transitions_.back().position = position;
        return;
    }
    transitions_.push_back({pointerId, kind, position});
}

Touch* InputState::FindTouch(int finger) {
    // Finished touches are skipped, so a finger id can begin again in the frame it ended; the list
    // then holds both entries.
    for (Touch& t : touches_)
        if (t.fingerId == finger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

void InputState::PrimaryDown(Vector2 position) {
    pressed_[0] = true;
    pointerPosition_ = position;
}

void InputState::PrimaryUp() { released_[0] = true; }

void InputState::Apply(const InputEvent& e) {
    using K = InputEvent::Kind;
    using T = PointerTransition::Kind;
    switch (e.kind) {
        case K::PointerDown:
        case K::PointerUp:
        case K::PointerMove: {
            pointerSeen_ = true;
            pointerPosition_ = e.position;
            if (e.kind == K::PointerMove) {
                Transition(kMousePointerId, T::Move, e.position);
                break;
            }
            if (!ValidButton(e.button)) break;
            auto b = static_cast<std::size_t>(e.button);
            bool down = e.kind == K::PointerDown;
            if (mouseHeld_[b] == down) {  // a repeated down or a stray up changes nothing
                // The button did not change but the position may have, so it is passed on as a
                // move.
                if (e.button == 0) Transition(kMousePointerId, T::Move, e.position);
                break;
            }
            mouseHeld_[b] = down;
            (down ? pressed_ : released_)[b] = true;
            if (e.button == 0) Transition(kMousePointerId, down ? T::Down : T::Up, e.position);
            break;
        }
        case K::TouchBegin: {
            if (e.finger < 0 || FindTouch(e.finger)) break;
            pointerSeen_ = true;
            touches_.push_back({e.finger, e.position, {}, TouchPhase::Began});
            // The first finger while nothing else holds the primary button
            // becomes the primary pointer: a touch is a tap.
            if (primaryFinger_ < 0 && !mouseHeld_[0]) {
                // This is decided only when a touch begins: if the primary finger lifts while
                // others stay down, none of them takes over.
                primaryFinger_ = e.finger;
                PrimaryDown(e.position);
            }
            Transition(e.finger, T::Down, e.position);
            break;
        }
        case K::TouchMove:
        case K::TouchEnd: {
            Touch* t = FindTouch(e.finger);
            if (!t) break;
            // Adds up over the frame: moves from x 5 to 8 and then to 12 give 3 + 4 = 7.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            bool end = e.kind == K::TouchEnd;
            // Ended replaces any phase, while a move leaves Began in place so that a new touch is
            // still seen as new this frame.
            if (end) t->phase = TouchPhase::Ended;
            else if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            if (e.finger == primaryFinger_) {
                pointerPosition_ = e.position;
                if (end) {
                    PrimaryUp();
                    primaryFinger_ = -1;
                }
            }
            Transition(e.finger, end ? T::Up : T::Move, e.position);
            break;
        }
        case K::KeyDown:
        case K::KeyUp: {
            if (!Valid(e.key)) break;
            bool down = e.kind == K::KeyDown;
            if (keyHeld_[Index(e.key)] == down) break;  // key repeat
            keyHeld_[Index(e.key)] = down;
            (down ? keyPressed_ : keyReleased_)[Index(e.key)] = true;
            break;
        }
    }
}

}  // namespace engine

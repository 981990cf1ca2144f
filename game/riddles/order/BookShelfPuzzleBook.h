#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BookShelfPuzzleController;

// One book of the bookshelf, a button named by its object. Tapped it goes
// in (joining the order) or comes out (leaving it). A book that was in when
// the shelf was shown joins the order only once pulled out and pushed back.
class BookShelfPuzzleBook : public engine::Component {
public:
    // In; authored as the start state.
    bool pressed = false;
    // A push-in is not under way.
    bool canReset = true;
    // The shelf's sound source; the shelf, found when created.
    engine::Ref<engine::AudioSource> sound;
    engine::Ref<BookShelfPuzzleController> controller;

    void PressBook();
    // Pulls the book out.
    void UnPressBook();

    void OnCreated() override;
    void OnEnable() override;

    static void Describe(engine::TypeBuilder<BookShelfPuzzleBook>& t);

private:
    engine::Routine ActivateAnimator();
    engine::Routine PushIn();
    void SetPress(bool value);
    void LeaveOrder();

    // The "Pressed" bool as set when the book was last shown.
    bool inWhenShown_ = false;
};

}  // namespace game

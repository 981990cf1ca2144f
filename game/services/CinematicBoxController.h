#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The cinematic letterbox bars (the object tagged "CinematicBox", made from
// the resource "LetterBox"): they come in and go out on the bus's cinematic
// events through the animator bool "Cinematic_On".
class CinematicBoxController : public engine::Component {
public:
    // The bars' state machine; its own object's animator when not authored.
    engine::Ref<engine::Animator> anim;

    // Brings the bars in.
    void OnCinematicOn();
    // Takes the bars out.
    void OnCinematicOff();

    void OnCreated() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<CinematicBoxController>& t);

private:
    void SetBars(bool on);
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "engine/task/RoutineHandle.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// A bench for trying typewriter speeds on a text, apart from the game: the
// text is hidden when created; key S types it out in a loop (starting over
// from the beginning each time it is pressed and each time the text is
// fully shown), key F stops and shows all of it.
class TypewriteEffect : public engine::Component {
public:
    // Characters added per step.
    int characterSpeed = 1;
    // Seconds of game time between steps.
    float timeBetween = 0.05f;

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<TypewriteEffect>& t);

private:
    engine::Routine Loop();

    engine::Ref<engine::Text> text_;
    engine::RoutineHandle typing_;
};

}  // namespace game

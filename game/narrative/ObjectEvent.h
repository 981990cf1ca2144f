#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/narrative/SequentialEvent.h"

namespace engine {
class GameObject;
}

namespace game {

// Shows or hides a scene object at once; finished one frame later.
class ObjectEvent : public SequentialEvent {
public:
    // The object switched; required.
    engine::Ref<engine::GameObject> _gameObject;
    // Its new active state.
    bool setActive = false;

    void Execute() override;

    static void Describe(engine::TypeBuilder<ObjectEvent>& t);

private:
    engine::Routine Run();
};

}  // namespace game

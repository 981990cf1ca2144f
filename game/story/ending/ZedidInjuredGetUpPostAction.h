#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class SequentialEventBuilder;
class UnlockingMechanicController;

// The injured hero's fall and his getting up, each an authored step list
// that can be played again; Done marks him up.
class ZedidInjuredGetUpPostAction : public engine::Component {
public:
    // The flag Done sets; given by Fall.
    int stepIndexCurrent = 0;
    engine::Ref<SequentialEventBuilder> fallCutscene;
    engine::Ref<SequentialEventBuilder> getUpCutscene;
    engine::Ref<UnlockingMechanicController> unlockingMechanicController;

    // Replays the fall and gives the tap game a fresh start.
    void Fall(int stepIndex);
    // Replays the getting up.
    void GetUp();
    // Sets the flag given to Fall.
    void Done();

    static void Describe(engine::TypeBuilder<ZedidInjuredGetUpPostAction>& t);

private:
    void Replay(SequentialEventBuilder* list, const char* what);
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
class Light2D;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class InteractionController;

// The end of the grandfather's candle ritual: its sound, a fade, and the
// candy left to pick up. A later visit finds the room as the ritual left
// it: every candle burning but the two blown out last (1 and 3), the
// cigarette and the glass in their places.
class RitualPostAction : public PostInteractionEventBase {
public:
    // The candles the ritual leaves out.
    static constexpr int kCandlesLeftOut[] = {1, 3};

    engine::Ref<InteractionController> candyItemPickUp;
    std::vector<engine::Ref<engine::GameObject>> candles;
    std::vector<engine::Ref<engine::Light2D>> candleLights;
    engine::Ref<engine::GameObject> cigaretteOk;
    engine::Ref<engine::GameObject> glassOk;

    void OnCreated() override;
    void DoAction() override;

    static void Describe(engine::TypeBuilder<RitualPostAction>& t);

private:
    void ShowRoomAfterRitual();
    engine::Routine RitualEnding();
};

}  // namespace game

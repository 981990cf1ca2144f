#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The gramophone of the ritual room: using it brings out the grandfather's
// candle ritual, and while the ritual is unfinished the gramophone plays
// its hint whenever the ritual allows (the ritual asks when it loads its
// state). Its flag is set by the use that starts it, not here; once the
// ritual's own flag is set the gramophone has done its part and hides.
class GramaphonePostAction : public PostInteractionEventBase {
public:
    // The ritual's object (it carries GrandfatherRitualRiddle).
    engine::Ref<engine::GameObject> ritualRiddle;
    int ritualDoneStepIndex = 0;

    void OnCreated() override;
    // Shows the ritual.
    void DoAction() override;
    // Plays the gramophone when it has been used, the ritual is unfinished
    // and the ritual says its music may play.
    void CheckForGramaphonePostAction();

    static void Describe(engine::TypeBuilder<GramaphonePostAction>& t);
};

}  // namespace game

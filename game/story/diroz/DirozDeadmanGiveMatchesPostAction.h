#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class BaseItem;
class InventoryController;

// The dead man in the ritual house: his talk's end gives Diroz the matches
// and the game back. Its flag keeps a second talk from giving them again.
class DirozDeadmanGiveMatchesPostAction : public PostInteractionEventBase {
public:
    engine::AssetRef<BaseItem> matches;
    // Found when created.
    engine::Ref<InventoryController> inventory;

    void OnCreated() override;
    void DoAction() override;

    static void Describe(engine::TypeBuilder<DirozDeadmanGiveMatchesPostAction>& t);

private:
    engine::Routine GiveMatches();
};

}  // namespace game

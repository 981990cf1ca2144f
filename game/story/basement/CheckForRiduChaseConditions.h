#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BaseItem;

// Ridu's chase is offered only to a hero who carries the screwdriver and
// has taken the walkie-talkie.
class CheckForRiduChaseConditions : public engine::Component {
public:
    engine::AssetRef<BaseItem> screwDriver;
    engine::AssetRef<BaseItem> walkieTalkie;
    std::vector<engine::Ref<engine::GameObject>> chaseInteractions;

    void OnCreated() override;
    // Both conditions hold.
    bool ConditionsMet() const;

    static void Describe(engine::TypeBuilder<CheckForRiduChaseConditions>& t);
};

}  // namespace game

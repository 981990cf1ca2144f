#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class ElevatorLoadLevel;

// Once Dovod has pressed it with his muddy hand, the elevator's panel shows
// the dirty button. Nothing here runs a moment: it only restores the look.
class DovodElevatorButtonMud : public PostInteractionEventBase {
public:
    // Where the button stands in the elevator's floor panel: child 4 of its child 1.
    static constexpr int kButtonRow = 1;
    static constexpr int kButton = 4;

    engine::AssetRef<engine::Sprite> muddyButton;
    // The scene's elevator, found when created.
    engine::Ref<ElevatorLoadLevel> elevator;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<DovodElevatorButtonMud>& t);
};

}  // namespace game

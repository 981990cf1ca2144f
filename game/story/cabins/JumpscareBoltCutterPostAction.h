#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class InventoryItem;
class PlayerController;

// With the bolt cutter in hand the paperman runs at the hero: close up, a
// blink, and gone. Without it nothing happens and it may be tried again.
class JumpscareBoltCutterPostAction : public PostInteractionEventBase {
public:
    engine::AssetRef<InventoryItem> boltCutter;
    // The paperman's body (animator bool "Horror") and the object that carries it.
    engine::Ref<engine::GameObject> paperman;
    engine::Ref<engine::GameObject> papermanParent;
    // The hero; the scene's first when not linked.
    engine::Ref<PlayerController> player;
    engine::Ref<engine::AudioSource> sfx;
    engine::Ref<engine::AudioSource> extraSfx1;
    engine::Ref<engine::AudioSource> extraSfx2;
    // Seconds of the paperman's run to the hero.
    float time = 2;

    void DoAction() override;

    static void Describe(engine::TypeBuilder<JumpscareBoltCutterPostAction>& t);

private:
    engine::Routine JumpscareCutscene();

    bool playing_ = false;
};

}  // namespace game

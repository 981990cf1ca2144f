#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BaseItem;
class InteractionController;
class PlayAsNPCController;
class SequentialEventBuilder;

// The death zone by the ritual house's door. Diroz walking in with the key
// but without the item that makes it safe dies: a laugh, a fade, the death
// sequence with her scream, and the room's own game-over screen; the key
// goes back and the room's progress is undone for the retry. With both
// items the zone is disarmed for good.
class CandAndKeyPostAction : public PostInteractionEventBase {
public:
    // Seconds of the death routine's waits.
    static constexpr float kLaughSeconds = 2;
    static constexpr float kFadeSeconds = 2;
    static constexpr float kIntoFadeSeconds = 1;
    static constexpr float kBeforeGameOverSeconds = 1;

    engine::AssetRef<BaseItem> requiredItemInInventory;
    engine::AssetRef<BaseItem> keyItemInInventory;
    // Step flags the death clears (the room's progress).
    std::vector<int> stepIndicesToFalse;
    engine::Ref<engine::GameObject> gameOverPanel;
    engine::Ref<engine::GameObject> deathTrigger;
    // The key's pick-up, which arms the zone.
    engine::Ref<InteractionController> deathTriggerActivateTriggerInteraction;
    engine::Ref<SequentialEventBuilder> deathCutscene;
    engine::Ref<engine::Transform> deathPosition;
    engine::Ref<engine::AudioSource> laugh;
    engine::Ref<engine::AudioSource> dirozScream;
    // The death sequence's step during which she screams.
    int screamEventId = 0;

    void OnCreated() override;
    // Diroz entered the zone.
    void DoAction() override;

    static void Describe(engine::TypeBuilder<CandAndKeyPostAction>& t);

private:
    bool Holds(const engine::AssetRef<BaseItem>& item) const;
    void HideArming();
    engine::Routine Death();
    bool dying_ = false;
    bool screamed_ = false;
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class DialogueInteractionController;
class NPCFollowController;
class PlayerController;

// The floor below the arena: the hero and Diroz walk to the corpse and
// talk, then the syndicate's cutscene hands over to the janitor room. Once
// the hero has got up in the janitor room, the floor only shows the
// syndicate's remains.
class ZedidDirozCutscenesDialoguesAfterRovad : public engine::Component {
public:
    // Seconds the hero's scripted walk may take before the walk goes on
    // without reaching its mark (a boundary or a wall in his way).
    static constexpr float kWalkLimitSeconds = 30;
    // Seconds the syndicate's group animation plays before the fade.
    static constexpr float kSyndicateSeconds = 11;
    static constexpr const char* kJanitorRoomScene = "JanitorRoom-TheRoom";
    static constexpr int kJanitorRoomRespawnPoint = 1;

    int zedidJanitorRoomGotUpStepIndex = 0;
    engine::Ref<engine::GameObject> sendikaFinal;
    engine::Ref<DialogueInteractionController> firstDialogue;
    engine::Ref<DialogueInteractionController> secondDialogue;
    engine::Ref<engine::Transform> zedidTargetSecond;
    engine::Ref<engine::Transform> dirozTargetSecond;
    engine::Ref<engine::Transform> finalCutsceneCamera;

    // The walk to `target` and both talks; nothing once the hero has got up.
    void FirstCutsceneDialogueTowardsTheCorpse(engine::Transform* target);
    // The syndicate's cutscene on the group under `syndicate`, then the
    // janitor room (saved: respawn point 1, facing right).
    void FinalCutscene(engine::Transform* syndicate);

    void OnCreated() override;
    // Walks the hero while the scripted walk runs.
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<ZedidDirozCutscenesDialoguesAfterRovad>& t);

private:
    engine::Routine WalkToTheCorpse(engine::Ref<engine::Transform> target);
    engine::Routine Syndicate(engine::Ref<engine::Transform> syndicate);
    bool GotUp() const;

    engine::Ref<PlayerController> player;
    engine::Ref<NPCFollowController> diroz;
    bool startPlayerMovement = false;
};

}  // namespace game

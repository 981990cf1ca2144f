#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class AudioClip;
class AudioSource;
class Light2D;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class DialogueInteractionController;
class FanBladeRotationController;
class InteractionController;
class NPCFollowController;
class PlayerController;

// At the top of the lift: the two are placed for a talk in which the hero
// changes into his first outfit and the square fan is switched off; the fan
// riddles show once the talk is over (its end script calls DoAction2).
class ZedidDirozAfterElevatorDialogueFirstPostAction : public PostInteractionEventBase {
public:
    // The talk line (counted from 1) from which the outfit has been changed.
    static constexpr int kChangeDressAfterLine = 6;

    engine::Ref<engine::Transform> zedidPos;
    engine::Ref<engine::Transform> dirozPos;
    std::vector<engine::Ref<InteractionController>> fanblades;
    engine::Ref<DialogueInteractionController> dialogue;
    engine::Ref<PlayerController> zedid;
    // Found when it runs.
    engine::Ref<NPCFollowController> diroz;
    engine::Ref<FanBladeRotationController> squareFanblade;
    engine::Ref<engine::Light2D> fanbladeLight;
    engine::Ref<engine::AudioSource> squareFanBladeSFX;
    engine::AssetRef<engine::AudioClip> squareFanBladeOffClip;
    // Run-time: the outfit was changed during this run of the talk.
    bool finishedChangeDress = false;

    void OnCreated() override;
    void DoAction() override;
    // The talk is over: the fan riddles show and Diroz follows again.
    void DoAction2();
    // Watches the talk for the line at which the hero has changed.
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<ZedidDirozAfterElevatorDialogueFirstPostAction>& t);

private:
    engine::Routine BeginDialogue();
    void ShowFanblades(bool shown);
    void ChangeDressAndStopFan();
};

}  // namespace game

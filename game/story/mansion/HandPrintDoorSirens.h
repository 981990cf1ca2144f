#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class DialogueInteractionController;
class SirenAudioDontDestroy;
class SirensController;

// The hand print accepted after the nightmare: sirens, and Dovod walking up
// to the hero for their talk, with a checkpoint save once he sits again.
class HandPrintDoorSirens : public engine::Component {
public:
    // Dovod's walk, world units per second; he only walks rightward.
    static constexpr float kDovodSpeed = 0.35f;

    int stepIndexHandPrintDoorNightmare = 0;
    int stepIndexForSirensActivation = 0;
    engine::Ref<engine::GameObject> dovod;
    engine::Ref<engine::Transform> dovodZedidDialogueTransform;
    engine::Ref<DialogueInteractionController> dovodZedidDialogue;
    // Authored, read by no operation.
    std::vector<engine::Ref<SirensController>> sirens;
    // Authored disabled; enabled when the sirens start.
    std::vector<engine::Ref<engine::Animator>> otherSirens;
    engine::Ref<SirenAudioDontDestroy> sirenSFX;

    // The drag panel's hook, with the panel's object.
    void FinishHandPrintAndPlaySirens(engine::GameObject* handprint);

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<HandPrintDoorSirens>& t);

private:
    engine::Routine Sirens(engine::Ref<engine::GameObject> handprint);
    void SirensOn();
    engine::Animator* DovodBody() const;
};

}  // namespace game

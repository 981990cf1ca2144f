#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/narrative/ConversationObject.h"

namespace engine {
class AudioSource;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class DialogueInteractionController;
class PlayAsNPCController;
class PlayerController;

// The usual link from a tappable object (or another script) to a dialogue:
// DoAction stops the hero, hands a conversation and an end script to a
// dialogue panel, may wait for the follower companion to stand still and
// turn the hero towards her, and activates the panel.
class DialogueTriggerEvent : public PostInteractionEventBase {
public:
    // Carries the DialogueInteractionController to start.
    engine::Ref<engine::GameObject> dialogueObject;
    // Replaces the panel's conversation when set.
    engine::AssetRef<ConversationObject> conversation;
    // Story script run at the end of the dialogue; none clears the panel's
    // finishByPostAction, so an end script left there from before is not run.
    engine::Ref<PostInteractionEventBase> postAction;
    // Raise the modal state and wait for the follower to stand idle first.
    bool waitForNPC = false;
    // With waitForNPC: turn the hero or the played companion towards the follower.
    bool faceNPC = false;
    // Play audioSource when the dialogue starts.
    bool playMusic = false;
    engine::Ref<engine::AudioSource> audioSource;
    // Run-time: the hero and the played companion, found at each start.
    engine::Ref<PlayerController> player;
    engine::Ref<PlayAsNPCController> npc;

    // Starts the dialogue (a timed routine on this object).
    void DoAction() override;
    // Ends the panel's dialogue at once, then deactivates this object.
    void FinishDialogue();

    static void Describe(engine::TypeBuilder<DialogueTriggerEvent>& t);

private:
    DialogueInteractionController* Panel() const;
    engine::Routine StartDialogue();
    // Turns whoever faces the way the follower faces towards her.
    void FaceFollower(const engine::GameObject& follower);
};

}  // namespace game

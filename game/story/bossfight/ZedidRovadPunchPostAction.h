#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/OnceWarnings.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class DialogueInteractionController;
class InteractionController;
class InventoryItem;
class NPCFollowController;
class PlayerController;
class PostActionStart;
class RovadBossFightDecision;
class RovadControllerBossFight;
class UnlockingMechanicController;

// The hero punches the dazed Rovad: each tap of the rotating-marker game is
// a punch, its win the final punch (the moment's flag), then the talk with
// Diroz, Rovad's hand taken and the walk on with her toward the elevator,
// saved. Restored with the flag set, only the level's new bounds and the
// sound hook come back.
class ZedidRovadPunchPostAction : public PostInteractionEventBase {
public:
    // How long the final punch plays before the fade.
    static constexpr float kFinalPunchSeconds = 5;
    // Diroz stands this far to the hero's left on the walk on.
    static constexpr float kDirozBesideHero = 1.5f;
    // Raised by Rovad's hand taken: Diroz follows the hero.
    static constexpr int kDirozFollowsFlag = 24;

    // ---- Authored, in the authored order ----

    // Holds the tap game's UnlockingMechanicController among its children; authored hidden.
    engine::Ref<engine::GameObject> punchingMechanic;
    // Graph states of the hero's and Rovad's punches.
    std::string zedidPunchFinal;
    std::string zedidPunchIdle;
    std::string zedidPunch;
    std::string rovadPunchFinal;
    std::string rovadPunchIdle;
    std::string rovadPunch;
    engine::Ref<engine::Animator> zedidAnim;
    engine::Ref<engine::Animator> rovadAnim;
    engine::Ref<PlayerController> playerController;
    engine::Ref<RovadControllerBossFight> rovadController;
    engine::Ref<RovadBossFightDecision> rovadDecision;  // read by nothing
    // Where the hero stands to punch.
    engine::Ref<engine::Transform> punchingPosition;
    engine::Ref<engine::Transform> cameraPosition;  // read by nothing
    float cameraZoom = 5;                           // read by nothing
    engine::Ref<NPCFollowController> diroz;
    // Where the walk on starts, and the level's bounds from then on.
    engine::Ref<engine::Transform> zedidAndDirozNearElevator;
    engine::Ref<engine::Transform> newRightBoundary;
    engine::Ref<engine::Transform> leftBoundary;
    engine::Ref<DialogueInteractionController> dialogue;
    // Where the two stand for the talk.
    engine::Ref<engine::Transform> zedidPosAfterPunch;
    engine::Ref<engine::Transform> dirozPosAfterPunch;
    engine::Ref<InteractionController> rovadKnifePickUp;
    engine::Ref<engine::GameObject> knifeWant;
    engine::AssetRef<InventoryItem> rovadHand;
    // The sound hook of the final punch.
    engine::Ref<PostActionStart> audioPostAction;
    engine::Ref<engine::GameObject> leftSideBlock;
    // Authored disabled; switched on with the walk on.
    std::vector<engine::Ref<engine::SpriteRenderer>> leftSideSprites;

    // ---- Operations (authored hooks, the tap game and its win) ----

    // The punching stance and the tap game.
    void StartPunching();
    // One punch: each tap of the game.
    void OnPunch();
    // The game's win: the final punch.
    void DoAction() override;
    // Everyone placed for the talk.
    void SetUpForDialogue();
    // At the talk's end: the inventory button back.
    void AfterDialogue();
    // Once Rovad's hand is taken: the walk on, saved.
    void RovadHandObtained();

    void OnCreated() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<ZedidRovadPunchPostAction>& t);

private:
    engine::Routine FinalPunch();
    engine::Routine HandObtained();
    void Play(const engine::Ref<engine::Animator>& graph, const std::string& state, const char* whose);
    void PlayHeroIdle();
    void FaceLeft();
    void NewBounds();
    void Fade();
    void StopListening();

    engine::Ref<UnlockingMechanicController> punchGame_;
    // The final punch has begun: a second win does not replay it.
    bool finalPunch_ = false;
    bool handObtained_ = false;
    OnceWarnings warnings_;
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/BaseItem.h"
#include "game/player/InteractionType.h"
#include "game/player/JumpProperties.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
class Routine;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class IPlayableCompanion;
class InventoryController;
class PlayerController;
class PostInteractionEventBase;
class UI2WorldTextController;

// An object of the world that the hero (or the played companion) can tap
// or walk into while he stands in its trigger zone: it says a line, makes a
// sound, shows a picture, opens a riddle or a timing bar, is a door to
// another scene, offers an item, carries the hero up or down a stair,
// opens a pop-up, or starts a story script when he walks in. After acting
// it runs its linked story script. Riddles, props and story scripts report
// back (RiddleDone, RiddleDoneOnCanvas, SatisfiyCondition) and rewrite its
// fields to change what the next tap does, so the fields keep their
// authored names. The item rules, the door and the stair each live in a
// helper of their own (InteractionItemRules, InteractionDoor,
// InteractionStair).
class InteractionController : public engine::Component {
public:
    // The object a stair finds at creation as its in-scene fader.
    static constexpr const char* kInSceneFaderName = "Fade-In-Out-InScene";

    // ---- Fields, in the authored order ----

    // What a tap does.
    InteractionType _InteractionType = InteractionType::Text;
    // The hero or the companion stands inside the trigger zone (run time).
    bool InTrigger = false;
    // The linked script runs after the interaction.
    bool hasPostAction = false;
    // At creation, a linked script that has already happened is dropped.
    bool checkPostActionActivation = true;
    // The linked story script.
    engine::Ref<PostInteractionEventBase> postAction;
    // The marker shown over the object while the hero is near.
    engine::Ref<engine::GameObject> Indicator;
    // The text lines, shown one per tap in turn.
    std::vector<std::string> info;
    // A Text object whose condition is met says nothing and hides at creation.
    bool useConditionForText = false;
    // The object's own sound source (found or added at creation).
    engine::Ref<engine::AudioSource> audioSource;
    // The tap sound; a text tap fills in the default click when empty.
    engine::AssetRef<engine::AudioClip> audioClip;
    // Door: the facing stored for the next scene.
    bool FacingRight = false;
    // Door: the scene to load.
    std::string NextSceneName;
    // Door: the respawn point in the next scene.
    int RespawnPointIndex = 0;
    // Door: the camera start point in the next scene.
    int CameraRespawnPointIndex = 0;
    // Door: the next scene uses the camera start point.
    bool hasCameraRespawnPoint = false;
    // Door: stored into GameData.overrideRespawnPos.
    bool overrideRespawnPos = false;
    // Door: plays the door sounds and records the door passage.
    bool loadLevelDoor = false;
    // Door: the shared HUD is destroyed before loading.
    bool destroyCommonCanvas = false;
    // Riddle: the riddle or timing-bar object to show.
    engine::Ref<engine::GameObject> RiddleObject;
    // Picture: the picture panel to show.
    engine::Ref<engine::GameObject> PictureObject;
    // Riddle: solved; a solved riddle no longer opens.
    bool isRiddleDone = false;
    // Riddle: hide this object at creation when solved.
    bool deactiveIfRiddleDone = false;
    // RiddleDone leaves the modal state; set at creation for every Riddle object.
    bool isOnCanvas = true;
    // Riddle: take the solved state from its step flag at creation.
    bool useStepIndex = true;
    // Item: the catalogue entry offered.
    engine::AssetRef<BaseItem> item;
    // Item: the inventory shows its pick-up text.
    bool hasItemPickUpPopUpInfo = true;
    // Item: ignore the item's own step flag at creation.
    bool alwaysActive = false;
    // Item: read by the inventory's pick-up pop-up.
    bool hasPickUpPopUpCancelEvent = true;
    // Item: test stepIndex instead of the item's own step flag at creation.
    bool useInteractionStepIndexForPickedUpItem = false;
    // A tap first tests step flag stepIndex.
    bool hasCondition = false;
    // The last result of that test.
    bool isSatisfied = false;
    // The condition's step flag; also handed to a trigger zone's script.
    int stepIndex = 0;
    // Riddle: the step flag that marks it solved.
    int stepIndexRiddle = 0;
    // The hero inside the zone (run time).
    engine::Ref<PlayerController> player;
    // The companion's controller inside the zone (run time); reached
    // through IPlayableCompanion.
    engine::Ref<engine::Component> playAsNPCController;
    // The next text line.
    int textIndex = 0;
    // Tapped since the hero entered (run time).
    bool interacted = false;
    // Stair: the hero's object that is moved.
    engine::Ref<engine::Transform> _player;
    // Stair: where the hero arrives.
    engine::Ref<engine::Transform> targetPoint;
    // Stair: the camera object (it carries the CameraController).
    engine::Ref<engine::Transform> camera;
    // Stair: the camera's y on arrival, world units.
    float cameraYForDestination = 0;
    // Stair: the in-scene fader, found at creation by its name.
    engine::Ref<engine::GameObject> fading;
    // Stair: give the walker new level ends on arrival.
    bool setPlayerBoundaries = false;
    // Stair: those level ends.
    engine::Ref<engine::Transform> boundaryRight;
    engine::Ref<engine::Transform> boundaryLeft;
    // Stair: facing on arrival.
    bool playerFaceRight = false;
    // Stair: the following companion is carried along.
    bool transportNPC = false;
    // Stair: a teleport is under way (run time).
    bool TeleportTime = false;
    // Pop-up: the object to show.
    engine::Ref<engine::GameObject> popup;
    // Trigger zone: the place handed to the script (empty: this object).
    engine::Ref<engine::Transform> TriggerEventPosition;
    // Trigger zone: hand stepIndex to the script.
    bool passStepIndex = true;
    // Riddle: it is a jump (the timing bar of a jump).
    bool isJumping = false;
    // Jump: the hero faces right for the jump.
    bool jumpFaceRight = false;
    // Jump: the timing-bar tuning.
    JumpProperties jumpProperties;
    // Riddle: the linked script also runs at once when the riddle opens.
    bool hasQTE = false;
    // The volume given to the sound source at creation, 0..1.
    float audioClipVolume = 0;
    // The hero's tap ignores the object while false.
    bool interactionReady = true;
    // How many times the object listens to the pick-up success (run time).
    int eventSubCounter = 0;

    // ---- The tap ----

    // The tap action, by kind; nothing outside the zone, and only the
    // indicator hidden while the modal state is raised.
    void Interact();

    // ---- Reports from riddles, props and story scripts ----

    // Solved: isRiddleDone and step flag stepIndexRiddle set; the modal state
    // is cleared too when isOnCanvas.
    void RiddleDone();
    // Solved, the modal state untouched.
    void RiddleDoneOnCanvas();
    // The condition is met: isSatisfied and step flag stepIndex set.
    void SatisfiyCondition();
    // For a Riddle object whether it is solved; otherwise whether its condition is met.
    bool hasInteractionFinished();
    bool hasInteracted() { return interacted; }
    void SetHasPostAction(bool value) { hasPostAction = value; }

    // ---- Items ----

    // Listens to the pick-up success again when it no longer does.
    void ReSubscribeToPickUpEvent();
    // The Item action for an item offered from a screen; the inventory then
    // keeps its interface disabled when the pick-up is cancelled.
    void PickUpItemOnCanvas();
    // The pick-up success: this object's own item runs the linked script
    // and hides the object; other items are ignored.
    void ItemPickUpSuccessful(BaseItem* picked);

    // ---- Screens, the in-scene fader and the bus ----

    // The picture panel's close control: HUD shown, modal state cleared.
    void ClosePicture();
    // Drive the in-scene fader object `fading` directly.
    void FadeOut();
    void FadeIn();
    void OnIsOnCanvas();
    void OnIsOffCanvas();
    void OnCommonCanvasDisable();
    void OnCommonCanvasEnable();

    // ---- Doors ----

    // The door hand-over: the next scene's placement, the HUD, the linked
    // script, a save and the load. Runs once per door use.
    void LoadNextLevel();

    // ---- Jumps ----

    // The cursor speed of this jump's bar: the authored jumpProperties.speed
    // times the worn outfit's timing-bar speed factor, computed afresh at
    // each call (so repeated openings never compound it).
    float JumpBarSpeed() const;

    // ---- Hooks ----

    // The creation step; in the start phase, once the linked scripts have
    // read their flags and every object of the load exists.
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<InteractionController>& t);

private:
    friend class InteractionDoor;
    friend class InteractionStair;

    // Hidden while the modal state is raised; otherwise shown for the kinds
    // that show one and dropped for good for the others.
    void IndicatorRule();
    void ShowIndicator(bool shown);
    // The zone, entered and left by a character's trigger collider.
    void Entered(engine::Collider& other);
    void Left();
    void EnteredTriggerEvent();
    // The kind's action of a tap.
    void Act();
    void ActRiddle();
    void ActItem();
    // The current text line in the speaker's bubble (TextInteraction).
    void TextInteraction();
    // TextAndAudio: the line, and the sound with the default click filled in.
    void TextAndAudio();
    void PlayAudio();
    // The linked script's DoAction when hasPostAction and a script is linked.
    void RunPostAction();
    UI2WorldTextController* SpeakerBubble();
    // The HUD's inventory screen, looked up at the first item interaction.
    InventoryController* Inventory();
    IPlayableCompanion* Companion() const;
    engine::Routine JumpOpening();
    void OnCinematicOn();
    void OnCinematicOff();
    void OnFadeOutFinished();
    void StopListening(bool countDown);

    // A zone may be made of several colliders of this object (the tap
    // collider among them): a character enters with the first of them that
    // meets its collider and leaves with the last one that parts.
    struct Overlap {
        engine::ObjectId collider;  // the character's collider
        int count = 0;              // colliders of this object it overlaps
    };
    std::vector<Overlap> overlaps_;
    // Counts one more (or one less) collider of this object overlapping
    // `other`; the new count.
    int CountOverlap(engine::Collider& other, int change);
    // The door's hand-over happened for the current use.
    bool handedOver_ = false;
    bool listensToFadeOut_ = false;
    bool indicatorMissingLogged_ = false;
    engine::Ref<InventoryController> inventory_;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/story/common/CutsceneBracket.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class CameraController;
class ConversationObject;
class FadingSystemSimple;
class PlayerController;
class RespawnPoints;

// The cottage's hand-timed opening: the hero lies injured in bed in the
// dark, two captions and four sounds pass, the camera zooms and pans to the
// bed, and the first tap after all that wakes him; the wake-up dialogue's
// end script (CottageCutSceneAfterDialoguePostInteraction) brings the
// closing part, which stands him up, injured, and gives the game back.
// Once its step flag is set, loading the scene puts him where the opening
// leaves him instead of replaying it.
class CottageBeginCutScene : public engine::Component {
public:
    // The opening's step flag.
    int stepIndex = 0;
    // Animator bool of the first wake-up pose; the same name followed by "2" is the second.
    std::string cutSceneName;
    // The follow camera's y offset after the opening, world units.
    float cameraOffsetYAfter = 0;
    // Where the camera stands in the dark, and where the pan to the bed ends.
    engine::Ref<engine::Transform> cameraStartingPoint;
    engine::Ref<engine::Transform> cameraTransformNearBed;
    // Where (and turned how) the hero stands once he is up.
    engine::Ref<engine::Transform> zedidPositionAfterCutScene;
    // Seconds the closing waits, beside one more, before giving the game back.
    float fadingTime = 0;
    // The scene's simple fader.
    engine::Ref<FadingSystemSimple> fading;
    // The object of the wake-up dialogue panel, and the conversation it plays.
    engine::Ref<engine::GameObject> dialogueSystem;
    engine::AssetRef<ConversationObject> dialogueObject;
    // The scene's respawn component: kept hidden through the opening, shown when restoring.
    engine::Ref<RespawnPoints> respawn;
    // The main camera's view size (half height, world units) when created.
    float cameraSizeStart = 0;
    // The opening's four sounds.
    engine::Ref<engine::AudioSource> death_sfx;
    engine::Ref<engine::AudioSource> raven_sfx;
    engine::Ref<engine::AudioSource> revolver_sfx;
    engine::Ref<engine::AudioSource> horror_intro_sfx;
    // Volume per second the first two sounds lose as they fade.
    float volumeDecaySpeed = 0;
    // The two opening captions.
    engine::Ref<engine::GameObject> firstText;
    engine::Ref<engine::GameObject> secondText;
    // The medicine's step flag: once it is set the hero is no longer injured.
    int medicineUsedStepIndex = 0;
    // Run-time: the hero, the follow camera, the hero's controller and animator.
    engine::Ref<engine::Transform> player;
    engine::Ref<CameraController> cameraController;
    engine::Ref<PlayerController> playerController;
    engine::Ref<engine::Animator> anim;
    // Run-time: the wake-up tap has come; the opening waits for it.
    bool zedidWakeUpTouch = false;
    bool canTouch = false;

    // The closing part, after the wake-up dialogue.
    void CutSceneNextPart();

    void OnCreated() override;
    void OnFrame() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<CottageBeginCutScene>& t);

private:
    // The scene as the opening leaves it, for a load after it.
    void Restore();
    // The follow camera over the hero's place after the opening, and the
    // hero there (turned as it is) or only turned.
    void PlaceAfterOpening(bool moveHero);
    engine::Routine GiveHeroBackInjured();
    engine::Routine Opening();
    engine::Routine WakeUp();
    engine::Routine Closing();
    void FindHero();
    void SetPose(const std::string& name, bool value);
    engine::Camera* MainCamera() const;
    engine::Camera* FollowCamera() const;
    // Seconds of game time the named ramps take whatever the distance.
    static constexpr float kZoomBackSeconds = 15;
    static constexpr float kPanSeconds = 7;
    static constexpr float kLastZoomSeconds = 10;

    // The modal state and the hidden HUD, from the dark opening to the end of the closing.
    CutsceneBracket cutscene_;
};

}  // namespace game

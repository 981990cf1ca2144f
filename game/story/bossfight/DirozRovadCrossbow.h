#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class CameraController;
class PlayerController;
class RovadBossFightDecision;
class RovadControllerBossFight;

// Diroz's crossbow in the boss fight. In the third stage she comes in and
// shoots Rovad, after which the fight goes on; when his health is spent she
// shoots him a last time and leaves him standing, his body and decisions off
// for good. Both cutscenes freeze the fight first and keep the modal state
// raised from their first step to their last.
class DirozRovadCrossbow : public engine::Component {
public:
    // The scene fader's fade between the shots.
    static constexpr float kFadeSeconds = 2;
    // Diroz's shot at a playback factor of 1, and Rovad's hit in the first cutscene.
    static constexpr float kShotSeconds = 7;
    static constexpr float kHitSeconds = 7;
    // How long the last hit holds before the fade.
    static constexpr float kFinalHitSeconds = 1;

    // ---- Authored, in the authored order ----

    // Graph states of Rovad's hit and Diroz's shot, the first and the last.
    std::string rovadCrossbowHit;
    std::string rovadCrossbowHitFinal;
    std::string dirozCrossbowShoot;
    std::string dirozCrossbowShootiFinal;
    // Rovad's graph (his object carries his body) and Diroz's (her object is authored hidden).
    engine::Ref<engine::Animator> rovadAnim;
    engine::Ref<engine::Animator> dirozAnim;
    engine::Ref<PlayerController> playerController;
    engine::Ref<RovadControllerBossFight> rovadController;
    engine::Ref<RovadBossFightDecision> rovadDecision;
    // Where the camera stands for her shot and for his hit, and its orthographic sizes there.
    engine::Ref<engine::Transform> dirozShootingCamera;
    engine::Ref<engine::Transform> rovadHitCamera;
    float cameraZoomDirozShoot = 5;
    float cameraZoomRovadHit = 5;
    // Playback factor of her shot: the shot lasts 7 s divided by it.
    float dirozShootingSpeed = 1;
    // Read by nothing.
    engine::Vector3 rovadScale{1, 1, 1};
    // Rovad's target while the cutscenes run, so that he does not turn to the hero.
    engine::Ref<engine::Transform> dummyTarget;
    // The last cutscene to run has ended.
    bool isDone = false;

    // ---- Operations ----

    // The cutscene of the third stage; the fight waits on isDone.
    void CrossbowShooting();
    // The cutscene that ends the fight (the last-moment script waits on isDone).
    void CrossbowLastMoment();

    // Where Rovad stands to be shot: x of the hit camera, his own y and z.
    const engine::Vector3& RovadPosition() const { return rovadPosition; }

    void OnCreated() override;
    void OnFrame() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<DirozRovadCrossbow>& t);

private:
    engine::Routine Shooting();
    engine::Routine LastMoment();
    // The first step of both: Dirora sent away for good, the modal state
    // raised, the follow camera and Rovad stopped, the decisions frozen, the
    // hero stopped, and a fade.
    void Freeze(bool last);
    void CameraTo(const engine::Ref<engine::Transform>& where, float size, const char* which);
    void PutRovad(const engine::Vector3& at);
    void TargetRovadAt(engine::Transform* target);
    void Play(const engine::Ref<engine::Animator>& graph, const std::string& state, const char* whose);
    // Rovad aimed at the dummy and put where he is shot.
    void RovadToBeShot();
    void HeroToCentre();
    // The last step of both: the camera free, done, the modal state lowered.
    void Finish();
    void Fade();
    void FreeCamera();
    // Rovad's look after the shot: an element of the decision's head or blood sprites.
    void ShowElement(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t index, bool shown,
                     const char* listName);
    // Her shot's length at the authored factor; a factor not above 0 plays at 1.
    float ShotSeconds();
    void Start(bool last);

    engine::Vector3 rovadPosition;
    // The follow camera, found at the freeze.
    engine::Ref<CameraController> camera_;
    // A cutscene runs: the developer key does not start another over it.
    bool running_ = false;
    // Rovad was not held by a cutscene before this one: his hold is lifted at its end.
    bool heldRovad_ = false;
    OnceWarnings warnings_;
};

}  // namespace game

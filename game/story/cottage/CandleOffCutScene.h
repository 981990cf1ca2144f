#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/story/common/CutsceneBracket.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CameraController;
class InteractionController;
class PlayerController;

// Two moments on one step flag. DoAction brings the cageman out of his
// cage with his own music; PlayCutScene plays the candle cutscene, in which
// a cinematic camera pans along three candles as they go out one after
// another, a second apart, and comes back to the hero, who is left facing
// right. The flag is set at the cutscene's end; once set, neither plays.
class CandleOffCutScene : public PostInteractionEventBase {
public:
    // The camera's height through the whole pan, world units.
    static constexpr float kCameraY = -10.72f;

    engine::Ref<engine::GameObject> cageman;
    // Where the cageman comes out: its position and local scale are taken.
    engine::Ref<engine::Transform> cagemanStartingPoint;
    // The zone that ran this moment (hidden on a restore), and the head-butt's zone.
    engine::Ref<InteractionController> candleCutSceneTrigger;
    engine::Ref<InteractionController> cagemanHeadButtFinish;
    engine::Ref<engine::Camera> cinematicCam;
    // The camera's current target.
    engine::Vector3 pos;
    // Seconds one camera segment takes from its start to its target.
    float CameraMovementSpeed = 1;
    engine::Ref<engine::Transform> candle1;
    engine::Ref<engine::Transform> candle2;
    engine::Ref<engine::Transform> candle3;
    // The objects carrying the candles' 2D lights.
    engine::Ref<engine::GameObject> candleLight1;
    engine::Ref<engine::GameObject> candleLight2;
    engine::Ref<engine::GameObject> candleLight3;
    // Run-time: found when the cutscene starts.
    engine::Ref<PlayerController> playerController;
    engine::Ref<CameraController> cameraController;
    // The scene music, and the cageman's music it switches to.
    engine::Ref<engine::AudioSource> bgm;
    engine::AssetRef<engine::AudioClip> clip;
    // The current camera segment: its start, the time into it, and whether
    // the per-frame move runs.
    engine::Vector3 startingPosition;
    float timeLerped = 0;
    bool startCutscene = false;
    // An authored zoom per segment (toward candle 2, candle 2 out, toward
    // candle 1, candle 1 out, back to the hero) and its speed. The pan moves
    // the camera only: these are kept for the scene data and read by nothing.
    float size = 0;
    float CameraSizeSpeed = 0;
    std::vector<float> CameraSizes;

    void OnCreated() override;
    void OnFrame() override;
    void OnDisable() override;
    // The cageman comes out; nothing once the flag is set.
    void DoAction() override;
    // Starts the candle cutscene, which ends at once when the flag is set.
    void PlayCutScene();

    static void Describe(engine::TypeBuilder<CandleOffCutScene>& t);

private:
    engine::Routine CutScene();
    // The point at the pan's height and the camera's depth over `x`.
    engine::Vector3 Over(float x) const;
    void NewSegment(float x);
    void PutOut(engine::Ref<engine::GameObject>& light, engine::Ref<engine::Transform>& candle);

    CutsceneBracket cutscene_;
};

}  // namespace game

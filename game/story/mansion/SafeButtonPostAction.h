#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CameraController;
class PlayerController;
class PostActionStart;

// The button in the safe. While the bird's eyes glow it costs the hero his
// hand and his life; otherwise it opens the basement's bars, shown from a
// camera of its own. Nothing restores it at load: the bars' own script does.
class SafeButtonPostAction : public PostInteractionEventBase {
public:
    // Where the chopped hand falls: this far in front of the hero, on the
    // side his scale faces.
    static constexpr float kHandOffset = 1.8f;
    // The camera dips as the hand goes.
    static constexpr float kCameraDip = -0.7f;

    // Set while the bird's eyes glow.
    int birdEyeStepIndex = 0;
    engine::Ref<engine::GameObject> gameoverPanel;
    engine::Ref<engine::GameObject> redPanel;
    engine::Ref<engine::GameObject> zedidChoppedHand;
    engine::Ref<engine::Transform> cameraPosition;
    engine::Ref<CameraController> cameraController;
    engine::Ref<PostActionStart> barsPostAction;
    engine::Ref<engine::AudioSource> cutHandSFX;
    // Authored, read by no operation.
    engine::Ref<engine::AudioSource> crySFX;

    // Ignored while one of its routines runs: one hand loss or one bars
    // cutscene at a time.
    void DoAction() override;
    bool isRunning() const { return running_; }

    static void Describe(engine::TypeBuilder<SafeButtonPostAction>& t);

private:
    engine::Routine HandLoss();
    engine::Routine Bars();
    static float FacingSign(const PlayerController& hero);

    bool running_ = false;
};

}  // namespace game

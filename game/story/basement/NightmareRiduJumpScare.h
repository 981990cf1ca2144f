#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

class PlayerController;

// The nightmare's jump-scare: Ridu's ghost walks toward the hero and on to
// his end mark, screaming once when he comes within reach of the hero.
class NightmareRiduJumpScare : public PostInteractionEventBase {
public:
    engine::Ref<engine::Transform> ridu;
    engine::Ref<engine::Transform> riduEnd;
    engine::Ref<PlayerController> zedid;
    // Distance along x at which he screams, and his walk, world units per second.
    float distanceToZedid = 0;
    float speed = 0;
    // The script's own audio source, taken when created.
    engine::Ref<engine::AudioSource> riduScream;
    bool audioPlayed = false;
    bool start = false;

    void OnCreated() override;
    // Ridu starts his ghost walk.
    void DoAction() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<NightmareRiduJumpScare>& t);
};

}  // namespace game

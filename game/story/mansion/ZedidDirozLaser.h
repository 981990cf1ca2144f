#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class DialogueInteractionController;

// Diroz's short visit to the laser corridor: she runs in from the left to
// where the hero stands turned towards her, the camera with her, talks,
// and runs back out the way she came. It reads and writes no flag: the
// hook that starts it decides whether it plays.
class ZedidDirozLaser : public engine::Component {
public:
    // Her pace each way, world units per second.
    static constexpr float kDirozSpeed = 3;

    engine::Ref<engine::Transform> diroz;
    engine::Ref<engine::Transform> dirozDialoguePosition;
    engine::Ref<engine::Transform> dirozExitPosition;
    engine::Ref<DialogueInteractionController> dialogue;

    // The scene's hook; a second call while she is on her way is ignored.
    void LaserCutscene();
    bool playing() const { return playing_; }

    static void Describe(engine::TypeBuilder<ZedidDirozLaser>& t);

private:
    engine::Routine Visit();
    bool playing_ = false;
};

}  // namespace game

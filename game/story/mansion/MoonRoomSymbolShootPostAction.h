#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"

namespace engine {
class Animator;
class Prefab;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// One of the moon room's moving symbols. Struck by the pistol it stops,
// can no longer be hit, and rises back to where it hung when the room was
// entered.
class MoonRoomSymbolShootPostAction : public engine::Component {
public:
    // How long the struck symbol hangs before it rises, seconds.
    static constexpr float kRiseDelay = 0.5f;
    // Its rise, world units per second.
    static constexpr float kRiseSpeed = 4;

    // The hit effect; none when empty.
    engine::AssetRef<engine::Prefab> vfxShoot;

    void Shoot();
    void OnCreated() override;

    engine::Vector3 startingPos() const { return startingPos_; }

    static void Describe(engine::TypeBuilder<MoonRoomSymbolShootPostAction>& t);

private:
    engine::Routine Rise();

    engine::Vector3 startingPos_;
    engine::Ref<engine::Animator> parentAnimator_;
};

}  // namespace game

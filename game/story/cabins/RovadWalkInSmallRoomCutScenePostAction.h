#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class InteractionController;
class PlayerController;

// A gunshot, then Rovad walks through the small room in front of the hero.
// It plays only when the hero comes in from the left, facing right.
class RovadWalkInSmallRoomCutScenePostAction : public PostInteractionEventBase {
public:
    // Rovad's animator (bool "Walk2"), on his object.
    engine::Ref<engine::Animator> rovad;
    // The x where his walk ends.
    float rovadDestination = 0;
    engine::Ref<InteractionController> rovadWalkTrigger;
    // The door out, shown after the walk.
    engine::Ref<InteractionController> loadLevel;
    engine::Ref<engine::AudioSource> rovadJumpScare;
    engine::AssetRef<engine::AudioClip> gunShotClip;
    engine::AssetRef<engine::AudioClip> rovadJumpScareClip;
    // The hero, found when created.
    engine::Ref<PlayerController> player;

    // Rovad's walking speed, world units per second.
    static constexpr float kWalkSpeed = 0.6f;

    void DoAction() override;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<RovadWalkInSmallRoomCutScenePostAction>& t);

private:
    engine::Routine CutScene();

    bool playing_ = false;
};

}  // namespace game

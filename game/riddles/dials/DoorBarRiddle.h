#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class AudioSource;
class Camera;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PostInteractionEventBase;

// The door bar: turning the dial forward raises the bar, turning it back
// lowers it (never below its rest height); the bar passing the top solves
// the riddle. A cinematic camera stands in for the main one while it is open.
class DoorBarRiddle : public engine::Component {
public:
    // The bar's rest and solved heights (local y).
    static constexpr float kBarRest = 0.416f;
    static constexpr float kBarTop = 3.77f;

    // What the dial turns about.
    engine::Ref<engine::Transform> center;
    engine::Vector3 startingPos;
    bool pressed = false;
    float angle = 0;
    engine::Vector3 fromVector;
    engine::Vector3 toVector;
    engine::Ref<engine::Camera> cinematic;
    engine::Ref<engine::Transform> doorBar;
    engine::Ref<PostInteractionEventBase> postAction;
    // The object's own sound source, taken when shown.
    engine::Ref<engine::AudioSource> sfx;
    // The main camera, saved when shown.
    engine::Ref<engine::Camera> main;
    float currentAngle = 0;
    bool clickedOnDial = false;

    // Pointer down on the dial.
    void SetClickedOnDial(bool value);
    void Close();

    void OnEnable() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<DoorBarRiddle>& t);

private:
    void Drag();
    void Release();
    void MoveBar(float by);
    void SetBarY(float y);
};

}  // namespace game

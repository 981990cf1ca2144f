#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"

namespace engine {
class GameObject;
class Image;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PostInteractionEventBase;

// The gramophone crank: the handle follows the pointer; let go between 125
// and 135 degrees it locks, the record plays, and the riddle closes itself
// after the sound.
class GramaphoneHandleRiddle : public engine::Component {
public:
    static constexpr float kWindowFrom = 125.0f;
    static constexpr float kWindowTo = 135.0f;

    bool clicked = false;
    engine::Ref<engine::Transform> baseTransform;
    engine::Ref<engine::Transform> handleTransform;
    engine::Ref<engine::Transform> tip;
    engine::Vector3 current;
    engine::Vector3 tipPos;
    // Set when the crank is let go in the window.
    int stepIndexRiddle = 0;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<PostInteractionEventBase> postAction;
    // Green inside the window, red outside.
    engine::Ref<engine::Image> playSongImage;
    // Wait sfxTime seconds for the sound instead of 8.
    bool hasPreDefinedTime = false;
    float sfxTime = 0;
    engine::Ref<engine::GameObject> replayButton;
    // Locked after a release in the window.
    bool ok = false;

    // Pointer down on the handle.
    void Clicked();

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<GramaphoneHandleRiddle>& t);

private:
    engine::Routine GramaphoneSound();
    float handleAngle_ = 0;
};

}  // namespace game

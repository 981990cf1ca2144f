#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class GameObject;
class Sprite;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class HeadFiguresRotationRiddle;

// Beside one statue head in the scene: shows the head at its saved turn,
// opens the rotation screen for it while the hero stands by, and keeps the
// heads' solved flag up to date until the bridge or the correction retires it.
class HeadFigureRotationInitializer : public engine::Component {
public:
    engine::Ref<engine::GameObject> rotationCanvas;
    engine::Ref<engine::Transform> Figure2;
    engine::AssetRef<engine::Sprite> sprite;
    int id = 0;
    // When set, the head opens only while flag stepIndexForHead is set
    // (the head has been placed).
    bool hasStepIndex = false;
    int stepIndexForHead = 0;
    // Either flag set retires this initializer.
    int stepIndexForBridge = 0;
    int stepIndexForHeadCorrection = 0;
    bool isActivated = false;
    bool inTrigger = false;
    engine::Ref<HeadFiguresRotationRiddle> riddle;

    void OpenCanvas();
    void CloseCanvas();

    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<HeadFigureRotationInitializer>& t);

private:
    // Refreshes isActivated; false (and the object deactivated) once retired.
    bool Refresh();
};

}  // namespace game

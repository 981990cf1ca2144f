#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/RoutineHandle.h"

namespace engine {
class Button;
class Image;
class Prefab;
class Routine;
class Sprite;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The rotation screen of the statue heads: turns the head of the figure it
// was opened for in fixed steps, saving each turn; once every head is
// placed and stands solved, it sets its flag and rings the church bell.
class HeadFiguresRotationRiddle : public engine::Component {
public:
    engine::Ref<engine::Image> headImage;
    engine::Ref<engine::Button> rotR;
    engine::Ref<engine::Button> rotL;
    engine::AssetRef<engine::Sprite> sprite;
    // The head on the screen, and the head in the scene (set on opening).
    engine::Ref<engine::Transform> Figure1;
    engine::Ref<engine::Transform> Figure2;
    // Degrees per turn; 0 refuses every turn.
    float Rotate = 0;
    float RotationStatus = 0;
    float CorrectRotation = 0;
    // Seconds per animated turn.
    float rotationSpeed = 0.5f;
    // The bell's template (carries a ChurchBellSFXController).
    engine::AssetRef<engine::Prefab> churchBellSFXController;
    int id = 0;
    // The heads-placed flags: no check while any is unset.
    std::vector<int> stepIndexesForHeadPlacement;
    int stepIndexCorrect = 45;
    bool isRotating = false;
    bool churchBellStarted = false;

    // argument 0: turn the screen head with an animation; other: turn the
    // scene head at once.
    void RotateRight(int instant);
    void RotateLeft(int instant);
    void CloseCanvas();
    void SetRotationStatus();
    void SetCorrectRotation(float correct);
    bool CheckForCorrectRotation() const;

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<HeadFiguresRotationRiddle>& t);

private:
    void Turn(float direction, int instant);
    engine::Routine TurnRoutine(float direction);
    void Check();
};

}  // namespace game

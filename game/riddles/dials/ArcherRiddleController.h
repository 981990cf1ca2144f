#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PostInteractionEventBase;

// The archer plates: the selected plate turns a group of linked plates by a
// fixed angle; the riddle is solved once every plate stands upright, and
// reports it once. Closing and opening again keeps the plates' angles.
class ArcherRiddleController : public engine::Component {
public:
    // Plates turned together; the first two transforms of `group` turn.
    struct RotationGroup {
        std::vector<engine::Ref<engine::Transform>> group;
        bool clockwise = false;
        static void Describe(engine::TypeBuilder<RotationGroup>& t);
    };

    std::vector<RotationGroup> rotationGroups;
    // Degrees per turn.
    float rotationAngle = 22.5f;
    engine::Ref<PostInteractionEventBase> postAction;
    // The plates (UI elements), each with the bool "Selected" on its animator.
    std::vector<engine::Ref<engine::Transform>> plates;
    // Solved; success already reported.
    bool finished = false;
    bool finished2 = false;
    int currentSelected = 0;
    // For each plate, the group its selection turns.
    std::vector<int> groupIndex;
    engine::Ref<engine::AudioSource> sfxClick;
    engine::Ref<engine::AudioSource> sfxRotate;
    // Each plate's z angle when the riddle was created.
    std::vector<float> defaultRotations;

    void SelectUp();
    void SelectDown();
    void DoRotation();
    void ResetRotations();
    // Reports success now, when every plate is upright and it was not yet reported.
    void Ok();
    void CloseRiddle();

    // Whether a plate at this z angle stands upright (nearest whole degree a multiple of 360).
    static bool Upright(float zDegrees);

    void OnCreated() override;
    void OnEnable() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<ArcherRiddleController>& t);

private:
    void MarkSelected();
    bool AllUpright() const;
};

}  // namespace game

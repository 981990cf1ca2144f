#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The safe dial: turned in 36-degree steps, by dragging it round its centre
// (its parent) or by two buttons, through an authored sequence of angles,
// each reached by a step in a given direction. Progress is never lost: a
// stop that does not match the next entry changes nothing.
class SafeRiddleController : public engine::Component {
public:
    // One stop of the sequence: the dial's angle (0-360) and the direction
    // of the step that must reach it.
    struct SafePattern {
        float degree = 0;
        bool clockwise = false;
        static void Describe(engine::TypeBuilder<SafePattern>& t);
    };

    // The dial last turned clockwise.
    bool clockWise = false;
    std::vector<SafePattern> correctPattern;
    // One per entry needed, set as entries are met.
    std::vector<bool> patternsCorrect;
    // Entries met so far.
    int patternIndex = 0;
    // Shown when the safe opens.
    engine::Ref<engine::GameObject> OpenSafe;
    // The step sound.
    engine::Ref<engine::AudioSource> rotationSFX;
    engine::Ref<engine::Button> clockwise;
    engine::Ref<engine::Button> counterClockwise;
    // The dial is being dragged; the last pointer position; degrees dragged since the last step.
    bool clickedOnDial = false;
    engine::Vector3 previous;
    float accumulated = 0;

    // Pointer down (true) and up (false) on the dial.
    void SetClickedOnDial(bool value);
    // One step by a turn button.
    void Rotate(bool isClockwise);
    // Ends the modal state and shows the HUD.
    void CloseRiddle();

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<SafeRiddleController>& t);

private:
    void Drag();
    void TestPattern();
};

}  // namespace game

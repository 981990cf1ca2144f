#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// A switch of the sample scenes: a tap (a button's click list calling
// Switch) sets one step flag, standing in for the story moment that would
// set it in the game.
class SampleStepSwitch : public engine::Component {
public:
    // Index into GameData.steps of the flag the switch sets.
    int stepIndex = 0;

    // Sets the flag (ignored, with a log line, outside the flags).
    void Switch();

    static void Describe(engine::TypeBuilder<SampleStepSwitch>& t);
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// The developer jump panel: buttons that set story flags and hand-over
// values in the game state so a tester can start at a later story point.
// Save, Statue and Cutscenes also save the game, overwriting the player's
// save, so the panel (and what it sits on) is there only in runs started
// for developing the game; elsewhere it hides its object when created.
class GameStepController : public engine::Component {
public:
    void OnCreated() override;

    void FirstCutscene();
    void Medicine();
    void CottageManHole();
    void CottageUnderground();
    void HeadRotationsAndBridge();
    void RovadViriziTrap();
    void RovadStealth();
    void Save();
    void Statue();
    void Cutscenes();

    static void Describe(engine::TypeBuilder<GameStepController>& t);
};

}  // namespace game

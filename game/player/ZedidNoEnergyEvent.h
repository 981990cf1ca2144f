#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/player/BaseEventTrigger.h"

namespace engine {
class Collider;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerController;
class PressMultipleController;

// A one-shot zone that makes the hero tired on the spot, in his normal or
// injured form, and leaves the end of the episode to the tap-to-recover
// panel, which calls Finish.
class ZedidNoEnergyEvent : public BaseEventTrigger {
public:
    // The tap-to-recover panel's place in the HUD's no-energy panel.
    static constexpr int kTapPanelChild = 3;

    // Kept for authored data; the hero's own IsInjured decides.
    bool isInjured = false;
    // The tap-to-recover panel.
    engine::Ref<PressMultipleController> tiredSystem;
    // The hero who walked in.
    engine::Ref<PlayerController> player;
    // The HUD's no-energy panel.
    engine::Ref<engine::GameObject> NoEnegryPanel;

    // The episode's end: the hero free and standing, the zone done for good.
    void Finish();

    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<ZedidNoEnergyEvent>& t);

private:
    engine::Routine FindPanelAfterThisFrame();
    void FindPanels();
    void Exhaust(PlayerController& hero);
    void ExhaustInjured(PlayerController& hero);
    void CheckAndHide();
};

}  // namespace game

#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Sprite.h"
#include "game/player/MoveDirection.h"

namespace engine {
class Animator;
class Button;
class Image;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlayAsNPCController;

// One hold button of the companion's movement panel, on the same object as
// the hero's button (MovementButtons), which enables it in the scenes
// played as her. While held it moves her once per frame, so two held
// buttons move her twice; releasing it stops her. The run button shows
// itself only while she walks, and the panel slides away while a modal
// screen is up.
class PlayAsNPCUIController : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
public:
    // The direction a direction button moves her in.
    MoveDirection direction = MoveDirection::right;
    // The companion, found on first use.
    engine::Ref<PlayAsNPCController> npcController;
    // This is the run button.
    bool run = false;
    // The movement panel's animator, with bools "down" and "up".
    engine::Ref<engine::Animator> animator;
    // Run button picture while she faces left, right.
    engine::AssetRef<engine::Sprite> runLeftSprite;
    engine::AssetRef<engine::Sprite> runRightSprite;
    // The button is held.
    bool pressed = false;

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    static void Describe(engine::TypeBuilder<PlayAsNPCUIController>& t);

private:
    void PanelDown();
    void PanelUp();
    PlayAsNPCController* Companion();
    void RunRule(PlayAsNPCController& npc);

    engine::Ref<engine::Image> image_;    // the run button's picture
    engine::Ref<engine::Button> button_;  // the run button's button
};

}  // namespace game

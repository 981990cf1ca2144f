#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class AimController;
class InventoryController;
class PlayerAimController;
class PlayerController;

// One on-screen button of the HUD's movement panel (left, right, run,
// lantern or aim; a button of none of the first four kinds acts as aim).
// Press and release drive the hero; each frame it decides whether the run,
// lantern and aim buttons are offered, and the panel slides away while a
// modal screen is up. In scenes played as the companion it hands over to
// her own button on the same object.
class MovementButtons : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // The button's kind; one is set per button.
    bool RightButton = false;
    bool LeftButton = false;
    bool RunButton = false;
    bool LanternButton = false;
    bool AimButton = false;
    // Step flag that unlocks the lantern button.
    int stepIndexLantern = 0;
    // Step flag that unlocks the aim button.
    int stepIndexGun = 0;
    // The movement panel's animator, with bools "down" and "up".
    engine::Ref<engine::Animator> animator;
    // Run button picture while the hero faces left, right.
    engine::AssetRef<engine::Sprite> runLeftSprite;
    engine::AssetRef<engine::Sprite> runRightSprite;
    // Lantern button picture while the lantern is lit, while it is out.
    engine::AssetRef<engine::Sprite> lanternOff;
    engine::AssetRef<engine::Sprite> lanternDefault;
    // The aiming panel the aim button shows.
    engine::Ref<engine::GameObject> aiming;
    // The hero, found when needed.
    engine::Ref<PlayerController> _playerController;
    // The button's own picture and button (taken when created unless authored).
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    // The hero's pistol, and the boss-fight gun when the scene has one.
    engine::Ref<PlayerAimController> playerAimController;
    engine::Ref<AimController> aimController;

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    static void Describe(engine::TypeBuilder<MovementButtons>& t);

private:
    void FindAimControllers();
    void PanelDown();
    void PanelUp();
    // Whether a step flag is set; false (with one log line) outside the flags.
    bool StepSet(int index);
    void Offer(bool offered);
    void LanternRule(PlayerController& hero);
    void AimRule(PlayerController& hero);
    void RunRule(PlayerController& hero);
    void AimPress(PlayerController& hero);
    // Hands over to the companion's button in scenes played as her; true when it did.
    bool HandOverToCompanion();

    engine::Ref<InventoryController> inventory_;  // the HUD's inventory screen, once found
    bool warnedStep_ = false;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BaseItem;
class InteractionController;
class StaticAmmoSpawner;

// The moon room's shooting gallery: with the mummy hand carried the six
// symbols come down; all six struck in one visit open the swords door.
class MoonRoomSymbolsShootController : public engine::Component {
public:
    static constexpr int kSymbols = 6;

    engine::Ref<engine::Animator> swordsDoorAnim;
    // The symbols' shared animation state machine.
    engine::Ref<engine::Animator> symbols;
    engine::AssetRef<BaseItem> mummyHand;
    // The door out, shown once the swords are open.
    engine::Ref<InteractionController> doorLevel;
    std::string nextSceneName;
    engine::Ref<StaticAmmoSpawner> ammoSpawner;
    engine::Ref<engine::AudioSource> swordSFX;
    int stepIndex = 0;

    // One more symbol struck (each symbol's hit hook calls it).
    void SymbolShot();
    // The count this visit; -1 once the door has opened (or was open already).
    int numberOfSymbolsShot() const { return numberOfSymbolsShot_; }

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<MoonRoomSymbolsShootController>& t);

private:
    void OpenSwordsDoor();

    int numberOfSymbolsShot_ = 0;
};

}  // namespace game

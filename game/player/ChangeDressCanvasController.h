#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/player/DressPassive.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class ChangeDressClosetController;
class ZedidDressController;

// The dressing closet's outfit canvas: a button per outfit with a red
// outline around the one worn, and the chosen outfit's effects text.
// Outfit 0 is not offered: opened with it, the canvas dresses outfit 2.
class ChangeDressCanvasController : public engine::Component {
public:
    // Outfit shown when the canvas opens with outfit 0.
    static constexpr int kFirstOffered = 2;

    // Images around the outfit buttons, by outfit index.
    std::vector<engine::Ref<engine::Image>> outlines;
    int currentLoadoutIndex = kFirstOffered;
    engine::Ref<ChangeDressClosetController> closet;
    engine::Ref<engine::Button> closeButton;
    // Kept for authored data; not used.
    std::vector<engine::Ref<engine::GameObject>> infos;
    std::vector<engine::Ref<engine::GameObject>> selects;
    // Shows the chosen outfit's effects.
    engine::Ref<engine::Text> passiveInfo;
    engine::AssetRef<DressPassive> dressPassive;
    engine::Ref<ZedidDressController> dressController;
    int index = 0;

    // Picks an outfit and shows its effects; SelectLoadout without the text.
    void SimpleSelect(int outfit);
    void SelectLoadout(int outfit);

    void OnCreated() override;
    void OnEnable() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<ChangeDressCanvasController>& t);

private:
    void TakeSavedOutfit();
    void Select(int outfit, bool withText);
    DressPassive* PassiveOf(int outfit);
    void Outline(int outfit, bool red);
    void ShowEffects();
};

}  // namespace game

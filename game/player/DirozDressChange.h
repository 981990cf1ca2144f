#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class GameObject;
class Image;
class Light2D;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class CharacterCustomizationController;
class PlayAsNPCController;

// The companion's closet: she walks up to it, its taps reach it through the
// pointer raycaster it switches on, and its buttons change her costume.
class DirozDressChange : public engine::Component {
public:
    // Images around the costume buttons.
    std::vector<engine::Ref<engine::Image>> frames;
    int currentIndex = 0;
    // Kept for authored data; not used.
    int previousIndex = 0;
    // The pointer raycaster that lets taps reach the closet.
    engine::Ref<engine::Component> raycaster;
    engine::Ref<engine::Light2D> _light;
    engine::Ref<engine::Transform> closetCamera;
    bool canInteract = false;
    bool onCanvas = false;
    engine::Ref<CharacterCustomizationController> characterCustomizationController;
    // Kept for authored data; not used.
    engine::Ref<engine::GameObject> mainCanvas;

    void ChangeOutfit(int index);
    void OpenCloset();
    void CloseCloset();

    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<DirozDressChange>& t);

private:
    void Frame(int index);
    // The companion's controller beside her costumes.
    PlayAsNPCController* Companion() const;
};

}  // namespace game

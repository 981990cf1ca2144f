#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Light2D;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class DefaultDoubleDoorCabinet;
class ZedidDressController;

// A dressing closet: a double-door cabinet whose outfit canvas lets the
// player pick the hero's outfit, only while the doors stand fully open.
class ChangeDressClosetController : public engine::Component {
public:
    // The double-door cabinet (its fullyOpened flag gates every change).
    engine::Ref<DefaultDoubleDoorCabinet> closet;
    engine::Ref<ZedidDressController> dressController;
    // Shown only while the cabinet is fully open.
    engine::Ref<engine::GameObject> dressChangeInteraction;
    // Template of the outfit canvas, made under the scene canvas when the closet is created.
    engine::AssetRef<engine::Prefab> dressChangeCanvas;
    int currentIndex = 0;
    int previousIndex = 0;
    engine::Ref<engine::Light2D> light;
    // Moved to the hero's x when the canvas opens.
    engine::Ref<engine::Transform> closetCamera;
    // The scene canvas.
    engine::Ref<engine::GameObject> mainCanvas;

    // The outfit canvas made from dressChangeCanvas.
    engine::GameObject* MadeCanvas() const { return madeCanvas_.get(); }
    // The cabinet's doors stand fully open.
    bool FullyOpen() const;

    // Changes the hero's outfit, only while the cabinet is fully open.
    void SetLoadOutInex(int index, int current);
    void OpenDressChangeCanvas();
    void CloseDressChangeCanvas();

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<ChangeDressClosetController>& t);

private:
    engine::Ref<engine::GameObject> madeCanvas_;
};

}  // namespace game

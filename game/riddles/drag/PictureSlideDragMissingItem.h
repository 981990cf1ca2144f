#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/input/PointerEvents.h"

namespace engine {
class GameObject;
class Image;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BaseItem;
class PictureSlideRiddleController;

// The sliding picture's missing tile, a UI element with a trigger collider
// (and a kinematic body, so it meets the gap's collider). Once the picture
// is finished it follows the pointer; dropped over the gap it fills it,
// shows the tile in the scene copy, reports the riddle done and hides the
// picture. Dropped anywhere else it returns to where it was when enabled.
class PictureSlideDragMissingItem : public engine::Component,
                                    public engine::IBeginDragHandler,
                                    public engine::IDragHandler,
                                    public engine::IEndDragHandler {
public:
    // Shown while the player holds the tile's item, and while not.
    engine::Ref<engine::GameObject> ok;
    engine::Ref<engine::GameObject> fade;
    // The gap's image on the screen.
    engine::Ref<engine::Image> empty;
    engine::AssetRef<BaseItem> requiredItem;
    engine::Ref<engine::GameObject> missingTileInScene;
    engine::Ref<PictureSlideRiddleController> pictureSlideRiddle;
    // Its local position when enabled.
    engine::Vector3 defaultPos;
    // Its trigger overlaps another collider (the gap's).
    bool canPlace = false;
    // Dropped into the gap.
    bool finished = false;
    // The picture is finished, so the tile may be dragged.
    bool canDrag = false;

    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    static void Describe(engine::TypeBuilder<PictureSlideDragMissingItem>& t);

private:
    void Follow(const engine::PointerEventData& e);
};

}  // namespace game

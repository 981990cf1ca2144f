#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
class Prefab;
class Sprite;
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class InteractionController;

// A head-figure holder: a head dropped on it is shown (a single head, or
// one half of a two-sided head, which then shows whole). When every head
// already stands in its solved rotation the riddle is done there and then:
// its all-correct flag is set and the church bell rings; otherwise the
// rotation riddle's opener is offered.
class PlaceHeadPostAction : public PostInteractionEventBase {
public:
    engine::Ref<engine::SpriteRenderer> headSpriteRenderer;
    engine::AssetRef<engine::Sprite> headSprite;
    bool isDoubleSided = false;
    bool isFirstHalf = false;
    bool isSecondHalf = false;
    // The complete two-sided head.
    engine::Ref<engine::GameObject> full;
    engine::Ref<engine::SpriteRenderer> headSpriteRendererFirstHalf;
    engine::AssetRef<engine::Sprite> headSpriteFirstHalf;
    engine::Ref<engine::SpriteRenderer> headSpriteRendererSecondHalf;
    engine::AssetRef<engine::Sprite> headSpriteSecondHalf;
    // What opens the rotation riddle (optional).
    engine::Ref<engine::GameObject> HeadRotationOpenCanvas;
    // The close-up offered while the placement is unfinished (optional).
    engine::Ref<InteractionController> unFinishedPlacementZoomInteraction;
    bool checkForCorrectionOnDrop = false;
    // The rotation riddle's all-correct flag.
    int stepIndexCorrectAll = 45;
    // The church bell's template (carries a ChurchBellSFXController).
    engine::AssetRef<engine::Prefab> churchBellSFXController;

    // Restores the placed head from the flag.
    void OnCreated() override;
    // A head was dropped on the holder.
    void DoAction() override;
    // Every head stands in its solved rotation; patterns of unequal lengths never do.
    bool IsCorrect() const;
    // The head's look alone, without the riddle's check.
    void AlreadyPlaced();

    static void Describe(engine::TypeBuilder<PlaceHeadPostAction>& t);
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"

namespace engine {
class Button;
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PictureSlideDragMissingItem;
class PostInteractionEventBase;

// The sliding picture: a tile beside the gap slides into it, half a second
// a step, and a copy of the picture in the scene jumps along. Tiles in
// their solved places while the player holds the missing tile's item finish
// the picture; the missing tile (PictureSlideDragMissingItem) is then
// dragged into the gap. Grid places are (row, column) pairs with rows
// growing downward.
class PictureSlideRiddleController : public engine::Component {
public:
    // The tile width (x) and height (y), in the screen's local units.
    engine::Vector2 movement;
    // The gap's grid place.
    engine::Vector2 emptyIndex;
    // Each tile's grid place now, and solved.
    std::vector<engine::Vector2> sliceMapper;
    std::vector<engine::Vector2> correctMapping;
    // The screen's tiles and the scene copy's, by tile id.
    std::vector<engine::Ref<engine::Transform>> slices;
    std::vector<engine::Ref<engine::Transform>> inSceneSlices;
    // The local position of the scene copy's gap.
    engine::Vector3 emptySliceInScene;
    // Taps move tiles (false during a slide and once finished).
    bool canMove = true;
    bool finished = false;
    engine::Ref<PostInteractionEventBase> postAction;
    // The object of the interaction that opened the picture.
    engine::Ref<engine::GameObject> riddleInteraction;
    // Close raises the HUD events.
    bool turnOnUIEvent = false;
    // Shown, and interactable, exactly while canMove.
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::Button> resetButton;
    // Recorded when created, for ResetTiles.
    std::vector<engine::Vector3> slicesInitialPositions;
    std::vector<engine::Vector3> inSceneSlicesInitialPositions;
    engine::Vector3 emptyInitialInScene;
    engine::Vector2 emptyIndexInitial;
    std::vector<engine::Vector2> currentMapInitial;

    // A tap on tile `id`: it slides when it touches the gap by an edge.
    void Move(int id);
    void ResetTiles();
    void Close();

    void OnCreated() override;
    void OnEnable() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<PictureSlideRiddleController>& t);

private:
    engine::Routine Slide(int id, engine::Vector2 direction);
    void Completion();
    PictureSlideDragMissingItem* MissingTile();

    engine::Ref<PictureSlideDragMissingItem> missingTile_;
};

}  // namespace game

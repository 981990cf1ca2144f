/*
 * Runs a sliding-tile puzzle in two layers: a grid map that decides what is adjacent and solved,
 * and tile objects that show it. Move checks a tap against emptyIndex, Slide animates the tile,
 * moves the scene copy and swaps the grid places, and Completion then frees the next move or
 * finishes the picture. canMove is the lock across these steps: Slide takes it and Completion
 * settles it, so a path through Slide that skipped Completion would leave the tiles stuck.
 * OnCreated records the starting state that ResetTiles restores.
 */
#include "game/riddles/drag/PictureSlideRiddleController.h"

#include <cmath>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/riddles/drag/PictureSlideDragMissingItem.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {

namespace {
// Grid places are whole numbers held in floats.
bool SamePlace(engine::Vector2 a, engine::Vector2 b) {
    // Neighbouring places differ by 1, so this tolerance absorbs rounding without mixing them up:
    // 2 and 1.995 match, 2 and 3 do not.
    return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f;
}
}  // namespace

void PictureSlideRiddleController::OnCreated() {
    slicesInitialPositions.clear();
    // A null tile still gets an entry, which keeps each recorded position at its tile's index for
    // ResetTiles.
    for (const engine::Ref<engine::Transform>& tile : slices)
        slicesInitialPositions.push_back(tile ? tile->localPosition() : engine::Vector3{});
    inSceneSlicesInitialPositions.clear();
    for (const engine::Ref<engine::Transform>& tile : inSceneSlices)
        inSceneSlicesInitialPositions.push_back(tile ? tile->localPosition() : engine::Vector3{});
    emptyInitialInScene = emptySliceInScene;
    emptyIndexInitial = emptyIndex;
    currentMapInitial = sliceMapper;
    if (sliceMapper.size() != correctMapping.size() || slices.size() < sliceMapper.size())
        RiddleChecks::WarnOnce(*this, "sliceMapper, correctMapping and slices differ in length; the picture cannot be finished");
}

PictureSlideDragMissingItem* PictureSlideRiddleController::MissingTile() {
    if (missingTile_) return missingTile_.get();
    engine::GameObject* holder = gameObject().parentObject();
    // The search starts under the picture's parent and widens to the scene only if that finds
    // nothing. The tile's link back to this picture decides, so another picture's tile is not
    // taken.
    for (auto* tile : (holder ? *holder : gameObject()).GetComponentsInChildren<PictureSlideDragMissingItem>(true))
        if (tile->pictureSlideRiddle.get() == this) missingTile_ = tile;
    if (!missingTile_)
        for (auto* tile : engine::FindAll<PictureSlideDragMissingItem>())
            if (tile->pictureSlideRiddle.get() == this) missingTile_ = tile;
    if (!missingTile_) RiddleChecks::WarnOnce(*this, "no missing tile links this picture; it cannot be finished");
    return missingTile_.get();
}

void PictureSlideRiddleController::OnEnable() {
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    // The item may have been picked up since the last opening, so a picture already in order can
    // finish here without another move.
    Completion();
}

void PictureSlideRiddleController::OnFrame() {
    if (closeButton && closeButton->activeSelf() != canMove) closeButton->SetActive(canMove);
    if (engine::Button* reset = resetButton.get(); reset && reset->interactable != canMove) reset->SetInteractable(canMove);
}

void PictureSlideRiddleController::Move(int id) {
    if (!canMove || id < 0 || id >= static_cast<int>(sliceMapper.size())) return;
    const engine::Vector2 tile = sliceMapper[id];
    const float r = tile.x, c = tile.y;
    engine::Vector2 direction;
    // Places are (row, column) but directions are (x, y) with y upward, so a column step becomes x
    // and a lower row becomes negative y. For a tile at (1, 2), a gap at (1, 1) gives {-1, 0} and
    // a gap at (2, 2) gives {0, -1}. A diagonal or distant gap matches nothing and the tap is
    // ignored.
    if (SamePlace(emptyIndex, {r, c - 1})) direction = {-1, 0};
    else if (SamePlace(emptyIndex, {r, c + 1})) direction = {1, 0};
    else if (SamePlace(emptyIndex, {r + 1, c})) direction = {0, -1};
    else if (SamePlace(emptyIndex, {r - 1, c})) direction = {0, 1};
    else return;
    StartRoutine(Slide(id, direction));
}

engine::Routine PictureSlideRiddleController::Slide(int id, engine::Vector2 direction) {
    canMove = false;
    if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
    engine::Ref<engine::Transform> tile = id < static_cast<int>(slices.size()) ? slices[id] : engine::Ref<engine::Transform>{};
    if (tile) {
        const bool horizontal = direction.x != 0;
        const float size = horizontal ? movement.x : movement.y;
        const float speed = std::fabs(size * 2);
        const engine::Vector3 start = tile->localPosition();
        // With movement.x 100, a tile at x 50 sliding left gets the target 50 + 100 * -1 = -50 and
        // a speed of 200 units a second.
        const float target = (horizontal ? start.x : start.y) + size * (horizontal ? direction.x : direction.y);
        float moved = 0;
        // The count grows by speed x frame time each frame, so it reaches
        // the tile's size in half a second whatever the frame rate.
        while (tile) {
            const float step = speed * engine::Time::deltaTime();
            engine::Vector3 at = tile->localPosition();
            float& axis = horizontal ? at.x : at.y;
            axis = engine::Mathf::MoveTowards(axis, target, step);
            moved += step;
            if (moved >= std::fabs(size)) {
                // The last step lands exactly on the target. The next slide starts from this
                // position, so a leftover error would add up over many moves.
                axis = target;
                at.z = 0;
                tile->SetLocalPosition(at);
                break;
            }
            tile->SetLocalPosition(at);
            co_await engine::NextFrame();
        }
    }
    // The scene copy trades places with its gap in one jump; the spot it leaves is the gap for the
    // next move.
    if (id < static_cast<int>(inSceneSlices.size()))
        if (engine::Transform* copy = inSceneSlices[id].get()) {
            const engine::Vector3 was = copy->localPosition();
            copy->SetLocalPosition(emptySliceInScene);
            emptySliceInScene = was;
        }
    // A tile at (1, 2) and a gap at (1, 1) become a tile at (1, 1) and a gap at (1, 2). The swap
    // must come before Completion, which compares the new places.
    std::swap(emptyIndex, sliceMapper[id]);
    Completion();
}

void PictureSlideRiddleController::Completion() {
    bool solved = sliceMapper.size() == correctMapping.size();
    for (std::size_t i = 0; solved && i < sliceMapper.size(); ++i) solved = SamePlace(sliceMapper[i], correctMapping[i]);
    const PictureSlideDragMissingItem* tile = solved ? MissingTile() : nullptr;
    const BaseItem* item = tile ? tile->requiredItem.get() : nullptr;
    // Order alone is not enough: without the item canMove goes back to true and the tiles can
    // still be moved.
    if (solved && item && GameData::GetInstance()->HasItem(item->itemName)) {
        canMove = false;
        finished = true;
    } else {
        canMove = true;
    }
}

// Needs no slide in progress, since the end of Slide would still swap places in the restored grid.
// OnFrame makes resetButton non-interactable while canMove is false.
void PictureSlideRiddleController::ResetTiles() {
    for (std::size_t i = 0; i < slices.size() && i < slicesInitialPositions.size(); ++i)
        if (engine::Transform* tile = slices[i].get()) tile->SetLocalPosition(slicesInitialPositions[i]);
    for (std::size_t i = 0; i < inSceneSlices.size() && i < inSceneSlicesInitialPositions.size(); ++i)
        if (engine::Transform* tile = inSceneSlices[i].get()) tile->SetLocalPosition(inSceneSlicesInitialPositions[i]);
    emptyIndex = emptyIndexInitial;
    emptySliceInScene = emptyInitialInScene;
    sliceMapper = currentMapInitial;
}

void PictureSlideRiddleController::Close() {
    if (!turnOnUIEvent) return;
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

// missingTile_ is not registered; it is a cache that MissingTile can fill again.
void PictureSlideRiddleController::Describe(engine::TypeBuilder<PictureSlideRiddleController>& t) {
    using P = PictureSlideRiddleController;
    t.Base<engine::Component>();
    t.Field("movement", &P::movement);
    t.Field("emptyIndex", &P::emptyIndex);
    t.Field("sliceMapper", &P::sliceMapper);
    t.Field("correctMapping", &P::correctMapping);
    t.Field("slices", &P::slices);
    t.Field("inSceneSlices", &P::inSceneSlices);
    t.Field("emptySliceInScene", &P::emptySliceInScene);
    t.Field("canMove", &P::canMove);
    t.Field("finished", &P::finished);
    t.Field("postAction", &P::postAction);
    t.Field("riddleInteraction", &P::riddleInteraction);
    t.Field("turnOnUIEvent", &P::turnOnUIEvent);
    t.Field("closeButton", &P::closeButton);
    t.Field("resetButton", &P::resetButton);
    t.Field("slicesInitialPositions", &P::slicesInitialPositions);
    t.Field("inSceneSlicesInitialPositions", &P::inSceneSlicesInitialPositions);
    t.Field("emptyInitialInScene", &P::emptyInitialInScene);
    t.Field("emptyIndexInitial", &P::emptyIndexInitial);
    t.Field("currentMapInitial", &P::currentMapInitial);
    t.Method("Move", &P::Move);
    t.Method("ResetTiles", &P::ResetTiles);
    t.Method("Close", &P::Close);
}

}  // namespace game

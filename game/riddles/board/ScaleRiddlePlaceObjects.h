#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/task/Routine.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BaseItem;
class PostInteractionEventBase;

// The balance scale: six items from a tray go on six pans, two pans to each
// of three groups (places 0-1, 2-3, 4-5). The right beam leans with the
// difference of groups 1 and 2, the left beam with group 0 against both.
// Full, level (group 1 = group 2 and group 0 = their sum) and with every
// group above 0, the scale is solved: its required items are used up and,
// 1.5 s later, its script runs. A level scale that misses any of that stays
// playable.
class ScaleRiddlePlaceObjects : public engine::Component {
public:
    static constexpr int kPlaces = 6;
    static constexpr int kGroups = 3;
    // Degrees a beam turns per unit of weight difference.
    static constexpr float kDegreesPerWeight = 10;
    // Weights this close count as equal.
    static constexpr float kWeightTolerance = 1e-4f;
    // Seconds from the solution to the script.
    static constexpr float kScriptDelay = 1.5f;

    // Names of the tray items that must be held; they are used up on success.
    std::vector<std::string> requiredItems;
    // The six tray items and their weights.
    std::vector<engine::AssetRef<BaseItem>> allItems;
    std::vector<float> weights;
    // The selected tray item; none when null.
    engine::AssetRef<BaseItem> currentSelected;
    int currentSelectedObjectIndex = 0;
    int currentSelectedOutlineIndex = 0;
    std::vector<float> totalWeights = std::vector<float>(kGroups, 0.0f);
    // Per place: free.
    std::vector<bool> vacancy = std::vector<bool>(kPlaces, true);
    // Per place: the item on it and its tray index.
    std::vector<engine::AssetRef<BaseItem>> placedItems = std::vector<engine::AssetRef<BaseItem>>(kPlaces);
    std::vector<int> placedItemsId = std::vector<int>(kPlaces, 0);
    // When set, a placed item's tray slot is emptied.
    engine::AssetRef<engine::Sprite> emptyObjectSlot;
    // Tray images (each with a button), place images and tray outlines.
    std::vector<engine::Ref<engine::Image>> objectsImages;
    std::vector<engine::Ref<engine::Image>> placesImages;
    std::vector<engine::Ref<engine::Image>> selectedOutline;
    engine::Ref<engine::Transform> leftSideScale;
    engine::Ref<engine::Transform> rightSideScale;
    engine::Ref<engine::AudioSource> sfx_place;
    engine::Ref<engine::AudioSource> sfx_click;
    engine::Ref<PostInteractionEventBase> postAction;
    engine::Ref<engine::GameObject> closeButton;
    // Solved; no move is taken any more.
    bool done = false;

    void SelectItem(int id);
    void SelectPlace(int place);
    void ResetOrder();
    void CloseRiddle();

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<ScaleRiddlePlaceObjects>& t);

private:
    void SetBeams();
    void CheckWin();
    void ShowInTray(int id);
    void Play(const engine::Ref<engine::AudioSource>& source);
    bool Required(const BaseItem& item) const;
    engine::Routine Solved();
};

}  // namespace game

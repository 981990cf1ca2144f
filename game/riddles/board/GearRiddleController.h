#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BaseItem;
class PostInteractionEventBase;

// Four gear items go on four places, each place taking items no heavier
// than itself. Items and places are indexed 0 to 3; item 0 is always at
// hand, the others only while held. Item 0 starts on place 3. The normal
// rule wins with item 0 on place 0, items 1 and 2 on places 1 and 2 in
// either order and item 3 on place 3; the alternate rule wants every item
// on its own place. A win uses up the gear items.
class GearRiddleController : public engine::Component {
public:
    static constexpr int kCount = 4;

    // The four gear items.
    std::vector<engine::AssetRef<BaseItem>> required;
    // Per item: its frame in the tray, and its tray image (whose parent carries its button).
    std::vector<engine::Ref<engine::Image>> frameOutlineColors;
    std::vector<engine::Ref<engine::Image>> itemImage;
    // Per place: its image, and the marker shown on it while it is free and an item is selected.
    std::vector<engine::Ref<engine::Image>> placesImage;
    std::vector<engine::Ref<engine::Image>> placesIndicator;
    // Per item: the size a place's image takes when that item lies there.
    std::vector<engine::Vector2> placesSize;
    // Per place: it holds an item.
    std::vector<bool> placed = std::vector<bool>(kCount, false);
    // Per item and per place alike.
    std::vector<int> weights = {0, 1, 1, 2};
    // Per place: the item on it, -1 for none.
    std::vector<int> placeIndexHasItem = std::vector<int>(kCount, -1);
    // The selected item; -1 when none.
    int currentSelectedItem = -1;
    engine::Ref<PostInteractionEventBase> postAction;
    // Shown exactly while the riddle is not won.
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::AudioSource> sfxPlaceOk;
    // The object's own sound source: the refusal.
    engine::Ref<engine::AudioSource> audioSource;
    bool useAlternateHasWon = false;
    // Items that need not be held under the alternate rule.
    std::vector<int> excludes;

    void SelectItem(int item);
    void SelectPlace(int place);
    // Modal state left, HUD shown.
    void Close();
    bool won() const { return won_; }

    void OnCreated() override;
    void OnEnable() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<GearRiddleController>& t);

private:
    bool Excluded(int item) const;
    // Whether the player must hold `item` to use it.
    bool NeedsHolding(int item) const;
    bool Held(int item) const;
    bool OnAPlace(int item) const;
    void Place(int item, int place);
    void TakeBack(int place);
    void Indicators(bool shown);
    void Frame(int item, bool selected);
    void CheckWin();
    bool Holds(int place, int item) const;

    bool won_ = false;
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/Character.h"

namespace engine {
class GameObject;
class Image;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The character gallery: a row of character buttons (button i is child i
// of this object), each unlocked by the saved story progress or always,
// and a detail view with the character's picture and text.
class CarouselController : public engine::Component {
public:
    // The story flag the credits set: every character is unlocked once it is.
    static constexpr int kEndOfGameStep = 195;

    // The gallery's own characters, in button order.
    std::vector<engine::AssetRef<Character>> characters;
    // Button indices that are always unlocked.
    std::vector<int> alreadyUnlocked;
    // Shown on a locked button.
    engine::AssetRef<engine::Sprite> lockedSprite;
    // The detail view, its picture and its right-to-left text.
    engine::Ref<engine::GameObject> characterInfo;
    engine::Ref<engine::Image> characterPicture;
    engine::Ref<engine::Text> characterInfoText;
    // The holder the text scrolls in; put back at height 0 (its start) on opening.
    engine::Ref<engine::GameObject> textInfoHeight;

    // Reads the save into the game state and unlocks the buttons.
    void OnCreated() override;
    // Button i: shows character i in the detail view.
    void OpenCharacterInfo(int i);

    static void Describe(engine::TypeBuilder<CarouselController>& t);

private:
    bool IsUnlocked(int i, const Character& character, bool endOfGame) const;
};

}  // namespace game

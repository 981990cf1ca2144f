/*
 * Fills a gallery of character buttons from saved progress and shows one character's details on
 * request. OnCreated first copies the save into the shared GameData, because IsUnlocked reads the
 * step flags from there; the end-of-game flag comes straight from the loaded record. It then gives
 * each button its sprite and tappable state. OpenCharacterInfo works later and on its own, from
 * the index it is given.
 */
#include "game/frontend/CarouselController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/SaveAndLoadSystem.h"

namespace game {

using engine::Log;

void CarouselController::OnCreated() {
    // The gallery shows the progress of the save, so the save replaces the
    // saved part of the game state; without one the state stays as it is.
    bool endOfGame = false;
    const LoadResult save = SaveAndLoadSystem::LoadGame();
    if (const GameDataBinary* record = save.get()) {
        GameData::GetInstance()->LoadFromGameDataBinary(record);
        // The size test must come first: a record with 195 flags has no index 195, and the gallery
        // then counts as not finished.
        endOfGame = kEndOfGameStep < static_cast<int>(record->steps.size()) && record->steps[kEndOfGameStep];
    }

    const int buttons = transform().childCount();
    const int count = static_cast<int>(characters.size());
    // With 8 characters and 6 buttons, characters 6 and 7 are reported and skipped. In the
    // opposite case the spare buttons are left untouched.
    if (count > buttons)
        Log::Warning(gameObject().name, ": ", count, " gallery characters but ", buttons, " buttons; characters ",
                     buttons, " to ", count - 1, " are left out");
    for (int i = 0; i < std::min(count, buttons); ++i) {
        engine::GameObject& button = transform().GetChild(i)->gameObject();
        const Character* character = characters[i].get();
        if (!character) Log::Warning(gameObject().name, ": gallery character ", i, " is missing; its button stays locked");
        // The null test guards the dereference here and also the icon below, which is read only
        // when `unlocked` is true.
        const bool unlocked = character && IsUnlocked(i, *character, endOfGame);
        if (engine::Image* image = button.GetComponent<engine::Image>())
            image->sprite = unlocked ? character->characterIcon : lockedSprite;
        if (engine::Button* tappable = button.GetComponent<engine::Button>()) tappable->SetInteractable(unlocked);
        else Log::Warning(gameObject().name, ": gallery button ", i, " (", button.name, ") has no button");
    }
}

bool CarouselController::IsUnlocked(int i, const Character& character, bool endOfGame) const {
    // The fixed list and the finished game are checked before the character's own step, so a bad
    // step index on such a character is not reported.
    if (std::find(alreadyUnlocked.begin(), alreadyUnlocked.end(), i) != alreadyUnlocked.end()) return true;
    if (endOfGame) return true;
    const int flag = character.stepIndexForUnlock;
    // -1 means that no step unlocks the character, so it stays locked without the warning other
    // out-of-range values get.
    if (flag == -1) return false;
    const std::vector<bool>& steps = GameData::GetInstance()->steps;
    if (flag < 0 || flag >= static_cast<int>(steps.size())) {
        Log::Warning(gameObject().name, ": gallery character ", i, " unlocks by step ", flag,
                     ", outside the step flags; it stays locked");
        return false;
    }
    return steps[flag];
}

void CarouselController::OpenCharacterInfo(int i) {
    // An index out of range and an empty entry both end up as null, and the view then keeps what
    // it showed.
    const Character* character = i >= 0 && i < static_cast<int>(characters.size()) ? characters[i].get() : nullptr;
    if (!character) {
        Log::Warning(gameObject().name, ": no gallery character ", i);
        return;
    }
    if (engine::Text* text = characterInfoText.get()) text->SetText(character->characterInfo);
    if (engine::Image* picture = characterPicture.get()) picture->sprite = character->picture;
    if (engine::GameObject* holder = textInfoHeight.get()) {
        engine::Vector3 at = holder->transform().position();
        holder->transform().SetPosition({at.x, 0, at.z});
    }
    // Switched on last, when text, picture and scroll position already belong to the new
    // character.
    if (engine::GameObject* view = characterInfo.get()) view->SetActive(true);
    else Log::Warning(gameObject().name, ": the gallery has no detail view");
}

void CarouselController::Describe(engine::TypeBuilder<CarouselController>& t) {
    using C = CarouselController;
    t.Base<engine::Component>();
    t.Field("characters", &C::characters);
    t.Field("alreadyUnlocked", &C::alreadyUnlocked);
    t.Field("lockedSprite", &C::lockedSprite);
    t.Field("characterInfo", &C::characterInfo);
    t.Field("characterPicture", &C::characterPicture);
    t.Field("characterInfoText", &C::characterInfoText);
    t.Field("textInfoHeight", &C::textInfoHeight);
    t.Method("OpenCharacterInfo", &C::OpenCharacterInfo);
}

}  // namespace game

/*
 * Runs the gear puzzle as a two-step choice, first an item and then a place. SelectItem checks
 * that the item may be used and stores it in currentSelectedItem. SelectPlace then takes an item
 * back, refuses it by weight, or hands it to Place and goes on to CheckWin. The lists placed and
 * placeIndexHasItem describe the same board, so Place and TakeBack write them together. After a
 * win both selection methods ignore taps.
 */
#include "game/riddles/board/GearRiddleController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {

namespace {
constexpr engine::Color kGreen{0, 1, 0, 1};

// Accepts null, so the result of an image lookup can be passed straight in.
void Show(engine::Image* image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}
}  // namespace

void GearRiddleController::OnCreated() {
    audioSource = GetComponent<engine::AudioSource>();
    if (required.size() < kCount || weights.size() < kCount)
        RiddleChecks::WarnOnce(*this, "required and weights need " + std::to_string(kCount) + " entries each");
    // The lists are brought to four entries because later code indexes them directly by place.
    placed.resize(kCount, false);
    placeIndexHasItem.resize(kCount, -1);
    // The alternate rule starts with item 3 on place 3, already its own place; the normal rule
    // puts item 0 there. Calling Place directly skips the weight check, the sound and the win
    // check.
    const int first = useAlternateHasWon ? 3 : 0;
    Place(first, 3);
}

bool GearRiddleController::Excluded(int item) const {
    return std::find(excludes.begin(), excludes.end(), item) != excludes.end();
}

// Under the alternate rule with excludes {3}, item 3 can be used without being held, while items 0
// to 2 must be held.
bool GearRiddleController::NeedsHolding(int item) const { return useAlternateHasWon ? !Excluded(item) : item != 0; }

// An index outside required, or an unset entry, counts as not held.
bool GearRiddleController::Held(int item) const {
    const BaseItem* entry = item >= 0 && item < static_cast<int>(required.size()) ? required[item].get() : nullptr;
    return entry && GameData::GetInstance()->HasItem(*entry);
}

bool GearRiddleController::OnAPlace(int item) const {
    return std::find(placeIndexHasItem.begin(), placeIndexHasItem.end(), item) != placeIndexHasItem.end();
}

void GearRiddleController::OnEnable() {
    for (int item = 0; item < kCount; ++item) {
        const bool considered = useAlternateHasWon ? !excludes.empty() && !Excluded(item) : item != 0;
        if (!considered || Held(item)) continue;
        Frame(item, false);
        engine::Image* image = RiddleChecks::At(itemImage, item);
        Show(image, false);
        if (image)
            if (engine::GameObject* parent = image->gameObject().parentObject())
                if (auto* button = parent->GetComponent<engine::Button>()) button->SetInteractable(false);
    }
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
}

void GearRiddleController::OnFrame() {
    // The two values are equal exactly when the button is in the wrong state, so SetActive is
    // called only on a change.
    if (closeButton && closeButton->activeSelf() == won_) closeButton->SetActive(!won_);
}

void GearRiddleController::Frame(int item, bool selected) {
    if (engine::Image* frame = RiddleChecks::At(frameOutlineColors, item)) frame->color = selected ? kGreen : engine::Color::white();
}

void GearRiddleController::Indicators(bool shown) {
    // Hiding reaches all four markers, but showing skips occupied places: right after the start,
    // with place 3 taken, markers appear on places 0 to 2.
    for (int place = 0; place < kCount; ++place)
        Show(RiddleChecks::At(placesIndicator, place), shown && !placed[place]);
}

void GearRiddleController::SelectItem(int item) {
    if (won_ || item < 0 || item >= kCount) return;
    if (NeedsHolding(item) && !Held(item)) return;
    // An item already on the board has to be taken back before it can be selected again.
    if (OnAPlace(item)) return;
    // A second tap on the selected item cancels the selection.
    if (currentSelectedItem == item) {
        Frame(item, false);
        Indicators(false);
        currentSelectedItem = -1;
        return;
    }
    for (int i = 0; i < kCount; ++i) Frame(i, false);
    Frame(item, true);
    currentSelectedItem = item;
    Indicators(true);
}

void GearRiddleController::SelectPlace(int place) {
    if (won_ || place < 0 || place >= kCount) return;
    const int item = currentSelectedItem;
    // With no item selected, a tap on an occupied place empties it, and a tap on a free one does
    // nothing.
    if (item < 0) {
        if (placed[place]) TakeBack(place);
        return;
    }
    if (placed[place]) return;
    const int placeWeight = place < static_cast<int>(weights.size()) ? weights[place] : 0;
    const int itemWeight = item < static_cast<int>(weights.size()) ? weights[item] : 0;
    // With weights 0, 1, 1, 2, item 3 fits only place 3, items 1 and 2 fit places 1 to 3, and item
    // 0 fits anywhere. A refusal returns with the item still selected, so another place can be
    // tried at once.
    if (placeWeight < itemWeight) {
        if (engine::AudioSource* refusal = audioSource.get()) refusal->Play();
        return;
    }
    Place(item, place);
    if (engine::AudioSource* ok = sfxPlaceOk.get()) ok->Play();
    Indicators(false);
    currentSelectedItem = -1;
    CheckWin();
}

void GearRiddleController::Place(int item, int place) {
    Frame(item, false);
    Show(RiddleChecks::At(itemImage, item), false);
    if (engine::Image* image = RiddleChecks::At(placesImage, place)) {
        // The tray image was only hidden above, so its sprite can still be read here.
        if (const engine::Image* tray = RiddleChecks::At(itemImage, item)) image->sprite = tray->sprite;
        if (item < static_cast<int>(placesSize.size()))
            if (auto* rect = dynamic_cast<engine::RectTransform*>(&image->transform()))
                rect->SetSizeDelta(placesSize[item]);
        Show(image, true);
    }
    placed[place] = true;
    placeIndexHasItem[place] = item;
}

// The place must be occupied, as SelectPlace checks; an empty one would give item -1.
void GearRiddleController::TakeBack(int place) {
    const int item = placeIndexHasItem[place];
    Show(RiddleChecks::At(itemImage, item), true);
    if (engine::Image* image = RiddleChecks::At(placesImage, place)) {
        image->sprite = {};
        Show(image, false);
    }
    placed[place] = false;
    placeIndexHasItem[place] = -1;
    currentSelectedItem = -1;
}

bool GearRiddleController::Holds(int place, int item) const { return placeIndexHasItem[place] == item; }

void GearRiddleController::CheckWin() {
    bool win = true;
    if (useAlternateHasWon) {
        for (int p = 0; p < kCount; ++p) win = win && Holds(p, p);
    } else {
        // Both {0, 1, 2, 3} and {0, 2, 1, 3} in placeIndexHasItem win. Item 0 starts on place 3,
        // so it has to be taken back before item 3 can go there.
        win = Holds(0, 0) && ((Holds(1, 1) && Holds(2, 2)) || (Holds(1, 2) && Holds(2, 1))) && Holds(3, 3);
    }
    if (!win) return;
    won_ = true;
    GameData& data = *GameData::GetInstance();
    // The normal rule starts at 1 because item 0 is usable without being held, so it is not taken
    // from the player.
    for (int i = useAlternateHasWon ? 0 : 1; i < static_cast<int>(required.size()); ++i)
        if (const BaseItem* entry = required[i].get()) data.RemoveItem(*entry);
    if (postAction) postAction->DoAction();
}

// Reverses the two canvas calls that end OnEnable; the board and any selection stay as they are.
void GearRiddleController::Close() {
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

void GearRiddleController::Describe(engine::TypeBuilder<GearRiddleController>& t) {
    using G = GearRiddleController;
    t.Base<engine::Component>();
    t.Field("required", &G::required);
    t.Field("frameOutlineColors", &G::frameOutlineColors);
    t.Field("itemImage", &G::itemImage);
    t.Field("placesImage", &G::placesImage);
    t.Field("placesIndicator", &G::placesIndicator);
    t.Field("placesSize", &G::placesSize);
    t.Field("placed", &G::placed);
    t.Field("weights", &G::weights);
    t.Field("placeIndexHasItem", &G::placeIndexHasItem);
    t.Field("currentSelectedItem", &G::currentSelectedItem);
    t.Field("postAction", &G::postAction);
    t.Field("closeButton", &G::closeButton);
    t.Field("sfxPlaceOk", &G::sfxPlaceOk);
    t.Field("audioSource", &G::audioSource);
    t.Field("useAlternateHasWon", &G::useAlternateHasWon);
    t.Field("excludes", &G::excludes);
    t.Method("SelectItem", &G::SelectItem);
    t.Method("SelectPlace", &G::SelectPlace);
    t.Method("Close", &G::Close);
}

}  // namespace game

/*
 * Runs the scale from taps: SelectItem remembers a tray item, SelectPlace puts it on a free pan or
 * takes a placed one back, and CheckWin then judges the result. totalWeights is a running sum
 * changed by each of those moves and not recounted, so code that changes vacancy must keep it in
 * step. The beams only picture those sums and are redrawn every frame. Once done is set,
 * SelectPlace refuses further taps while Solved waits to run the script.
 */
#include "game/riddles/board/ScaleRiddlePlaceObjects.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {

namespace {
constexpr engine::Color kGreen{0, 1, 0, 1};

void SetAlpha(engine::Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

void SetButton(engine::Image* image, bool interactable) {
    if (!image) return;
    if (auto* button = image->gameObject().GetComponent<engine::Button>()) button->SetInteractable(interactable);
}

bool Same(float a, float b) { return std::fabs(a - b) <= ScaleRiddlePlaceObjects::kWeightTolerance; }
}  // namespace

void ScaleRiddlePlaceObjects::OnCreated() {
    // resize keeps the entries already present and fills in only missing ones, so the fixed
    // indices used later (groups 0 to 2, places 0 to 5) exist whatever length the lists had
    // before.
    totalWeights.resize(kGroups, 0.0f);
    vacancy.resize(kPlaces, true);
    placedItems.resize(kPlaces);
    placedItemsId.resize(kPlaces, 0);
    if (allItems.size() < kPlaces || weights.size() < allItems.size())
        RiddleChecks::WarnOnce(*this, "allItems needs " + std::to_string(kPlaces) + " items, each with a weight");
}

bool ScaleRiddlePlaceObjects::Required(const BaseItem& item) const {
    return std::find(requiredItems.begin(), requiredItems.end(), item.itemName) != requiredItems.end();
}

// A required item the player does not hold is made invisible and its button switched off; every
// other item gets its icon. The selection is then dropped, but items already on the pans and their
// weights stay as they were.
void ScaleRiddlePlaceObjects::OnEnable() {
    GameData& data = *GameData::GetInstance();
    for (int i = 0; i < static_cast<int>(allItems.size()); ++i) {
        const BaseItem* item = allItems[i].get();
        engine::Image* image = RiddleChecks::At(objectsImages, i);
        if (!item || !image) continue;
        if (Required(*item) && !data.HasItem(item->itemName)) {
            SetAlpha(image, 0);
            SetButton(image, false);
        } else {
            image->sprite = item->itemIcon;
        }
    }
    currentSelected = {};
    currentSelectedObjectIndex = 0;
    currentSelectedOutlineIndex = 0;
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
}

// Disabling an unsolved riddle raises the same two canvas events as closing it. After a solution
// they are not raised from here.
void ScaleRiddlePlaceObjects::OnDisable() {
    if (!done) CloseRiddle();
}

void ScaleRiddlePlaceObjects::OnFrame() { SetBeams(); }

// Both angles are set outright from the sums, not added to the last angle, so calling this again
// changes nothing. With groups 5, 2 and 1 the right beam stands at (2 - 1) * 10 = 10 degrees and
// the left one at (5 - 3) * 10 = 20.
void ScaleRiddlePlaceObjects::SetBeams() {
    const float g0 = totalWeights[0], g1 = totalWeights[1], g2 = totalWeights[2];
    if (engine::Transform* beam = rightSideScale.get()) beam->SetLocalEulerZ((g1 - g2) * kDegreesPerWeight);
    if (engine::Transform* beam = leftSideScale.get()) beam->SetLocalEulerZ((g0 - (g1 + g2)) * kDegreesPerWeight);
}

void ScaleRiddlePlaceObjects::Play(const engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* s = source.get()) s->Play();
}

void ScaleRiddlePlaceObjects::SelectItem(int id) {
    if (id < 0 || id >= static_cast<int>(allItems.size())) return;
    currentSelected = allItems[id];
    currentSelectedObjectIndex = id;
    // The old outline is whitened before the new one is coloured. In the other order, selecting
    // the same item twice would leave it white.
    if (engine::Image* previous = RiddleChecks::At(selectedOutline, currentSelectedOutlineIndex)) previous->color = engine::Color::white();
    currentSelectedOutlineIndex = id;
    if (engine::Image* outline = RiddleChecks::At(selectedOutline, id)) outline->color = kGreen;
    Play(sfx_click);
}

// Undoes what placing did to a tray slot: icon, full alpha and a working button. SelectPlace uses
// it for the one item taken back, ResetOrder for the whole tray.
void ScaleRiddlePlaceObjects::ShowInTray(int id) {
    engine::Image* image = RiddleChecks::At(objectsImages, id);
    if (!image) return;
    if (id >= 0 && id < static_cast<int>(allItems.size()) && allItems[id]) image->sprite = allItems[id]->itemIcon;
    SetAlpha(image, 1);
    SetButton(image, true);
}

// Only two of the four cases move anything: a free place with an item selected, and a taken place
// with none. The other two just play the click and check again, so a selected item never replaces
// a placed one.
void ScaleRiddlePlaceObjects::SelectPlace(int place) {
    if (done || place < 0 || place >= kPlaces) return;
    // Integer division pairs the places: 0 and 1 give group 0, 2 and 3 give group 1, 4 and 5 give
    // group 2.
    const int group = place / 2;
    if (vacancy[place] && currentSelected) {
        const int id = currentSelectedObjectIndex;
        if (engine::Image* image = RiddleChecks::At(placesImages, place)) {
            image->sprite = currentSelected->itemIcon;
            SetAlpha(image, 1);
        }
        if (emptyObjectSlot) {
            SetAlpha(RiddleChecks::At(objectsImages, id), 0);
            SetButton(RiddleChecks::At(objectsImages, id), false);
            if (engine::Image* outline = RiddleChecks::At(selectedOutline, id)) outline->color = engine::Color::white();
        }
        placedItems[place] = currentSelected;
        placedItemsId[place] = id;
        currentSelected = {};
        // An item without a weight counts as 0 here and again when it is taken back, so the sum
        // stays consistent. A weight of 3 put on place 3 raises group 1 by 3.
        totalWeights[group] += id < static_cast<int>(weights.size()) ? weights[id] : 0.0f;
        vacancy[place] = false;
        Play(sfx_place);
    } else if (!vacancy[place] && !currentSelected) {
        // The tray index was stored when the item was placed. It is not cleared afterwards;
        // vacancy alone says whether it still means anything.
        const int id = placedItemsId[place];
        SetAlpha(RiddleChecks::At(placesImages, place), 0);
        ShowInTray(id);
        totalWeights[group] -= id >= 0 && id < static_cast<int>(weights.size()) ? weights[id] : 0.0f;
        placedItems[place] = {};
        vacancy[place] = true;
    }
    Play(sfx_click);
    CheckWin();
}

void ScaleRiddlePlaceObjects::CheckWin() {
    const float g0 = totalWeights[0], g1 = totalWeights[1], g2 = totalWeights[2];
    const bool full = std::none_of(vacancy.begin(), vacancy.end(), [](bool free) { return free; });
    // The sums are built by repeated float additions and subtractions, so they are compared within
    // a tolerance. Groups 6, 3 and 3 pass: 3 = 3 and 6 = 3 + 3. Groups 3, 3 and 3 fail the second
    // test.
    if (!full || !Same(g1, g2) || !Same(g0, g1 + g2)) return;
    // Only the success road locks the scale: level with an empty group, or
    // without a script to run, it stays open to more moves.
    if (!(g0 > 0 && g1 > 0 && g2 > 0) || !postAction) return;
    // Set before the routine starts, so that place taps during the delay can neither change the
    // scale nor start a second solution.
    done = true;
    GameData& data = *GameData::GetInstance();
    for (const std::string& name : requiredItems) data.RemoveItem(name);
    StartRoutine(Solved());
}

engine::Routine ScaleRiddlePlaceObjects::Solved() {
    // The close button goes first, so it is hidden for the whole wait. The script is tested again
    // afterwards because CheckWin looked at it before the delay.
    if (closeButton) closeButton->SetActive(false);
    co_await engine::WaitSeconds(kScriptDelay);
    if (postAction) postAction->DoAction();
}

void ScaleRiddlePlaceObjects::ResetOrder() {
    for (int place = 0; place < kPlaces; ++place) {
        SetAlpha(RiddleChecks::At(placesImages, place), 0);
        placedItems[place] = {};
        vacancy[place] = true;
    }
    for (int id = 0; id < static_cast<int>(objectsImages.size()); ++id) ShowInTray(id);
    // The sums must be zeroed together with the vacancies, or the next items would add to weights
    // no longer on the pans. SetBeams then levels the beams at once instead of on the next frame.
    std::fill(totalWeights.begin(), totalWeights.end(), 0.0f);
    SetBeams();
}

void ScaleRiddlePlaceObjects::CloseRiddle() {
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

void ScaleRiddlePlaceObjects::Describe(engine::TypeBuilder<ScaleRiddlePlaceObjects>& t) {
    using S = ScaleRiddlePlaceObjects;
    t.Base<engine::Component>();
    t.Field("requiredItems", &S::requiredItems);
    t.Field("allItems", &S::allItems);
    t.Field("weights", &S::weights);
    t.Field("currentSelected", &S::currentSelected);
    t.Field("currentSelectedObjectIndex", &S::currentSelectedObjectIndex);
    t.Field("currentSelectedOutlineIndex", &S::currentSelectedOutlineIndex);
    t.Field("totalWeights", &S::totalWeights);
    t.Field("vacancy", &S::vacancy);
    t.Field("placedItems", &S::placedItems);
    t.Field("placedItemsId", &S::placedItemsId);
    t.Field("emptyObjectSlot", &S::emptyObjectSlot);
    t.Field("objectsImages", &S::objectsImages);
    t.Field("placesImages", &S::placesImages);
    t.Field("selectedOutline", &S::selectedOutline);
    t.Field("leftSideScale", &S::leftSideScale);
    t.Field("rightSideScale", &S::rightSideScale);
    t.Field("sfx_place", &S::sfx_place);
    t.Field("sfx_click", &S::sfx_click);
    t.Field("postAction", &S::postAction);
    t.Field("closeButton", &S::closeButton);
    t.Field("done", &S::done);
    t.Method("SelectItem", &S::SelectItem);
    t.Method("SelectPlace", &S::SelectPlace);
    t.Method("ResetOrder", &S::ResetOrder);
    t.Method("CloseRiddle", &S::CloseRiddle);
}

}  // namespace game

/*
 * Keeps the outlines and the effects text in step with the outfit chosen, and passes each pick on
 * to the closet, which does the dressing. Opening starts from the outfit saved in GameData; after
 * that the closet's currentIndex is the source, copied back in OnFrame. Select therefore works
 * with the old index until the next frame. Both public picks go through it and differ just in
 * whether the text is refreshed.
 */
#include "game/player/ChangeDressCanvasController.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/player/ChangeDressClosetController.h"
#include "game/player/ZedidDressController.h"

namespace game {

namespace {
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kWhite{1, 1, 1, 1};
}  // namespace

void ChangeDressCanvasController::OnCreated() {
    if (!dressController) dressController = engine::FindFirst<ZedidDressController>();
    TakeSavedOutfit();
}

void ChangeDressCanvasController::OnEnable() {
    TakeSavedOutfit();
    dressPassive = PassiveOf(currentLoadoutIndex);
    ShowEffects();
    // Starts at 1 because outfit 0 is not offered. Repainting the rest clears an outline left red
    // from an earlier opening.
    for (int i = 1; i < static_cast<int>(outlines.size()); ++i) Outline(i, i == currentLoadoutIndex);
}

void ChangeDressCanvasController::TakeSavedOutfit() {
    currentLoadoutIndex = GameData::GetInstance()->loadOutIndex;
    // The closet is asked to change from 0 to 2, so that the outfit worn matches the outline.
    // Without a closet just the index here moves to 2.
    if (currentLoadoutIndex == 0) {
        if (ChangeDressClosetController* c = closet.get()) c->SetLoadOutInex(kFirstOffered, 0);
        currentLoadoutIndex = kFirstOffered;
    }
    Outline(currentLoadoutIndex, true);
}

void ChangeDressCanvasController::OnFrame() {
    if (ChangeDressClosetController* c = closet.get()) currentLoadoutIndex = c->currentIndex;
}

void ChangeDressCanvasController::SimpleSelect(int outfit) { Select(outfit, true); }
void ChangeDressCanvasController::SelectLoadout(int outfit) { Select(outfit, false); }

void ChangeDressCanvasController::Select(int outfit, bool withText) {
    // The old outline is cleared before the new one is set, so picking the worn outfit again still
    // ends in red.
    if (currentLoadoutIndex != 0) Outline(currentLoadoutIndex, false);
    Outline(outfit, true);
    dressPassive = PassiveOf(outfit);
    if (withText) ShowEffects();
    // currentLoadoutIndex still holds the outfit being replaced. Wearing 2 and picking 3 sends (3,
    // 2), and OnFrame then brings the 3 back from the closet.
    if (ChangeDressClosetController* c = closet.get()) c->SetLoadOutInex(outfit, currentLoadoutIndex);
}

DressPassive* ChangeDressCanvasController::PassiveOf(int outfit) {
    ZedidDressController* dress = dressController.get();
    return dress ? dress->PassiveOf(outfit) : nullptr;
}

void ChangeDressCanvasController::Outline(int outfit, bool red) {
    // An outfit without an outline is ignored: with four images, indexes 0 to 3 are painted and 4
    // or -1 do nothing.
    if (outfit < 0 || outfit >= static_cast<int>(outlines.size())) return;
    if (engine::Image* image = outlines[static_cast<std::size_t>(outfit)].get()) image->color = red ? kRed : kWhite;
}

void ChangeDressCanvasController::ShowEffects() {
    const DressPassive* passive = dressPassive.get();
    // An outfit with no passive empties the text, so the previous outfit's effects do not stay on
    // show.
    if (engine::Text* text = passiveInfo.get()) text->SetText(passive ? passive->GetPassiveEffects() : "");
}

void ChangeDressCanvasController::Describe(engine::TypeBuilder<ChangeDressCanvasController>& t) {
    t.Base<engine::Component>();
    using C = ChangeDressCanvasController;
    t.Field("outlines", &C::outlines);
    t.Field("currentLoadoutIndex", &C::currentLoadoutIndex);
    t.Field("closet", &C::closet);
    t.Field("closeButton", &C::closeButton);
    t.Field("infos", &C::infos);
    t.Field("selects", &C::selects);
    t.Field("passiveInfo", &C::passiveInfo);
    t.Field("dressPassive", &C::dressPassive);
    t.Field("dressController", &C::dressController);
    t.Field("index", &C::index);
    t.Method("SimpleSelect", &C::SimpleSelect);
    t.Method("SelectLoadout", &C::SelectLoadout);
}

}  // namespace game

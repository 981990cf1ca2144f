/*
 * Shows one costume at a time by switching sprite renderers on and off, and writes the choice to
 * GameData so the next creation can restore it. Creation gathers the costumes if none are
 * authored, then wears the saved one. SetCostumeByIndex checks the request and Wear carries it
 * out. A costume is known by its position in the list, so the order of the name lists decides what
 * a saved number means.
 */
#include "game/player/CharacterCustomizationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameData.h"

namespace game {

void CharacterCustomizationController::OnCreated() {
    if (costumes.empty()) GatherCostumes();
    const int saved = GameData::GetInstance()->dirozLoadOutIndex;
    if (saved < 0 || saved >= static_cast<int>(costumes.size())) {
        engine::Log::Warning(gameObject().name, ": saved costume ", saved, " is not a costume; wearing costume 0");
        // Calls Wear directly, since SetCostumeByIndex would return early with currentCostumeIndex
        // already 0. Wear also replaces the bad saved number with 0.
        if (!costumes.empty()) Wear(0);
        return;
    }
    SetCostumeByIndex(saved);
}

void CharacterCustomizationController::GatherCostumes() {
    Costume basic;
    for (const std::string& name : defaultOutFitTransformNames) {
        engine::Transform* child = transform().Find(name);
        if (!child) {
            engine::Log::Warning(gameObject().name, ": no child \"", name, "\" for the default costume");
            continue;
        }
        for (engine::SpriteRenderer* r : child->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
            basic.renderers.emplace_back(r);
    }
    // Added even if no renderer was found, so the default costume keeps index 0 and the others
    // start at 1.
    costumes.push_back(std::move(basic));
    for (const std::string& name : otherOutfitsParentTransformNames) {
        Costume other;
        other.currentCostume = transform().Find(name);
        if (!other.currentCostume) engine::Log::Warning(gameObject().name, ": no costume child \"", name, "\"");
        // A costume whose child is missing still takes its place, so later indexes do not shift:
        // if the second of three names is not found, the third is still costume 3.
        costumes.push_back(std::move(other));
    }
}

void CharacterCustomizationController::Switch(Costume& costume, bool on) {
    engine::Transform* parent = costume.currentCostume.get();
    // The parent is used if it has children, and the renderer list is then ignored. A parent with
    // no children falls through to the list.
    if (parent && parent->childCount() > 0) {
        for (engine::SpriteRenderer* r : parent->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
            r->SetEnabled(on);
        return;
    }
    for (auto& r : costume.renderers)
        if (engine::SpriteRenderer* renderer = r.get()) renderer->SetEnabled(on);
}

void CharacterCustomizationController::SetCostumeByIndex(int index) {
    // This applies at creation too: a saved index equal to currentCostumeIndex leaves the
    // renderers as they were authored.
    if (index == currentCostumeIndex) return;
    if (index < 0 || index >= static_cast<int>(costumes.size())) {
        engine::Log::Warning(gameObject().name, ": costume ", index, " is not a costume; keeping what is worn");
        return;
    }
    Wear(index);
}

void CharacterCustomizationController::Wear(int index) {
    // All costumes go off before the chosen one goes on, so a renderer shared by two costumes ends
    // up shown.
    for (Costume& c : costumes) Switch(c, false);
    // The index is not checked here; callers must pass one inside costumes.
    Switch(costumes[static_cast<std::size_t>(index)], true);
    currentCostumeIndex = index;
    GameData::GetInstance()->dirozLoadOutIndex = index;
}

void CharacterCustomizationController::Describe(engine::TypeBuilder<CharacterCustomizationController>& t) {
    t.Base<engine::Component>();
    using C = CharacterCustomizationController;
    t.Field("costumes", &C::costumes);
    t.Field("currentCostumeIndex", &C::currentCostumeIndex);
    t.Field("defaultOutFitTransformNames", &C::defaultOutFitTransformNames);
    t.Field("otherOutfitsParentTransformNames", &C::otherOutfitsParentTransformNames);
    t.Method("SetCostumeByIndex", &C::SetCostumeByIndex);
}

}  // namespace game

#include "game/services/AudioData.h"

#include "engine/core/World.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"

namespace game {

AudioData* AudioData::Catalogue() {
    engine::World* world = engine::World::Current();
    GameData* data = world ? GameData::GetInstance() : nullptr;
    if (!data || !data->type()) return nullptr;
    const engine::TypeInfo* owner = nullptr;
    const engine::FieldInfo* field = data->type()->FindField("audioClips", &owner);
    if (!field || !owner) return nullptr;
    // The field's own writer names the linked asset; the asset itself is kept.
    const engine::Object* linked = nullptr;
    engine::SaveContext ctx;
    ctx.registry = &world->registry();
    ctx.assetPath = [&linked](const engine::Object& o) {
        linked = &o;
        return std::string("@linked");
    };
    ctx.linkName = ctx.assetPath;
    field->write(owner->Self(*data), ctx);
    return dynamic_cast<AudioData*>(const_cast<engine::Object*>(linked));
}

void AudioData::Describe(engine::TypeBuilder<AudioData>& t) {
    t.Base<engine::Asset>();
    t.Field("bgmMixer", &AudioData::bgmMixer);
    t.Field("sfxMixer", &AudioData::sfxMixer);
    t.Field("inventoryClick", &AudioData::inventoryClick);
    t.Field("inventoryToggle", &AudioData::inventoryToggle);
    t.Field("documentClick", &AudioData::documentClick);
    t.Field("inventoryDocFlip", &AudioData::inventoryDocFlip);
    t.Field("inventoryItemPickUp", &AudioData::inventoryItemPickUp);
    t.Field("inventoryItemCombine", &AudioData::inventoryItemCombine);
    t.Field("textInteractionClick", &AudioData::textInteractionClick);
    t.Field("stairsSfx", &AudioData::stairsSfx);
    t.Field("cabinetOpen", &AudioData::cabinetOpen);
    t.Field("cabinetClose", &AudioData::cabinetClose);
    t.Field("ZedidTired", &AudioData::ZedidTired);
    t.Field("BookShelfPress", &AudioData::BookShelfPress);
    t.Field("AxeSwing", &AudioData::AxeSwing);
    t.Field("AxeOk", &AudioData::AxeOk);
    t.Field("AxeDone", &AudioData::AxeDone);
    t.Field("AxeFail", &AudioData::AxeFail);
    t.Field("ZedidFall", &AudioData::ZedidFall);
    t.Field("doorOpenSFX", &AudioData::doorOpenSFX);
    t.Field("doorCloseSFX", &AudioData::doorCloseSFX);
    t.Field("chainFallSFX", &AudioData::chainFallSFX);
    t.Field("garageDoorSFX", &AudioData::garageDoorSFX);
    t.Field("statuePlacementSFX", &AudioData::statuePlacementSFX);
    t.Field("coffinSFX", &AudioData::coffinSFX);
    t.Field("barrelSFX", &AudioData::barrelSFX);
    t.Field("elevatorArrivalImpact", &AudioData::elevatorArrivalImpact);
    t.Field("mainMenuMusic", &AudioData::mainMenuMusic);
    t.Field("cottageMusic", &AudioData::cottageMusic);
    t.Field("jungleAmbient", &AudioData::jungleAmbient);
    t.Field("inventoryToggleVolume", &AudioData::inventoryToggleVolume);
    t.Field("inventoryDocFlipVolume", &AudioData::inventoryDocFlipVolume);
    t.Field("inventoryItemPickUpVolume", &AudioData::inventoryItemPickUpVolume);
    t.Field("inventoryItemCombineVolume", &AudioData::inventoryItemCombineVolume);
    t.Field("ZedidTiredVolume", &AudioData::ZedidTiredVolume);
    t.Field("BookShelfPressVolume", &AudioData::BookShelfPressVolume);
    t.Field("AxeSFXVolume", &AudioData::AxeSFXVolume);
    t.Field("ZedidFallVolume", &AudioData::ZedidFallVolume);
    t.Field("elevatorArrivalImpactVolume", &AudioData::elevatorArrivalImpactVolume);
}

}  // namespace game

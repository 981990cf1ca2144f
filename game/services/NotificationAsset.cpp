/*
 * Registers the asset's fields by name so that authored content can fill them;
 * NotificationManager::Create then copies the two templates and keeps the asset for its icons.
 */
#include "game/services/NotificationAsset.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

void NotificationAsset::Describe(engine::TypeBuilder<NotificationAsset>& t) {
    t.Base<engine::Asset>();
    t.Field("successSprite", &NotificationAsset::successSprite);
    t.Field("failureSprite", &NotificationAsset::failureSprite);
    t.Field("yesNoDialogPrefab", &NotificationAsset::yesNoDialogPrefab);
    t.Field("alertDialogPrefab", &NotificationAsset::alertDialogPrefab);
    t.Field("message", &NotificationAsset::message);
}

}  // namespace game

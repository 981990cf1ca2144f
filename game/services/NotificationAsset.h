#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Prefab.h"
#include "engine/render/Sprite.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// The pop-up service's authored asset (the resource "NotificationAsset"):
// its two icons and its two dialog templates.
//
// Dialog template contract: child 0 of a dialog holds a text "MessageText"
// and the buttons "YesButton" and "NoButton" (yes/no dialog) or "OkButton"
// (alert); the dialog itself has a child "Indicator" (hidden by default)
// holding an image "Icon".
class NotificationAsset : public engine::Asset {
public:
    // The icons of a success and of anything else.
    engine::AssetRef<engine::Sprite> successSprite;
    engine::AssetRef<engine::Sprite> failureSprite;
    // The dialog templates.
    engine::AssetRef<engine::Prefab> yesNoDialogPrefab;
    engine::AssetRef<engine::Prefab> alertDialogPrefab;
    // Authored text the service does not use.
    std::string message;

    static void Describe(engine::TypeBuilder<NotificationAsset>& t);
};

}  // namespace game

#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/render/Sprite.h"

namespace game {

// A picture shown by the inventory, the documents and the gallery: a link to
// a sprite asset ("@sprites/...").
using Picture = engine::AssetRef<engine::Sprite>;

}  // namespace game

#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"

namespace game {

// A picture shown by the inventory, the documents and the gallery: a link to
// an image asset. Kept as a plain asset link until the renderer has its own
// sprite type, so every picture field changes in this one place.
using Picture = engine::AssetRef<engine::Asset>;

}  // namespace game

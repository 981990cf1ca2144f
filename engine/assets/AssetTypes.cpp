#include "engine/assets/AssetTypes.h"

#include "engine/assets/Asset.h"
#include "engine/reflect/Registry.h"

namespace engine {

void RegisterAssetTypes(Registry& r) {
    // Abstract in use: assets are made by their loaders, never as a plain Asset.
    TypeInfo& asset = r.Add<Asset>("Asset");
    asset.base = r.Find("Object");
    asset.create = nullptr;
}

}  // namespace engine

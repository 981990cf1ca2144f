#pragma once

namespace engine {
class Registry;
// Registers the asset layer's own types: `Asset`, the base every asset type
// names (`t.Base<Asset>()`).
void RegisterAssetTypes(Registry& registry);
}  // namespace engine

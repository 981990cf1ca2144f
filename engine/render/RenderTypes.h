#pragma once

namespace engine {

class Registry;
class AssetDatabase;

// Registers the render module's components, assets and records (not the
// Camera, which the engine setup registers with the core types).
void RegisterRenderTypes(Registry& registry);

}  // namespace engine

#pragma once

namespace engine {

class World;
class Registry;
struct EngineConfig;

// Registers the render and UI modules' types (components, assets, records, enums).
void RegisterRenderAndUiTypes(Registry& registry);

// Adds the sprite and font loaders, the UI module and then the render
// module, with the back end the configuration asks for: none when it asks
// for no rendering, offscreen when headless, else a window (offscreen when
// no window can open).
void InstallRenderAndUi(World& world, const EngineConfig& config);

}  // namespace engine

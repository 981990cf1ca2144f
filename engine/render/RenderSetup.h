#pragma once

namespace engine {

class Registry;
class World;
struct RenderSettings;

// Registers the render module's types: Camera, sprites, materials,
// renderers, lights and the post-processing volume.
void RegisterRenderTypes(Registry& registry);

// Adds the sprite loaders and the render module with the back end the
// settings name.
void InstallRender(World& world, const RenderSettings& settings);

}  // namespace engine

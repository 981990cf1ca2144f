#pragma once

namespace engine {

class World;
class Registry;

// Registers the UI module's types (components, assets, records, enums).
void RegisterUiTypes(Registry& registry);

// Adds the font loader and the UI module, and makes the UI known to the
// modules installed before it: the render module draws it as a layer and
// paints placeholder labels with its text, the physics keeps colliders under
// a canvas in the canvas's pixel space, and scripted input taps UI elements
// by name.
void InstallUi(World& world);

}  // namespace engine

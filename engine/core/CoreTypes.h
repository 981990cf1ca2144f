#pragma once

namespace engine {
class Registry;
// Registers the engine core's own types (objects, transforms, components).
void RegisterCoreTypes(Registry& registry);
}  // namespace engine

#pragma once

namespace engine {
class Registry;
// Registers the engine core's own types (objects, transforms, components).
// The core sits below reflection, so their descriptions live here.
void RegisterCoreTypes(Registry& registry);
}  // namespace engine

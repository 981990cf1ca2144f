#pragma once

namespace engine {

class Registry;
class World;

// Registers the animation types: Animator, StateHook, IkSolver2D,
// TimelinePlayer and the asset types.
void RegisterAnimationTypes(Registry& registry);
// Adds the animation module and the loaders of `*.controller.json`,
// `*.clip.json` and `*.timeline.json`.
void InstallAnimation(World& world);

}  // namespace engine

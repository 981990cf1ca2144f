#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

// The per-frame hooks a component type overrides, as bits. The frame loop
// lists a component for a pass only when its type has that pass's hook, so
// a scene of components with only OnFrame pays nothing for the other passes.
constexpr std::uint8_t kFixedStepHook = 1;
constexpr std::uint8_t kFrameHook = 2;
constexpr std::uint8_t kAfterFrameHook = 4;
constexpr std::uint8_t kAllFrameHooks = kFixedStepHook | kFrameHook | kAfterFrameHook;

// The hooks T has: those that T, or a class between Component and T,
// declares. A hook the type keeps from outside view (a private override)
// counts as declared.
template <class T> constexpr std::uint8_t FrameHooksOf() {
    using Base = void (Component::*)();
    std::uint8_t hooks = 0;
    if constexpr (!requires { &T::OnFixedStep; }) hooks |= kFixedStepHook;
    else if constexpr (!std::is_same_v<decltype(&T::OnFixedStep), Base>) hooks |= kFixedStepHook;
    if constexpr (!requires { &T::OnFrame; }) hooks |= kFrameHook;
    else if constexpr (!std::is_same_v<decltype(&T::OnFrame), Base>) hooks |= kFrameHook;
    if constexpr (!requires { &T::OnAfterFrame; }) hooks |= kAfterFrameHook;
    else if constexpr (!std::is_same_v<decltype(&T::OnAfterFrame), Base>) hooks |= kAfterFrameHook;
    return hooks;
}

}  // namespace engine

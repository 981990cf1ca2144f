#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Component;
}

namespace game {

// The checks every riddle makes of its authored data and the step flags.
// A riddle is scene data: a link left empty, an index past an array or a
// step index past the flags must not crash it, so each is tested where it is
// used, logged once per component and skipped.
struct RiddleChecks {
    // Logs "<Type> on <object>: <what>" as a warning, the first time this
    // component says it in this world.
    static void WarnOnce(const engine::Component& owner, const std::string& what);

    // Whether the link `name` is set; an empty one is logged once ("no <name>").
    static bool Linked(bool present, const engine::Component& owner, std::string_view name);
    template <class T> static bool Linked(const engine::Ref<T>& link, const engine::Component& owner, std::string_view name) {
        return Linked(static_cast<bool>(link), owner, name);
    }

    // Whether `index` is a position of an array of `size` entries named
    // `array`; one outside is logged once.
    static bool InRange(int index, std::size_t size, const engine::Component& owner, std::string_view array);

    // Entry `index` of an authored list of links; null outside the list or
    // for an empty link.
    template <class T> static T* At(const std::vector<engine::Ref<T>>& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
    }

    // The step flag at `index`; false, with a warning, outside the flags.
    static bool Step(int index);
    // Sets the step flag at `index` to `value`; outside the flags it is logged and ignored.
    static void SetStep(int index, bool value);
    // Whether `index` names a step flag; one that does not is logged once
    // for this component, for flags a riddle writes every frame.
    static bool StepInRange(int index, const engine::Component& owner, std::string_view field);
};

}  // namespace game

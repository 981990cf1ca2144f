#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneOrder.h"

namespace engine {

class Component;
class World;

// The components each pass of the frame calls, in frame order: one dense
// list per per-frame hook, holding only the components whose type overrides
// that hook, and the components waiting for their start.
//
// The lists are brought up to date at the start of a pass, never during one:
// a pass walks what was there when it began, and checks each component's
// state at its turn, so that what a hook changes reaches the rest of the pass
// exactly as the order rules say (a component enabled further on is called,
// one created during the pass waits for the next).
class FrameSchedule {
public:
    // The world's frame order was rebuilt; so are the lists at the next pass.
    void MarkDirty() { dirty_ = true; }
    // Brings the lists up to the world's frame order: what it gained at its
    // end is added at theirs.
    void Refresh(World& world);
    // Components cut out of the frame order (never while a pass runs).
    void Removed(const SceneOrder::Cut& cut);

    const std::vector<Component*>& fixedStep() const { return fixedStep_; }
    const std::vector<Component*>& frame() const { return frame_; }
    const std::vector<Component*>& afterFrame() const { return afterFrame_; }

    // A component that has not started got OnEnable: it starts in the next
    // start pass, or in this one when its turn there is still to come.
    void NoteEnabled(Component& c);
    // Runs the start phase: passes over the waiting components in frame
    // order, calling `start` on each that may start, until none is left (a
    // start may enable others) or a bound on the passes is reached.
    void RunStarts(World& world, const std::function<void(Component&)>& start);

private:
    struct Waiting {
        std::uint32_t index;  // place in the frame order, as of this build
        Component* component;
        bool operator<(const Waiting& o) const { return index < o.index; }
    };

    void Add(Component& c);

    bool dirty_ = true;
    std::uint32_t build_ = 0;  // counts the rebuilds, so a component knows whether its index is current
    std::uint32_t nextIndex_ = 0;  // indices grow along the frame order, gaps left by what was cut out
    std::size_t listed_ = 0;       // how much of the frame order the lists cover
    std::vector<Component*> fixedStep_;
    std::vector<Component*> frame_;
    std::vector<Component*> afterFrame_;

    std::vector<ObjectId> pending_;  // ids: a component may be destroyed before its start pass
    std::vector<Waiting> batch_;     // the start pass in progress
    std::size_t cursor_ = 0;
    bool starting_ = false;
};

}  // namespace engine

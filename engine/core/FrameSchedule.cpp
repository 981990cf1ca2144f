#include "engine/core/FrameSchedule.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

namespace {
// A start may enable other components, whose starts may enable more; past
// this many passes the rest start in the next frame.
constexpr int kMaxStartPasses = 8;
}  // namespace

void FrameSchedule::Refresh(World& world) {
    if (!dirty_) return;
    dirty_ = false;
    ++build_;
    fixedStep_.clear();
    frame_.clear();
    afterFrame_.clear();
    const std::vector<Component*>& order = world.FrameOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        Component* c = order[i];
        c->scheduleIndex_ = static_cast<std::uint32_t>(i);
        c->scheduleBuild_ = build_;
        const std::uint8_t hooks = c->type() ? c->type()->frameHooks : kAllFrameHooks;
        if (hooks & kFixedStepHook) fixedStep_.push_back(c);
        if (hooks & kFrameHook) frame_.push_back(c);
        if (hooks & kAfterFrameHook) afterFrame_.push_back(c);
    }
}

void FrameSchedule::NoteEnabled(Component& c) {
    if (starting_ && c.scheduleBuild_ == build_ && cursor_ < batch_.size() && c.scheduleIndex_ > batch_[cursor_].index) {
        const Waiting w{c.scheduleIndex_, &c};
        auto at = std::lower_bound(batch_.begin() + static_cast<std::ptrdiff_t>(cursor_) + 1, batch_.end(), w);
        if (at == batch_.end() || at->index != w.index) batch_.insert(at, w);
        return;
    }
    pending_.push_back(c.objectId());
}

void FrameSchedule::RunStarts(World& world, const std::function<void(Component&)>& start) {
    for (int pass = 0; pass < kMaxStartPasses && !pending_.empty(); ++pass) {
        Refresh(world);
        batch_.clear();
        for (ObjectId id : pending_) {
            // An id resolves to the component it was taken from or to nothing.
            auto* c = static_cast<Component*>(world.objects().Resolve(id));
            // Every component that may start is on an active object, in the order.
            if (c && c->scheduleBuild_ == build_) batch_.push_back({c->scheduleIndex_, c});
        }
        pending_.clear();
        std::sort(batch_.begin(), batch_.end());
        batch_.erase(std::unique(batch_.begin(), batch_.end(),
                                 [](const Waiting& a, const Waiting& b) { return a.index == b.index; }),
                     batch_.end());
        starting_ = true;
        for (cursor_ = 0; cursor_ < batch_.size(); ++cursor_) {
            Component& c = *batch_[cursor_].component;
            if (c.destroying_ || c.started_ || !c.enableCalled_ || !c.gameObject().activeInHierarchy()) continue;
            c.started_ = true;
            start(c);
        }
        starting_ = false;
        batch_.clear();
    }
}

}  // namespace engine

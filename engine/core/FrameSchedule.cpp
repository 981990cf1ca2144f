#include "engine/core/FrameSchedule.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// A start may enable other components, whose starts may enable more; past
// this many passes the rest start in the next frame.
constexpr int kMaxStartPasses = 8;
}  // namespace

void FrameSchedule::Add(Component& c) {
    c.scheduleIndex_ = nextIndex_++;
    c.scheduleBuild_ = build_;
    const std::uint8_t hooks = c.frameHooks_;
    if (hooks & kFixedStepHook) fixedStep_.push_back(&c);
    if (hooks & kFrameHook) frame_.push_back(&c);
    if (hooks & kAfterFrameHook) afterFrame_.push_back(&c);
}

void FrameSchedule::Refresh(World& world) {
    const std::vector<Component*>& order = world.FrameOrder();  // may mark the lists dirty
    if (dirty_) {
        dirty_ = false;
        ++build_;
        nextIndex_ = 0;
        listed_ = 0;
        fixedStep_.clear();
        frame_.clear();
        afterFrame_.clear();
    }
    for (; listed_ < order.size(); ++listed_) Add(*order[listed_]);
}

void FrameSchedule::Removed(const SceneOrder::Cut& cut) {
    if (dirty_ || cut.components.empty() || cut.position >= listed_) return;  // not in the lists yet
    if (cut.position + cut.components.size() > listed_) {
        dirty_ = true;
        return;
    }
    // The cut is one stretch of the order, so one stretch of each list,
    // found by the indices, which grow along both.
    const std::uint32_t first = cut.components.front()->scheduleIndex_;
    const std::uint32_t last = cut.components.back()->scheduleIndex_;
    for (std::vector<Component*>* list : {&fixedStep_, &frame_, &afterFrame_}) {
        auto from = std::lower_bound(list->begin(), list->end(), first,
                                     [](const Component* c, std::uint32_t i) { return c->scheduleIndex_ < i; });
        auto to = std::upper_bound(from, list->end(), last,
                                   [](std::uint32_t i, const Component* c) { return i < c->scheduleIndex_; });
        list->erase(from, to);
    }
    listed_ -= cut.components.size();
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

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The routines waiting on one clock, by due time. Waits of one length end in
// the order they began, so most waits are due no earlier than the one queued
// before them: those join a sorted run at its end and leave from its front,
// with no sifting. Only a wait due earlier than the run's last goes into a
// heap. What is due is taken from both; the caller orders it.
class TimeWaits {
public:
    struct Entry {
        double until;
        std::uint64_t id;
        std::uint32_t serial;
    };

    void Add(double until, std::uint64_t id, std::uint32_t serial) {
        if (head_ == run_.size() || run_.back().until <= until) {
            run_.push_back({until, id, serial});
            return;
        }
        heap_.push_back({until, id, serial});
        std::push_heap(heap_.begin(), heap_.end(), LaterDue{});
    }

    // Hands every entry due by `now` to `take` and drops it.
    template <class Take> void TakeDue(double now, Take&& take) {
        while (head_ < run_.size() && run_[head_].until <= now) take(run_[head_++]);
        if (head_ == run_.size()) {
            run_.clear();
            head_ = 0;
        } else if (head_ * 2 > run_.size()) {
            // Taken entries are let go in bulk, so the run moves up rarely.
            run_.erase(run_.begin(), run_.begin() + static_cast<std::ptrdiff_t>(head_));
            head_ = 0;
        }
        while (!heap_.empty() && heap_.front().until <= now) {
            std::pop_heap(heap_.begin(), heap_.end(), LaterDue{});
            take(heap_.back());
            heap_.pop_back();
        }
    }

    std::size_t size() const { return run_.size() - head_ + heap_.size(); }

    template <class Stale> void EraseIf(Stale stale) {
        run_.erase(run_.begin(), run_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
        std::erase_if(run_, stale);  // keeps the run in order
        std::erase_if(heap_, stale);
        std::make_heap(heap_.begin(), heap_.end(), LaterDue{});
    }

private:
    // The earliest due on top of the heap. (An object, not a function, so
    // that the sifting inlines it.)
    struct LaterDue {
        bool operator()(const Entry& a, const Entry& b) const { return a.until > b.until; }
    };

    std::vector<Entry> run_;  // in due order from head_ on
    std::size_t head_ = 0;
    std::vector<Entry> heap_;
};

}  // namespace engine

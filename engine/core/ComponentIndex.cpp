/*
 * Keeps one list per component type, filled by running that type's predicate over the frame order.
 * Of resumes at `listed`, the number of order entries already checked, so a call with nothing new
 * costs little more than finding the kind. MarkDirty puts off a full refill until the next Of,
 * while Removed edits the lists in place.
 */
#include "engine/core/ComponentIndex.h"

#include <algorithm>

namespace engine {

const std::vector<Component*>& ComponentIndex::Of(std::type_index type, Matches matches,
                                                  const std::vector<Component*>& order) {
    auto it = std::find_if(kinds_.begin(), kinds_.end(), [&](const Kind& k) { return k.type == type; });
    if (it == kinds_.end()) it = kinds_.insert(kinds_.end(), Kind(type, matches));
    Kind& kind = *it;
    if (kind.dirty) {
        kind.dirty = false;
        kind.listed = 0;
        kind.components.clear();
        kind.positions.clear();
    }
    for (; kind.listed < order.size(); ++kind.listed)
        if (kind.matches(*order[kind.listed])) {
            kind.components.push_back(order[kind.listed]);
            kind.positions.push_back(kind.listed);
        }
    return kind.components;
}

void ComponentIndex::MarkDirty() {
    for (Kind& kind : kinds_) kind.dirty = true;
}

void ComponentIndex::Removed(const SceneOrder::Cut& cut) {
    const std::size_t from = cut.position, count = cut.components.size();
    if (count == 0) return;
    for (Kind& kind : kinds_) {
        if (kind.dirty || from >= kind.listed) continue;  // not in the list yet
        // The cut reaches entries this kind has not checked yet, so taking its full length off
        // `listed` would give a wrong count; the list is refilled instead.
        if (from + count > kind.listed) {
            kind.dirty = true;
            continue;
        }
        // The cut is one stretch of the order: the entries inside it go, the
        // ones after it move up by its length.
        const auto first = std::lower_bound(kind.positions.begin(), kind.positions.end(), from);
        // With positions 2, 5, 9 and a cut of 3 at 4, the entry at 5 goes, 9 becomes 6, and a
        // `listed` of 10 becomes 7.
        const auto last = std::lower_bound(first, kind.positions.end(), from + count);
        const auto at = first - kind.positions.begin(), n = last - first;
        kind.positions.erase(first, last);
        kind.components.erase(kind.components.begin() + at, kind.components.begin() + at + n);
        for (auto p = kind.positions.begin() + at; p != kind.positions.end(); ++p) *p -= count;
        kind.listed -= count;
    }
}

}  // namespace engine

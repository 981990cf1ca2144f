#pragma once

#include <vector>

namespace engine {

// Removes `item` (held once) from `list`, looking from the end: what leaves
// a list of children, roots or components is mostly what joined it last.
template <class T, class U> void EraseFromEnd(std::vector<T*>& list, const U* item) {
    for (auto i = list.size(); i-- > 0;)
        if (list[i] == item) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

}  // namespace engine

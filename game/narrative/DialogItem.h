#pragma once

#include <string>
#include <vector>

#include "engine/reflect/TypeBuilder.h"

namespace game {

// One block of a tagged dialogue script: a speaker's name and the lines
// that speaker says, in order.
struct DialogItem {
    std::string CharacterName;
    std::vector<std::string> Lines;

    static void Describe(engine::TypeBuilder<DialogItem>& t) {
        t.Field("CharacterName", &DialogItem::CharacterName);
        t.Field("Lines", &DialogItem::Lines);
    }
};

}  // namespace game

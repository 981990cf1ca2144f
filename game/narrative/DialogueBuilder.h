#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/narrative/ConversationObject.h"
#include "game/narrative/DialogItem.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// Builds a conversation from the blocks of a tagged script (see
// DialogController, which hands them over). What it builds stays in memory.
class DialogueBuilder : public engine::Component {
public:
    // Kept for authored data; not used.
    std::string path;

    // A new conversation: the first two names give leftCharacter and
    // rightCharacter, then every line of every block, in order, is added with
    // its block's speaker. Fewer than two names build nothing (null, warned).
    ConversationObject* CreateConversation(const std::vector<DialogItem>& items, const std::vector<std::string>& names);
    // The conversation built last; null before one.
    ConversationObject* conversation() const { return built_.get(); }

    static void Describe(engine::TypeBuilder<DialogueBuilder>& t);

private:
    std::unique_ptr<ConversationObject> built_;
};

}  // namespace game

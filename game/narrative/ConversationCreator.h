#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "game/core/Character.h"
#include "game/narrative/ConversationObject.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// An authoring aid: builds a conversation from text, one line per row,
// when it is created. Each row is "<speaker's Persian name>:<text>"; the
// whole row, name and colon included, becomes the line's text. What it
// builds stays in memory; the game never plays it.
class ConversationCreator : public engine::Component {
public:
    // The conversation an edit works on.
    engine::AssetRef<ConversationObject> previousDialogue;
    // Edit previousDialogue instead of building a new conversation. Its
    // working list is kept, so the new rows come after what it already held.
    bool editPrevious = false;
    // Naming of a stored copy; nothing stores one.
    std::string conversationName;
    // The rows, separated by "\n"; an empty row is a row.
    std::string conversationText;
    std::string episode;
    std::string path;
    // Kept for authored data; never filled or read.
    std::map<std::string, engine::AssetRef<Character>> name2CharactersMap;

    // Runs the import.
    void OnCreated() override;
    // The conversation built or edited by the last import; null before one.
    ConversationObject* conversation() const { return result_; }

    static void Describe(engine::TypeBuilder<ConversationCreator>& t);

private:
    std::unique_ptr<ConversationObject> built_;
    ConversationObject* result_ = nullptr;
};

}  // namespace game

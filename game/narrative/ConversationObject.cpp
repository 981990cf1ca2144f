/*
 * Builds and checks conversations: importers append lines through a working list, and the load
 * check reports each line that has no speaker.
 */
#include "game/narrative/ConversationObject.h"

#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void ConversationObject::AddteNewLine(Character* character, const std::string& text) {
    dynamicLines.emplace_back(character, text);
    // The whole list is copied, so a line put into lines by other means is lost at the next call.
    lines = dynamicLines;
}

void ConversationObject::FillConversationObject(Character* left, Character* right) {
    leftCharacter = left;
    rightCharacter = right;
}

void ConversationObject::CheckFields(const engine::LoadContext& ctx, const std::string& path) const {
    // The reported index counts from 0: a null speaker on the third line gives /lines/2/character.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].character)
            ctx.Fail(path + "/lines/" + std::to_string(i) + "/character",
                     "a conversation line needs its speaker (a character asset)");
}

void ConversationObject::Describe(engine::TypeBuilder<ConversationObject>& t) {
    t.Base<engine::Asset>();
    t.Field("leftCharacter", &ConversationObject::leftCharacter);
    t.Field("rightCharacter", &ConversationObject::rightCharacter);
    t.Field("middleCharacter", &ConversationObject::middleCharacter);
    t.Field("lines", &ConversationObject::lines);
}

}  // namespace game

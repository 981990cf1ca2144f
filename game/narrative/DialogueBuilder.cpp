/*
 * Assembles a conversation in memory from parsed blocks and keeps it until the next successful
 * build.
 */
#include "game/narrative/DialogueBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"

namespace game {

ConversationObject* DialogueBuilder::CreateConversation(const std::vector<DialogItem>& items,
                                                        const std::vector<std::string>& names) {
    if (names.size() < 2) {
        engine::Log::Warning("DialogueBuilder on ", gameObject().name, ": the script stores ", names.size(),
                             " block(s); a conversation needs two speakers' blocks; nothing built");
        return nullptr;
    }
    const GameData& data = *GameData::GetInstance();
    auto made = std::make_unique<ConversationObject>();
    made->leftCharacter = data.GetCharacterByName(names[0]);
    made->rightCharacter = data.GetCharacterByName(names[1]);
    for (const DialogItem& item : items) {
        // Looked up once per block; an unknown name gives null, and its lines are added without a
        // speaker.
        Character* speaker = data.GetCharacterByName(item.CharacterName);
        for (const std::string& line : item.Lines) made->AddteNewLine(speaker, line);
    }
    // Replacing built_ destroys the previous conversation, so a pointer from an earlier call must
    // not be used after this. A refused build leaves the earlier one in place.
    built_ = std::move(made);
    return built_.get();
}

void DialogueBuilder::Describe(engine::TypeBuilder<DialogueBuilder>& t) {
    t.Base<engine::Component>();
    t.Field("path", &DialogueBuilder::path);
}

}  // namespace game

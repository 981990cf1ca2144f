/*
 * Turns a text into a conversation as soon as the component is created, one row to one line,
 * looking each speaker up in GameData by the part before the colon. A row whose name is unknown
 * still becomes a line, with a null speaker.
 */
#include "game/narrative/ConversationCreator.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"

namespace game {

void ConversationCreator::OnCreated() {
    ConversationObject* target = nullptr;
    if (editPrevious) {
        target = previousDialogue.get();
        if (!target) {
            engine::Log::Warning("ConversationCreator on ", gameObject().name,
                                 ": editPrevious is set but previousDialogue is empty; nothing imported");
            return;
        }
        target->lines.clear();
    } else {
        built_ = std::make_unique<ConversationObject>();
        target = built_.get();
    }
    // result_ only points: at built_, which this component owns, or at the edited asset, which it
    // does not.
    result_ = target;

    const GameData& data = *GameData::GetInstance();
    std::string_view text = conversationText;
    int row = 1;
    for (std::size_t begin = 0;; ++row) {
        // For "A:hi\nB:yo" the first row ends at 4 and the second begins at 5, where no break is
        // found and the row runs to the end. A row without a colon is taken whole as the name. A
        // final break yields one more, empty row.
        const std::size_t end = text.find('\n', begin);
        const std::string_view rowText = text.substr(begin, end == std::string_view::npos ? end : end - begin);
        const std::string_view name = rowText.substr(0, rowText.find(':'));
        Character* speaker = data.GetCharacterByName(name);
        if (!speaker)
            engine::Log::Warning("ConversationCreator on ", gameObject().name, ": row ", row, " names no character (\"",
                                 name, "\"); its line has no speaker");
        target->AddteNewLine(speaker, std::string(rowText));
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
}

void ConversationCreator::Describe(engine::TypeBuilder<ConversationCreator>& t) {
    t.Base<engine::Component>();
    t.Field("previousDialogue", &ConversationCreator::previousDialogue);
    t.Field("editPrevious", &ConversationCreator::editPrevious);
    t.Field("conversationName", &ConversationCreator::conversationName);
    t.Field("conversationText", &ConversationCreator::conversationText);
    t.Field("episode", &ConversationCreator::episode);
    t.Field("path", &ConversationCreator::path);
}

}  // namespace game

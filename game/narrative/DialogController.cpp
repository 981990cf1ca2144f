/*
 * Parses a tagged script byte by byte when the component is created and passes the result to the
 * DialogueBuilder beside it. The markers "<", ">" and "_" steer the parse wherever they stand and
 * never enter a name or a line. Name, lines and unfinished text gather in members until the next
 * "<" makes StoreBlock move them into _dialogItems and characters. The parse does not reset these
 * members first, so it counts on starting with Index at -1 and empty lists.
 */
#include "game/narrative/DialogController.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/narrative/DialogueBuilder.h"

namespace game {

namespace {
// The first byte of a UTF-8 character (columns count characters, not bytes).
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// Line breaks and spaces between blocks are layout, not lost text.
constexpr const char* kLayout = " \t\r\n";
bool IsLayout(char c) { return std::string_view(kLayout).find(c) != std::string_view::npos; }
std::string Trimmed(const std::string& s) {
    // A string of nothing but layout has no first visible character and gives an empty result.
    const std::size_t first = s.find_first_not_of(kLayout);
    return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(kLayout) - first + 1);
}
}  // namespace

void DialogController::OnCreated() {
    Position at;          // the character being read
    Position blockStart;  // the "<" of the open block
    Position partStart;   // the first visible character of part
    bool partVisible = false;
    for (std::size_t i = 0; i < FullText.size(); ++i) {
        const char c = FullText[i];
        if (c == '<') {
            // Index is -1 until the first "<", so nothing is stored there. In "<A>x_<" the first
            // "<" makes Index 0 and the second stores block A with the line x.
            if (Index >= 0) {
                if (partVisible)
                    WarnAt(partStart, "text after the last \"_\" of its block is dropped: \"" + Trimmed(part) + "\"");
                StoreBlock(blockStart);
                partVisible = false;
            }
            ++Index;
            InCharater = true;
            blockStart = at;
        } else if (c == '>') {
            InCharater = false;
        } else if (c == '_') {
            lines.push_back(part);
            part.clear();
            partVisible = false;
        } else if (InCharater) {
            nameIn += c;
        } else {
            if (!partVisible && !IsLayout(c)) {
                partStart = at;
                partVisible = true;
            }
            part += c;
        }
        if (c == '\n') {
            ++at.line;
            at.column = 1;
        } else if (i + 1 < FullText.size() && StartsCharacter(FullText[i + 1])) {
            // The column moves on only when the next byte begins a character, so the two bytes of
            // one accented letter count as one column.
            ++at.column;
        }
    }
    // The final "<" that closes the last block opens an empty one: that is the script's proper end.
    if (Index >= 0 && (!nameIn.empty() || !lines.empty() || partVisible))
        WarnAt(blockStart, "the block of \"" + nameIn + "\" is not stored: a \"<\" must follow the script's last block");

    auto* builder = GetComponent<DialogueBuilder>();
    if (!builder) {
        engine::Log::Warning("DialogController on ", gameObject().name, ": no DialogueBuilder on its object");
        return;
    }
    builder->CreateConversation(_dialogItems, characters);
}

void DialogController::StoreBlock(const Position& blockStart) {
    if (!GameData::GetInstance()->GetCharacterByName(nameIn))
        WarnAt(blockStart, "\"" + nameIn + "\" names no character; the block's lines have no speaker");
    // Both lists grow together, repeated names included, so the builder's first two names are
    // those of the first two blocks.
    characters.push_back(nameIn);
    _dialogItems.push_back(DialogItem{nameIn, lines});
    nameIn.clear();
    // Clearing part also drops the layout read since the last "_".
    part.clear();
    lines = {};
}

void DialogController::WarnAt(const Position& at, const std::string& what) const {
    engine::Log::Warning("DialogController on ", gameObject().name, ": FullText line ", at.line, ", column ",
                         at.column, ": ", what);
}

void DialogController::Describe(engine::TypeBuilder<DialogController>& t) {
    t.Base<engine::Component>();
    t.Field("FullText", &DialogController::FullText);
    t.Field("_dialogItems", &DialogController::_dialogItems);
    t.Field("InCharater", &DialogController::InCharater);
    t.Field("part", &DialogController::part);
    t.Field("nameIn", &DialogController::nameIn);
    t.Field("lines", &DialogController::lines);
    t.Field("Index", &DialogController::Index);
    t.Field("characters", &DialogController::characters);
}

}  // namespace game

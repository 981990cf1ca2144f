#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "game/core/Character.h"
#include "game/narrative/Line.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// A conversation: an authored data asset holding its lines in reading
// order. Dialogue panels, the dialogue post-action, the choice menu and a
// few story scripts link conversations directly; none is loaded by name.
// File: content/conversations/<name>.asset.json,
// {"type": "ConversationObject", "lines": [{"character": "@resources/characters/Zedid", "text": "زدید:..."}, ...]}.
class ConversationObject : public engine::Asset {
public:
    // First and second speaker, set by the script importers; not read by the game.
    engine::AssetRef<Character> leftCharacter;
    engine::AssetRef<Character> rightCharacter;
    // Authored; not read by the game.
    engine::AssetRef<Character> middleCharacter;
    // The conversation in reading order: what a dialogue plays.
    std::vector<Line> lines;
    // The importers' working list. Not authored: empty whenever the asset is
    // loaded, so an import never carries a previous session's rows.
    std::vector<Line> dynamicLines;

    // Appends a new line of `character` saying `text` to dynamicLines, then
    // makes lines a copy of the whole of dynamicLines.
    void AddteNewLine(Character* character, const std::string& text);
    // Sets the first and second speaker.
    void FillConversationObject(Character* left, Character* right);

    // The dialogue player needs a speaker on every line: a line without
    // `character` fails the load at /lines/N/character.
    void CheckFields(const engine::LoadContext& ctx, const std::string& path) const override;

    static void Describe(engine::TypeBuilder<ConversationObject>& t);
};

}  // namespace game

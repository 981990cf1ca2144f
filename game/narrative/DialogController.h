#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/narrative/DialogItem.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// An authoring aid: reads a tagged dialogue script when it is created and
// hands its blocks to the DialogueBuilder on the same object. A block is a
// speaker's Persian name between "<" and ">", then lines each ended by "_":
//     <زدید>line one_line two_<دیروز>line three_<
// A block is stored when the next "<" is read, so the last one needs a "<"
// after it; text after a block's last "_" is dropped. Both are warned with
// their line and column in the script, as is a name that matches no character.
class DialogController : public engine::Component {
public:
    // The script.
    std::string FullText;
    // The stored blocks.
    std::vector<DialogItem> _dialogItems;
    // Parser state: reading a name.
    bool InCharater = false;
    // The line being read.
    std::string part;
    // The name being read.
    std::string nameIn;
    // The lines of the block being read.
    std::vector<std::string> lines;
    // Blocks begun so far, minus one.
    int Index = -1;
    // One speaker name per stored block.
    std::vector<std::string> characters;

    // Parses FullText and builds the conversation.
    void OnCreated() override;

    static void Describe(engine::TypeBuilder<DialogController>& t);

private:
    struct Position {
        int line = 1;
        int column = 1;
    };
    void StoreBlock(const Position& blockStart);
    void WarnAt(const Position& at, const std::string& what) const;
};

}  // namespace game

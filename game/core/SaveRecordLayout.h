#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

// The fixed parts of the record stream the save writer lays out: the
// library record's name and each class record's metadata (its name, members,
// their declarations and, for the game's own classes, the library id), the
// same bytes in every save file. The writer copies them in and the reader
// compares them, so both hold to one layout.
//
// The object ids the writer gives are fixed too, up to the parts whose
// length the record decides (the id lists and the gallery); these are the
// ones before them.
class SaveRecordLayout {
public:
    static constexpr std::int32_t kRootId = 1;
    static constexpr std::int32_t kLibraryId = 2;

    using Bytes = std::vector<std::byte>;
    struct Blocks {
        Bytes library;  // after the library record's id
        // After a class record's id, for records with members and types.
        Bytes root;
        Bytes riddle;
        Bytes gun;
        Bytes elevator;
        Bytes pendulum;
        Bytes list;             // List<string>
        Bytes dictionary;       // Dictionary<string, bool> with entries
        Bytes emptyDictionary;  // one that never held an entry: no pair array
        Bytes comparer;
        Bytes pair;             // KeyValuePair<string, bool>
        Bytes pairClass;        // the pair class's name, as the pair array declares its items
    };
    static const Blocks& blocks();
};

}  // namespace game

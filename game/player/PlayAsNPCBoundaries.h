#pragma once

namespace game {

class PlayAsNPCController;

// The played companion's level ends: up to two pairs of markers (right end,
// left end), each pair counting only for her at exactly its height, so a
// pair on another floor never stops her. She is put back inside an end she
// has passed, and a request out of the level at an end she stands at is
// refused.
class PlayAsNPCBoundaries {
public:
    // Whether her markers can bound her: at least two are authored. Fewer is
    // an authoring fault, logged once; she then walks unbounded.
    static bool Usable(PlayAsNPCController& npc);
    // Puts her `boundaryThreshold` inside a level end of her height that she
    // has reached or passed (the right end of a pair first), setting
    // reachedRight or reachedLeft.
    static void Keep(PlayAsNPCController& npc);
    // Whether she stands within `boundaryThreshold` of a marker of her height
    // (the first in order decides); reachedLeft and reachedRight then say
    // which end it is: a left end when she stands to its right.
    static bool Reached(PlayAsNPCController& npc);
};

}  // namespace game

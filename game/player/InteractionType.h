#pragma once

namespace game {

// What a tap on an interactable object does (or, for TriggerEvent, what
// walking into it does). Authored by name or by number; story scripts
// rewrite it at run time.
enum class InteractionType {
    Text = 0,
    TextAndAudio = 1,
    Audio = 2,
    Picture = 3,
    Riddle = 4,
    LoadLevel = 5,
    Item = 6,
    Neutral = 7,
    Stair = 8,
    Popup = 9,
    TriggerEvent = 10,
};

}  // namespace game

#pragma once

#include <vector>

namespace game {

class PostInteractionEventBase;

// The restore and the finish of a story script, on its step flag
// GameData.steps[stepIndex]. Authored data may name any index: one outside
// the flags reads as clear and is never written, with a warning naming
// the script.

// Reads the script's step flag into its isActivated and returns it: the
// first line of a script's own creation step.
bool CopyFlag(PostInteractionEventBase& script);
// Sets the script's step flag and its isActivated: the moment has happened.
void MarkDone(PostInteractionEventBase& script);

// One flag of a saved 200-entry array (steps, audioActive, eventTriggers),
// bounds-checked the same way; `owner` and `array` name the warning.
bool ReadFlag(const std::vector<bool>& flags, int index, const PostInteractionEventBase& owner, const char* array);
// False (and nothing written) when the index is outside the array.
bool WriteFlag(std::vector<bool>& flags, int index, bool value, const PostInteractionEventBase& owner,
               const char* array);

}  // namespace game

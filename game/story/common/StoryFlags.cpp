/*
 * Puts a bounds check in front of each access to the flag arrays. CopyFlag and MarkDone go through
 * ReadFlag and WriteFlag with the script's stepIndex, and keep its isActivated in step.
 */
#include "game/story/common/StoryFlags.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameData.h"
#include "game/core/PostInteractionEventBase.h"

namespace game {
namespace {

bool InRange(const std::vector<bool>& flags, int index, const PostInteractionEventBase& owner, const char* array) {
    // With 200 flags, 0 to 199 pass, while -1 and 200 warn; an empty array accepts no index.
    if (index >= 0 && static_cast<std::size_t>(index) < flags.size()) return true;
    engine::Log::Warning(owner.gameObject().name, ": index ", index, " is outside the ", flags.size(), " flags of ",
                         array);
    return false;
}

}  // namespace

bool ReadFlag(const std::vector<bool>& flags, int index, const PostInteractionEventBase& owner, const char* array) {
    // The && keeps the unchecked operator[] from running on a bad index.
    return InRange(flags, index, owner, array) && flags[static_cast<std::size_t>(index)];
}

bool WriteFlag(std::vector<bool>& flags, int index, bool value, const PostInteractionEventBase& owner,
               const char* array) {
    if (!InRange(flags, index, owner, array)) return false;
    flags[static_cast<std::size_t>(index)] = value;
    return true;
}

bool CopyFlag(PostInteractionEventBase& script) {
    script.isActivated = ReadFlag(GameData::GetInstance()->steps, script.stepIndex, script, "steps");
    return script.isActivated;
}

void MarkDone(PostInteractionEventBase& script) {
    // The result is not used: with an index outside the array isActivated still turns true, but
    // nothing is stored for a later CopyFlag to find.
    WriteFlag(GameData::GetInstance()->steps, script.stepIndex, true, script, "steps");
    script.isActivated = true;
}

}  // namespace game

/*
 * Tests authored links and indexes before riddles use them, and reads and writes the step flags.
 * Linked, InRange and StepInRange return the plain result and on failure go through WarnOnce,
 * whose memory of logged lines lives in the current world. A riddle can therefore repeat these
 * checks every frame without flooding the log.
 */
#include "game/riddles/frame/RiddleChecks.h"

#include <cstdint>
#include <set>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/GameData.h"
#include "game/core/PostInteractionEventBase.h"

namespace game {
namespace {

// What was said in this world already, by component and line.
struct SaidOnce {
    std::set<std::pair<std::uint64_t, std::string>> lines;
};

}  // namespace

void RiddleChecks::WarnOnce(const engine::Component& owner, const std::string& what) {
    engine::World* world = engine::World::Current();
    const engine::ObjectId id = owner.objectId();
    // The slot fills the high 32 bits and the generation the low: slot 2, generation 5 gives
    // 0x0000000200000005. A slot with a new generation is a new key and may warn again.
    const std::uint64_t key = (std::uint64_t{id.slot} << 32) | id.generation;
    // emplace reports false for a line already in the set. With no current world there is nowhere
    // to remember it, so the warning is logged each time.
    if (world && !world->Local<SaidOnce>().lines.emplace(key, what).second) return;
    engine::Log::Warning(owner.typeName(), " on ", owner.gameObject().name, ": ", what);
}

bool RiddleChecks::Linked(bool present, const engine::Component& owner, std::string_view name) {
    if (!present) WarnOnce(owner, "no " + std::string(name));
    return present;
}

bool RiddleChecks::InRange(int index, std::size_t size, const engine::Component& owner, std::string_view array) {
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < size;
    if (!inside)
        WarnOnce(owner, std::string(array) + " has no entry " + std::to_string(index) + " (it has " +
                            std::to_string(size) + ")");
    return inside;
}

bool RiddleChecks::Step(int index) { return PostInteractionEventBase::ReadStep(index); }

void RiddleChecks::SetStep(int index, bool value) {
    GameData* data = GameData::GetInstance();
    if (value) data->SaveStepIndex(index);
    else data->SetStepIndexToFalse(index);
}

bool RiddleChecks::StepInRange(int index, const engine::Component& owner, std::string_view field) {
    const std::size_t flags = GameData::GetInstance()->steps.size();
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < flags;
    if (!inside)
        WarnOnce(owner, std::string(field) + " " + std::to_string(index) + " is outside the " + std::to_string(flags) +
                            " step flags");
    return inside;
}

}  // namespace game

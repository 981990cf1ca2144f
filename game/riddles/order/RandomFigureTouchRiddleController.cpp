/*
 * Accepts the heads one after another by comparing each head's entry in pattern with
 * currentTouched. OnCreated can shuffle the order and looks up the player; Rotate then judges each
 * tap and either advances the count or sets it back to zero. OnFrame turns a full count into
 * finished, which stops further judging. SetHead keeps candle, fire and animation in the same
 * state.
 */
#include "game/riddles/order/RandomFigureTouchRiddleController.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light2D.h"
#include "game/player/PlayerController.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {

// Each entry from the last down to the second is swapped with one before it. From {0, 1, 2},
// drawing 0 twice gives {2, 1, 0} and then {1, 2, 0}. Allowing a draw of i itself would let an
// entry stay in place. Lists of fewer than two entries are left alone.
void RandomFigureTouchRiddleController::ShuffleIntoOneCycle(std::vector<int>& order) {
    // Sattolo's shuffle: j is never i, so the result is one single cycle.
    for (int i = static_cast<int>(order.size()) - 1; i >= 1; --i)
        std::swap(order[i], order[engine::Random::RangeI(0, i)]);
}

void RandomFigureTouchRiddleController::OnCreated() {
    if (lionHeads.size() != pattern.size())
        RiddleChecks::WarnOnce(*this, "lionHeads has " + std::to_string(lionHeads.size()) + " heads for a pattern of " +
                                          std::to_string(pattern.size()));
    if (randomPattern) {
        // The shuffle only rearranges what is there, so pattern must hold each place from 0 to its
        // size minus one once, or some place would have no head.
        ShuffleIntoOneCycle(pattern);
        std::string drawn;
        for (int step : pattern) {
            if (!drawn.empty()) drawn += ' ';
            drawn += std::to_string(step);
        }
        engine::Log::Debug("RandomFigureTouchRiddleController on ", gameObject().name, ": the heads' steps drawn, ", drawn);
    }
    player = engine::FindFirst<PlayerController>();
}

void RandomFigureTouchRiddleController::OnFrame() {
    // An empty pattern is finished on the first frame, since zero touches are then enough.
    if (currentTouched >= static_cast<int>(pattern.size())) finished = true;
}

// Each list is checked separately, so a head without a candle or fire still gets its animation.
// Only the upper bound is tested, so callers must pass an index of 0 or more.
void RandomFigureTouchRiddleController::SetHead(int index, bool lit) {
    if (index < static_cast<int>(candles.size()) && candles[index]) candles[index]->SetEnabled(lit);
    if (index < static_cast<int>(candleFires.size()) && candleFires[index]) candleFires[index]->SetActive(lit);
    if (index < static_cast<int>(lionHeads.size()) && lionHeads[index]) lionHeads[index]->SetBool("Rotate", lit);
}

void RandomFigureTouchRiddleController::Rotate(int index) {
    if (!RiddleChecks::InRange(index, lionHeads.size(), *this, "lionHeads") || !lionHeads[index]) return;
    engine::Animator& head = *lionHeads[index];
    // While the component is disabled a tap still plays the refusal, whatever the distance, but
    // leaves the count and the candles alone.
    if (!enabled()) {
        head.SetTrigger("RotateFalse");
        return;
    }
    if (finished || !player) return;
    // Only x is compared, so a difference in height does not matter. Exactly the set distance
    // still counts.
    if (std::abs(player->transform().position().x - head.transform().position().x) > distance) return;
    // With pattern {1, 2, 0, 4, 3}, head 2 is right first because its entry is 0, followed by
    // heads 0, 1, 4 and 3.
    const bool right = index < static_cast<int>(pattern.size()) && pattern[index] == currentTouched;
    if (right) {
        const bool lit = index < static_cast<int>(candles.size()) && candles[index] && candles[index]->enabled();
        if (lit) return;
        SetHead(index, true);
        head.SetBool("RotateBack", false);
        ++currentTouched;
        return;
    }
    head.SetTrigger("RotateFalse");
    // The tapped head's own candle stays as it is.
    for (int i = 0; i < kHeads; ++i)
        if (i != index) SetHead(i, false);
    currentTouched = 0;
}

void RandomFigureTouchRiddleController::Describe(engine::TypeBuilder<RandomFigureTouchRiddleController>& t) {
    t.Base<engine::Component>();
    t.Field("candles", &RandomFigureTouchRiddleController::candles);
    t.Field("candleFires", &RandomFigureTouchRiddleController::candleFires);
    t.Field("lionHeads", &RandomFigureTouchRiddleController::lionHeads);
    t.Field("pattern", &RandomFigureTouchRiddleController::pattern);
    t.Field("currentTouched", &RandomFigureTouchRiddleController::currentTouched);
    t.Field("distance", &RandomFigureTouchRiddleController::distance);
    t.Field("randomPattern", &RandomFigureTouchRiddleController::randomPattern);
    t.Field("finished", &RandomFigureTouchRiddleController::finished);
    t.Field("player", &RandomFigureTouchRiddleController::player);
    t.Method("Rotate", &RandomFigureTouchRiddleController::Rotate);
}

}  // namespace game

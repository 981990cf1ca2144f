#pragma once

#include <string>
#include <vector>

#include "engine/reflect/TypeBuilder.h"

namespace game {

// Progress of the candle ritual, saved with the game. The ritual itself
// gives the strings and flags their meaning.
struct RitualRiddleStates {
    // Ids of the candles blown out so far in the order phase, in that order.
    std::string currentOrder;
    // Which of the five candles burn.
    std::vector<bool> candleOn = std::vector<bool>(5, false);
    bool firstTurnOnCandles = false;
    bool cigaretteAndGlassPlaced = false;
    bool candlesOff = false;
    // Item ids on the ritual's two places, -1 for empty.
    std::vector<int> placedItemsId = {-1, -1};
    // Order of the ritual's events so far, as the ritual writes it.
    std::string currentEventsOrder;

    // The ritual as at a new game: no order, five candles off, nothing placed.
    void ResetState() {
        currentOrder = "";
        candleOn = std::vector<bool>(5, false);
        firstTurnOnCandles = false;
        cigaretteAndGlassPlaced = false;
        candlesOff = false;
        placedItemsId = {-1, -1};
        currentEventsOrder = "";
    }

    bool operator==(const RitualRiddleStates&) const = default;

    static void Describe(engine::TypeBuilder<RitualRiddleStates>& t) {
        t.Field("currentOrder", &RitualRiddleStates::currentOrder);
        t.Field("candleOn", &RitualRiddleStates::candleOn);
        t.Field("firstTurnOnCandles", &RitualRiddleStates::firstTurnOnCandles);
        t.Field("cigaretteAndGlassPlaced", &RitualRiddleStates::cigaretteAndGlassPlaced);
        t.Field("candlesOff", &RitualRiddleStates::candlesOff);
        t.Field("placedItemsId", &RitualRiddleStates::placedItemsId);
        t.Field("currentEventsOrder", &RitualRiddleStates::currentEventsOrder);
    }
};

}  // namespace game

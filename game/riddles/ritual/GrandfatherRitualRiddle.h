#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class AudioSource;
class Collider;
class GameObject;
class Light2D;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BaseItem;
class PostInteractionEventBase;

// The grandfather's candle ritual, played in the scene itself, in four
// saved phases: light every candle; put the cigarette and the glass on
// their two places; blow the candles out in the right order while the
// gramophone hints; stand on the ritual spot for a while. Then its script
// runs and the ritual is gone. Its whole progress is GameData's
// ritualRiddleStates, written back after every frame.
class GrandfatherRitualRiddle : public engine::Component {
public:
    // The text of each phase in currentEventsOrder.
    static constexpr const char* kCandlesOn = "candlesOn";
    static constexpr const char* kItemsPlaced = "itemsPlaced";

    // One light and one flame per candle, by candle id; a candle stands
    // where its light's parent is.
    std::vector<engine::Ref<engine::Light2D>> candleLights;
    std::vector<engine::Ref<engine::GameObject>> candleLightsSrpite;
    // Candle ids, as decimal digits, in the order they must be blown out.
    std::string correctOrder;
    // Ids blown out so far in the order phase.
    std::string currentOrder;
    std::vector<bool> candleOn;
    // Every candle has been lit (the first phase is done).
    bool firstTurnOnCandles = false;
    // Both items lie on their right places after the candles were lit.
    bool cigaretteAndGlassPlaced = false;
    // The candles were blown out in the right order.
    bool candlesOff = false;
    // The right item of place 0 and of place 1.
    std::vector<engine::AssetRef<BaseItem>> cigaretteAndGlass;
    // A step flag per place, set while it holds its right item.
    std::vector<int> cigaretteAndGlassStepIndex;
    // Item id on each place, -1 for empty.
    std::vector<int> placedItemsId = {-1, -1};
    // The phases reached ("candlesOn", then "itemsPlaced" appended).
    std::string currentEventsOrder;
    // The value that opens the order phase.
    std::string correctEventsOrder;
    // Seconds to stand on the spot at the end.
    float standOnTargetDurations = 3;
    // The hero, and the largest horizontal distance to a candle for a tap to count.
    engine::Ref<engine::Transform> player;
    float distanceThreshold = 2;
    // Runs when the ritual is complete.
    engine::Ref<PostInteractionEventBase> postAction;
    engine::AssetRef<engine::AudioClip> matchSFXClip;
    engine::AssetRef<engine::AudioClip> blowSFXClip;
    // Its own sound source, taken when created.
    engine::Ref<engine::AudioSource> audioSource;
    // The gramophone's sound source; its object carries the gramophone's script.
    engine::Ref<engine::AudioSource> gramaphone;
    // Seconds stood on the spot so far (run time).
    float currentStandingTime = 0;
    // The hero or the played companion stands on the spot (run time).
    bool canCount = false;
    bool done = false;

    // A tap on candle `id`: lights or blows it out.
    void ChangeCandle(int id);
    // Whether the gramophone's music may play now.
    bool CanPlayGramaphone() const;
    // From a place: item `itemName` was put on place `place`, or taken from it.
    void PlaceItem(int place, const std::string& itemName);
    void PickUpItem(int place);
    // Copy the state from and to GameData.ritualRiddleStates.
    void LoadStates();
    void UpdateStates();

    void OnCreated() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<GrandfatherRitualRiddle>& t);

private:
    int CandleCount() const;
    void ShowCandle(int id);
    int RightItemId(int place) const;
    bool HoldsRightItem(int place) const;
    bool PlacesEmpty() const;
    void RefreshPlaceFlags();
    void StartGramophone();
    void RunGramophoneRule();
    void CountStandingTime();
    OnceWarnings warnings_;
};

}  // namespace game

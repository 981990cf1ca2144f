/*
 * Keeps the ritual's progress as a small state machine driven by taps on candles and by items laid
 * on or taken from two places. OnCreated loads that progress from GameData, and ChangeCandle,
 * PlaceItem and PickUpItem then change it, with currentEventsOrder deciding how a tap is read.
 * OnFrame sets the gramophone by the current state and, once candlesOff is true, counts the time
 * on the spot until the final script runs. OnAfterFrame copies the state back to GameData.
 */
#include "game/riddles/ritual/GrandfatherRitualRiddle.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light2D.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/core/InventoryItem.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayerController.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/story/diroz/GramaphonePostAction.h"

namespace game {

namespace {

// The story flags that also count a place as holding its right item.
constexpr int kPlace0Flags[] = {4, 6};
constexpr int kPlace1Flags[] = {3, 5};

}  // namespace

// LoadStates comes first because the candle count and each candle's look depend on the loaded
// candleOn.
void GrandfatherRitualRiddle::OnCreated() {
    audioSource = gameObject().GetComponent<engine::AudioSource>();
    LoadStates();
    if (candleLights.size() > candleOn.size())
        warnings_.Warn("candles", "GrandfatherRitualRiddle on ", gameObject().name, ": ", candleLights.size(),
                       " candles, but only ", candleOn.size(), " are saved; the rest are ignored");
    for (int id = 0; id < CandleCount(); ++id) ShowCandle(id);
    if (engine::AudioSource* music = gramaphone.get())
        if (auto* gramophone = music->gameObject().GetComponent<GramaphonePostAction>())
            gramophone->CheckForGramaphonePostAction();
}

// Brings back the saved progress only; done, canCount and the standing time are not part of it.
void GrandfatherRitualRiddle::LoadStates() {
    const RitualRiddleStates& saved = GameData::GetInstance()->ritualRiddleStates;
    candleOn = saved.candleOn;
    firstTurnOnCandles = saved.firstTurnOnCandles;
    cigaretteAndGlassPlaced = saved.cigaretteAndGlassPlaced;
    candlesOff = saved.candlesOff;
    currentOrder = saved.currentOrder;
    currentEventsOrder = saved.currentEventsOrder;
    // A saved id that names no item of the catalogue reads as an empty place.
    placedItemsId = {-1, -1};
    const GameData& data = *GameData::GetInstance();
    // Bounded by both lists: a saved list with one entry leaves place 1 empty, and entries past
    // the second are dropped.
    for (std::size_t p = 0; p < placedItemsId.size() && p < saved.placedItemsId.size(); ++p) {
        const int id = saved.placedItemsId[p];
        for (const auto& item : data.inventoryItems)
            if (item && item->itemId == id) placedItemsId[p] = id;
    }
}

void GrandfatherRitualRiddle::UpdateStates() {
    RitualRiddleStates& saved = GameData::GetInstance()->ritualRiddleStates;
    saved.candleOn = candleOn;
    saved.firstTurnOnCandles = firstTurnOnCandles;
    saved.cigaretteAndGlassPlaced = cigaretteAndGlassPlaced;
    saved.candlesOff = candlesOff;
    saved.placedItemsId = placedItemsId;
    saved.currentOrder = currentOrder;
    saved.currentEventsOrder = currentEventsOrder;
}

// The shorter list sets the limit, so an id below this count is valid in both. Five lights with
// four saved states give four candles.
int GrandfatherRitualRiddle::CandleCount() const {
    return static_cast<int>(std::min(candleLights.size(), candleOn.size()));
}

// Needs an id from 0 to CandleCount() - 1, which both callers ensure. The flame list may be
// shorter, and then only the light changes.
void GrandfatherRitualRiddle::ShowCandle(int id) {
    const bool lit = candleOn[static_cast<std::size_t>(id)];
    if (engine::Light2D* light = candleLights[static_cast<std::size_t>(id)].get()) light->SetEnabled(lit);
    if (static_cast<std::size_t>(id) < candleLightsSrpite.size())
        if (engine::GameObject* flame = candleLightsSrpite[static_cast<std::size_t>(id)].get()) flame->SetActive(lit);
}

// Flips one candle, then reads the flip by phase: before all are lit it checks for completion, and
// in the order phase it edits currentOrder. A tap from too far away changes nothing.
void GrandfatherRitualRiddle::ChangeCandle(int id) {
    if (candlesOff) return;
    if (id < 0 || id >= CandleCount()) {
        warnings_.Warn("candle " + std::to_string(id), "GrandfatherRitualRiddle on ", gameObject().name, ": no candle ", id);
        return;
    }
    const engine::Light2D* light = candleLights[static_cast<std::size_t>(id)].get();
    const engine::Transform* candle = light ? light->transform().parent() : nullptr;
    const engine::Transform* hero = player.get();
    if (!candle || !hero) {
        warnings_.Warn("tap", "GrandfatherRitualRiddle on ", gameObject().name, ": no hero or no candle light ", id);
        return;
    }
    // Only x is compared, and a distance exactly equal to the threshold still counts.
    if (std::fabs(hero->position().x - candle->position().x) > distanceThreshold) return;

    const bool wasLit = candleOn[static_cast<std::size_t>(id)];
    const bool lit = !wasLit;
    candleOn[static_cast<std::size_t>(id)] = lit;
    ShowCandle(id);
    if (engine::AudioSource* source = audioSource.get()) source->PlayOneShot(wasLit ? blowSFXClip : matchSFXClip);

    // While the items are not yet placed, blowing out one candle undoes the first phase, and all
    // must be lit again.
    if (currentEventsOrder == kCandlesOn && !lit) {
        currentEventsOrder = "";
        firstTurnOnCandles = false;
    }
    if (!firstTurnOnCandles) {
        // Starts as true and is combined with every candle, so a single unlit one makes it false.
        firstTurnOnCandles = true;
        for (int c = 0; c < CandleCount(); ++c) firstTurnOnCandles = firstTurnOnCandles && candleOn[static_cast<std::size_t>(c)];
        if (firstTurnOnCandles && currentEventsOrder != correctEventsOrder) {
            currentEventsOrder = kCandlesOn;
            if (!(HoldsRightItem(0) && HoldsRightItem(1))) return;
            StartGramophone();
        }
    } else if (currentEventsOrder == correctEventsOrder) {
        // Blowing out appends the id and relighting removes it, so a mistake can be taken back. If
        // correctOrder were "201", blowing out 2 and 1, relighting 1, then blowing out 0 and 1
        // gives "2", "21", "2", "20", "201".
        const std::string digit = std::to_string(id);
        if (!lit) {
            currentOrder += digit;
        } else {
            for (std::size_t at = currentOrder.find(digit); at != std::string::npos; at = currentOrder.find(digit))
                currentOrder.erase(at, digit.size());
        }
        candlesOff = currentOrder == correctOrder;
    }
    // An active ritual is saved by OnAfterFrame; an inactive one is saved here.
    if (!gameObject().activeInHierarchy()) UpdateStates();
}

// Returns -2 when no right item is configured. It differs from the -1 of an empty place, so an
// empty place does not pass as right.
int GrandfatherRitualRiddle::RightItemId(int place) const {
    if (place < 0 || static_cast<std::size_t>(place) >= cigaretteAndGlass.size()) return -2;
    const BaseItem* item = cigaretteAndGlass[static_cast<std::size_t>(place)].get();
    return item ? item->itemId : -2;
}

// A negative place turns into a huge unsigned number and fails the size test, giving false.
bool GrandfatherRitualRiddle::HoldsRightItem(int place) const {
    return static_cast<std::size_t>(place) < placedItemsId.size() &&
           placedItemsId[static_cast<std::size_t>(place)] == RightItemId(place);
}

bool GrandfatherRitualRiddle::PlacesEmpty() const {
    return std::all_of(placedItemsId.begin(), placedItemsId.end(), [](int id) { return id == -1; });
}

// A place's flag is true if it holds its right item or either of its two story flags is set, so
// removing the item does not clear it while a story flag stands.
void GrandfatherRitualRiddle::RefreshPlaceFlags() {
    if (cigaretteAndGlassStepIndex.size() < 2) {
        warnings_.Warn("flags", "GrandfatherRitualRiddle on ", gameObject().name, ": cigaretteAndGlassStepIndex needs two flags");
        return;
    }
    const auto any = [](const int (&flags)[2]) { return RiddleChecks::Step(flags[0]) || RiddleChecks::Step(flags[1]); };
    RiddleChecks::SetStep(cigaretteAndGlassStepIndex[0], HoldsRightItem(0) || any(kPlace0Flags));
    RiddleChecks::SetStep(cigaretteAndGlassStepIndex[1], HoldsRightItem(1) || any(kPlace1Flags));
}

// Accepts a wrong item too: it fills the place and simply fails HoldsRightItem until it is taken
// away.
void GrandfatherRitualRiddle::PlaceItem(int place, const std::string& itemName) {
    RefreshPlaceFlags();
    if (place < 0 || static_cast<std::size_t>(place) >= placedItemsId.size()) return;
    int& slot = placedItemsId[static_cast<std::size_t>(place)];
    // A filled place keeps its item. This also means that a place reporting its restored item
    // again has no effect once LoadStates has filled the slot.
    if (slot != -1) return;
    const InventoryItem* item = GameData::GetInstance()->GetItemById(itemName);
    if (!item) {
        warnings_.Warn("item " + itemName, "GrandfatherRitualRiddle on ", gameObject().name, ": no catalogue item ", itemName);
        return;
    }
    slot = item->itemId;
    // Counts only when the second right item arrives after the candles were lit, making the text
    // "candlesOnitemsPlaced". Items that were already right before then must be lifted and laid
    // again.
    if (HoldsRightItem(0) && HoldsRightItem(1) && firstTurnOnCandles) {
        currentEventsOrder += kItemsPlaced;
        cigaretteAndGlassPlaced = true;
    }
}

void GrandfatherRitualRiddle::PickUpItem(int place) {
    if (place < 0 || static_cast<std::size_t>(place) >= placedItemsId.size()) return;
    int& slot = placedItemsId[static_cast<std::size_t>(place)];
    if (slot == -1) return;
    slot = -1;
    // Runs after the slot is emptied, so that the flags are worked out without the removed item.
    RefreshPlaceFlags();
    if (firstTurnOnCandles) {
        // Steps back one phase and drops the appended part, so the next right placement does not
        // append it twice.
        currentEventsOrder = kCandlesOn;
        cigaretteAndGlassPlaced = false;
    }
}

// Silence is the hint that something is out of order. With the candles lit and no id recorded, one
// right item is enough for music, but two wrong ones stop it. With both items placed, "3" plays,
// while "31" is silent unless it is the full correctOrder.
bool GrandfatherRitualRiddle::CanPlayGramaphone() const {
    const bool lit = firstTurnOnCandles, placed = cigaretteAndGlassPlaced, empty = PlacesEmpty();
    const bool noOrder = currentOrder.empty();
    if (!lit && noOrder && empty) return true;
    if (lit && noOrder && (empty || HoldsRightItem(0) || HoldsRightItem(1) || placed)) return true;
    return lit && placed && (currentOrder == correctOrder || currentOrder == "3");
}

void GrandfatherRitualRiddle::StartGramophone() {
    engine::AudioSource* music = gramaphone.get();
    if (music && !music->isPlaying() && gameObject().activeInHierarchy()) music->Play();
}

// Play is called only when the source is not already playing, so running music is not started anew
// each frame.
void GrandfatherRitualRiddle::RunGramophoneRule() {
    engine::AudioSource* music = gramaphone.get();
    if (!music) return;
    if (done) music->Stop();
    else if (!CanPlayGramaphone()) music->Pause();
    else if (!music->isPlaying()) music->Play();
}

void GrandfatherRitualRiddle::OnFrame() {
    RunGramophoneRule();
    if (candlesOff) CountStandingTime();
}

// The time must be unbroken: leaving after 2.9 of 3 seconds sets it back to zero.
void GrandfatherRitualRiddle::CountStandingTime() {
    if (canCount) currentStandingTime += engine::Time::deltaTime();
    else currentStandingTime = 0;
    if (currentStandingTime < standOnTargetDurations) return;
    if (PostInteractionEventBase* script = postAction.get()) {
        // Set before the script runs, so the gramophone rule stops the music from now on, whatever
        // the candles say.
        done = true;
        if (engine::AudioSource* music = gramaphone.get()) music->Stop();
        script->DoAction();
        // Saved here, before the object is switched off, rather than left to OnAfterFrame.
        UpdateStates();
        gameObject().SetActive(false);
    }
    // Also reached without a postAction, so the count ends either way.
    SetEnabled(false);
}

// Overwrites the saved fields as a whole, so a change made directly in GameData is lost while this
// component runs.
void GrandfatherRitualRiddle::OnAfterFrame() { UpdateStates(); }

// Other colliders leave canCount alone; only an object carrying one of the two controllers starts
// the count.
void GrandfatherRitualRiddle::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.GetComponent<PlayerController>() || o.GetComponent<PlayAsNPCController>()) canCount = true;
}

void GrandfatherRitualRiddle::OnTriggerExit(engine::Collider& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.GetComponent<PlayerController>() || o.GetComponent<PlayAsNPCController>()) canCount = false;
}

// PlaceItem and PickUpItem are not registered by name; PlaceAndPickUpObjects calls them directly.
void GrandfatherRitualRiddle::Describe(engine::TypeBuilder<GrandfatherRitualRiddle>& t) {
    using C = GrandfatherRitualRiddle;
    t.Base<engine::Component>();
    t.Field("candleLights", &C::candleLights);
    t.Field("candleLightsSrpite", &C::candleLightsSrpite);
    t.Field("correctOrder", &C::correctOrder);
    t.Field("currentOrder", &C::currentOrder);
    t.Field("candleOn", &C::candleOn);
    t.Field("firstTurnOnCandles", &C::firstTurnOnCandles);
    t.Field("cigaretteAndGlassPlaced", &C::cigaretteAndGlassPlaced);
    t.Field("candlesOff", &C::candlesOff);
    t.Field("cigaretteAndGlass", &C::cigaretteAndGlass);
    t.Field("cigaretteAndGlassStepIndex", &C::cigaretteAndGlassStepIndex);
    t.Field("placedItemsId", &C::placedItemsId);
    t.Field("currentEventsOrder", &C::currentEventsOrder);
    t.Field("correctEventsOrder", &C::correctEventsOrder);
    t.Field("standOnTargetDurations", &C::standOnTargetDurations);
    t.Field("player", &C::player);
    t.Field("distanceThreshold", &C::distanceThreshold);
    t.Field("postAction", &C::postAction);
    t.Field("matchSFXClip", &C::matchSFXClip);
    t.Field("blowSFXClip", &C::blowSFXClip);
    t.Field("audioSource", &C::audioSource);
    t.Field("gramaphone", &C::gramaphone);
    t.Field("currentStandingTime", &C::currentStandingTime);
    t.Field("canCount", &C::canCount);
    t.Field("done", &C::done);
    t.Method("ChangeCandle", &C::ChangeCandle);
    t.Method("LoadStates", &C::LoadStates);
    t.Method("UpdateStates", &C::UpdateStates);
}

}  // namespace game

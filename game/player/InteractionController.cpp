/*
 * Runs a scene object that the player can act on: it tracks who stands in its trigger zone, shows
 * or hides a marker, and on a tap performs the action chosen by _InteractionType. OnStart prepares
 * the object for its kind and subscribes to the events it needs. Zone entry sets InTrigger and the
 * character, Interact then checks the modal state and the condition before Act, and the linked
 * script follows. Trigger zones skip the tap and run their script on entry, while items run theirs
 * when the inventory reports success. Progress is read through ReadStep and written through
 * SaveStepIndex. Doors, stairs and item rules are handed to their own helpers.
 */
#include "game/player/InteractionController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/IOutfitPassives.h"
#include "game/player/IPlayableCompanion.h"
#include "game/player/InteractionDoor.h"
#include "game/player/InteractionItemRules.h"
#include "game/player/InteractionStair.h"
#include "game/player/InventoryController.h"
#include "game/player/PlayerController.h"
#include "game/player/SliderTimerController.h"
#include "game/player/UI2WorldTextController.h"
#include "game/services/AudioData.h"
#include "game/story/common/AudioTriggerEventPostAction.h"

namespace game {
namespace {

bool ModalStateRaised() { return GameData::GetInstance()->isOnCanvas; }

void SetActive(engine::GameObject* object, bool active, const engine::GameObject& owner, const char* what) {
    if (object) object->SetActive(active);
    else engine::Log::Warning(owner.name, ": no ", what, " to show");
}

}  // namespace

// ---- Creation ----

void InteractionController::OnStart() {
    // 1. The sound source.
    engine::AudioSource* source = audioSource.get();
    // The assigned source wins, then one already on the object, and only then is a new one added,
    // so PlayAudio has a source to use for any object that went through here.
    if (!source) source = gameObject().GetComponent<engine::AudioSource>();
    if (!source) source = gameObject().AddComponent<engine::AudioSource>();
    audioSource = source;
    source->playOnEnable = false;
    source->loop = false;
    source->volume = audioClipVolume;
    if (AudioData* catalogue = AudioData::Catalogue()) source->outputAudioMixerGroup = catalogue->sfxMixer;

    // 2. An item object hides itself when its item is no longer to be had,
    // and otherwise listens to the pick-up success.
    if (_InteractionType == InteractionType::Item) {
        if (!InteractionItemRules::StillToBeHad(*this)) {
            gameObject().SetActive(false);
        } else {
            GameEventManager::OnPickUpItemSucceededEvent().Subscribe(this, &InteractionController::ItemPickUpSuccessful);
            // Counts the live success subscription. ReSubscribeToPickUpEvent reads it to avoid a
            // second one, which would run the linked script twice for one pick-up.
            ++eventSubCounter;
        }
    }

    // 3. Doors: the fade-out end may load, and the door back plays its closing sound.
    if (_InteractionType == InteractionType::LoadLevel) {
        GameEventManager::OnFadeOutFinishedEvent().Subscribe(this, &InteractionController::OnFadeOutFinished);
        // Remembers that the subscription was made, so StopListening removes it once even when
        // both OnDisable and OnDestroy call it, and even if the kind was rewritten meanwhile.
        listensToFadeOut_ = true;
        InteractionDoor::ReturnCheck(*this);
    }

    // 4. The condition.
    if (hasCondition) isSatisfied = PostInteractionEventBase::ReadStep(stepIndex);

    // 5. A text whose condition is met has nothing more to say.
    if (_InteractionType == InteractionType::Text && useConditionForText && hasCondition && isSatisfied)
        gameObject().SetActive(false);

    // 6. Riddles.
    if (_InteractionType == InteractionType::Riddle) {
        // Both parts are needed: a recorded step with useStepIndex false still leaves the riddle
        // open. A jump is not recomputed here and keeps the value its field already holds.
        if (!isJumping) isRiddleDone = PostInteractionEventBase::ReadStep(stepIndexRiddle) && useStepIndex;
        if (isRiddleDone && deactiveIfRiddleDone) gameObject().SetActive(false);
        // Makes RiddleDone raise the off-canvas event, the counterpart of the on-canvas event that
        // ActRiddle raises on opening.
        isOnCanvas = true;
    }

    // 7. A linked script that has already happened is dropped.
    if (hasPostAction && checkPostActionActivation) {
        // The reference and the flag are cleared together; with the flag alone left set, each tap
        // would log a missing script in RunPostAction.
        if (PostInteractionEventBase* script = postAction.get(); script && script->isActivated) {
            postAction = nullptr;
            hasPostAction = false;
        }
    }

    // 8. Stairs: the in-scene fader.
    if (_InteractionType == InteractionType::Stair) {
        fading = engine::GameObject::Find(kInSceneFaderName);
        if (!fading) engine::Log::Warning(gameObject().name, ": no \"", kInSceneFaderName, "\" object for the stair");
    }

    // 9. Cinematics hide the indicator and give it back.
    GameEventManager::OnCinematicOnEvent().Subscribe(this, &InteractionController::OnCinematicOn);
    GameEventManager::OnCinematicOffEvent().Subscribe(this, &InteractionController::OnCinematicOff);
}

// Disabling drops the item and door listeners but keeps the cinematic ones, which last until
// OnDestroy.
void InteractionController::OnDisable() { StopListening(true); }

void InteractionController::OnDestroy() {
    StopListening(false);
    GameEventManager::OnCinematicOnEvent().Unsubscribe(this, &InteractionController::OnCinematicOn);
    GameEventManager::OnCinematicOffEvent().Unsubscribe(this, &InteractionController::OnCinematicOff);
}

// With countDown true, a successful unsubscribe also lowers eventSubCounter, so a later
// ReSubscribeToPickUpEvent may subscribe again. OnDestroy passes false because the count is of no
// more use then.
void InteractionController::StopListening(bool countDown) {
    if (_InteractionType == InteractionType::Item) {
        // Only a subscription that was made is counted down, so an object
        // that hid itself at creation keeps its count at 0.
        if (GameEventManager::OnPickUpItemSucceededEvent().Unsubscribe(this, &InteractionController::ItemPickUpSuccessful) &&
            countDown)
            --eventSubCounter;
    }
    if (listensToFadeOut_) {
        GameEventManager::OnFadeOutFinishedEvent().Unsubscribe(this, &InteractionController::OnFadeOutFinished);
        listensToFadeOut_ = false;
    }
}

// ---- The indicator ----

void InteractionController::ShowIndicator(bool shown) {
    if (engine::GameObject* marker = Indicator.get()) marker->SetActive(shown);
}

// Decides from the present state alone, so it can be called repeatedly: on entry, on each stay and
// after a cinematic. The modal state comes first and hides the marker for every kind.
void InteractionController::IndicatorRule() {
    if (ModalStateRaised()) {
        ShowIndicator(false);
        return;
    }
    const InteractionType kind = _InteractionType;
    const bool shows = kind == InteractionType::Text || kind == InteractionType::TextAndAudio ||
                       kind == InteractionType::LoadLevel || kind == InteractionType::Stair ||
                       (kind == InteractionType::Riddle && isJumping);
    if (shows) {
        if (!Indicator && !indicatorMissingLogged_) {
            engine::Log::Info(gameObject().name, ": no indicator to show");
            // The stay callback comes back here again and again, so the message is limited to one
            // per object.
            indicatorMissingLogged_ = true;
        }
        ShowIndicator(true);
    } else {
        ShowIndicator(false);
        // Dropping the reference also turns the ShowIndicator(true) in Interact into a no-op for
        // these kinds. If a script later rewrites the kind to one that shows a marker, Indicator
        // must be assigned again.
        Indicator = nullptr;
    }
}

void InteractionController::OnCinematicOn() {
    if (InTrigger) ShowIndicator(false);
}

void InteractionController::OnCinematicOff() {
    // Goes through the rule instead of simply showing the marker, because a modal screen may be up
    // when the cinematic ends.
    if (InTrigger) IndicatorRule();
}

// ---- The trigger zone ----

int InteractionController::CountOverlap(engine::Collider& other, int change) {
    // Overlaps are counted per collider, not per character. Enter, enter, exit for one collider
    // gives 1, 2, 1, so the zone is left only at the second exit.
    const engine::ObjectId id = other.objectId();
    auto it = std::find_if(overlaps_.begin(), overlaps_.end(), [&](const Overlap& o) { return o.collider == id; });
    if (it == overlaps_.end()) it = overlaps_.insert(overlaps_.end(), Overlap{id, 0});
    // Clamped at 0, so an exit without a recorded entry cannot leave a negative count that would
    // swallow the next entry.
    it->count = std::max(0, it->count + change);
    const int count = it->count;
    // Keeps the list to colliders that are inside now. The count was copied beforehand because
    // erasing invalidates the iterator.
    if (count == 0) overlaps_.erase(it);
    return count;
}

void InteractionController::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    // Only the step from 0 to 1 counts as entering; repeated enters of the same collider do not
    // run a trigger script again.
    if (CountOverlap(other, +1) == 1) Entered(other);
}

void InteractionController::OnTriggerStay(engine::Collider& other) {
    // Evaluated throughout the stay, so the marker returns by itself once a modal screen closes
    // while the character is still in the zone.
    if (other.gameObject().CompareTag("Player")) IndicatorRule();
}

void InteractionController::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (CountOverlap(other, -1) == 0) Left();
}

void InteractionController::Entered(engine::Collider& other) {
    InTrigger = true;
    IndicatorRule();
    // Trigger zones act at once and return before the character is looked up, so player is not set
    // for them.
    if (_InteractionType == InteractionType::TriggerEvent) {
        EnteredTriggerEvent();
        return;
    }
    engine::GameObject& character = other.gameObject();
    player = character.GetComponent<PlayerController>();
    if (!player) {
        auto* companion = character.GetComponent<IPlayableCompanion>();
        // The component is found by its interface but stored as an engine component, hence the
        // cross-cast. Companion() casts it back, and a null result simply stays null.
        playAsNPCController = dynamic_cast<engine::Component*>(companion);
    }
}

void InteractionController::EnteredTriggerEvent() {
    ShowIndicator(false);
    PostInteractionEventBase* script = postAction.get();
    // The same step has opposite meanings here. If step 12 is recorded, a zone with hasCondition
    // runs its script, while a zone without it stays quiet; if step 12 is not recorded, it is the
    // other way round.
    if (hasCondition) {
        isSatisfied = PostInteractionEventBase::ReadStep(stepIndex);
        if (!isSatisfied || !script) return;
    } else if (PostInteractionEventBase::ReadStep(stepIndex)) {
        return;
    }
    if (!script) {
        engine::Log::Warning(gameObject().name, ": a trigger zone without a linked script");
        return;
    }
    // The step and the position are handed over before DoAction, so the script finds them when it
    // starts.
    if (passStepIndex) script->stepIndex = stepIndex;
    script->actionTransform = TriggerEventPosition ? TriggerEventPosition.get() : &transform();
    script->DoAction();
}

void InteractionController::Left() {
    InTrigger = false;
    ShowIndicator(false);
    player = nullptr;
    // OnFadeOutFinished loads the next level only while this is set, so a fade that ends after the
    // character has left does not open the door.
    interacted = false;
    // A trigger zone's linked sound was started by entering, so leaving tells it to finish. Other
    // linked scripts have no such component and are left alone.
    if (_InteractionType != InteractionType::TriggerEvent || !hasPostAction) return;
    if (PostInteractionEventBase* script = postAction.get())
        if (auto* sound = script->gameObject().GetComponent<AudioTriggerEventPostAction>()) sound->FinishSimple();
}

// ---- The tap ----

void InteractionController::Interact() {
    // Taps may arrive from anywhere; without a character in the zone nothing happens, not even a
    // marker change.
    if (!InTrigger) return;
    if (ModalStateRaised()) {
        ShowIndicator(false);
        return;
    }
    ShowIndicator(true);
    if (hasCondition) {
        // Read again at each tap, because the step may have been recorded since OnStart.
        isSatisfied = PostInteractionEventBase::ReadStep(stepIndex);
        if (!isSatisfied) {
            // While the condition is unmet the object speaks its lines in place of its action.
            // interacted is not set by this tap, and the linked script does not run.
            TextAndAudio();
            return;
        }
    }
    // Set before Act, because a door's action may lead to the fade-out whose end checks this flag.
    interacted = true;
    // For an item the linked script is held back here; ItemPickUpSuccessful runs it once the
    // inventory reports that the item was really taken.
    Act();
    // The kind is read again: the action may have rewritten it.
    if (_InteractionType != InteractionType::Item) RunPostAction();
}

void InteractionController::Act() {
    switch (_InteractionType) {
        case InteractionType::Text:
            // Interact gets this far only with no condition or a met one. So a text with
            // useConditionForText and a condition is silent here; its lines were the ones spoken
            // while the condition was unmet.
            if (!(useConditionForText && isSatisfied && hasCondition)) TextAndAudio();
            break;
        case InteractionType::TextAndAudio:
            TextAndAudio();
            break;
        case InteractionType::Audio:
            PlayAudio();
            break;
        case InteractionType::Picture:
            // ClosePicture raises the counterparts of these two events; keep both places in step
            // when changing either.
            GameEventManager::OnCommonCanvasDisable();
            GameEventManager::OnIsOnCanvas();
            SetActive(PictureObject.get(), true, gameObject(), "picture");
            break;
        case InteractionType::Riddle:
            ActRiddle();
            break;
        case InteractionType::LoadLevel:
            InteractionDoor::Open(*this);
            break;
        case InteractionType::Item:
            ActItem();
            break;
        // No action of its own, but Interact still runs the linked script afterwards, so this kind
        // can serve as a plain script trigger.
        case InteractionType::Neutral:
            break;
        case InteractionType::Stair:
            InteractionStair::Climb(*this);
            break;
        case InteractionType::Popup:
            SetActive(popup.get(), true, gameObject(), "pop-up");
            GameEventManager::OnIsOnCanvas();
            GameEventManager::OnCommonCanvasDisable();
            break;
        case InteractionType::TriggerEvent:
            break;
    }
}

void InteractionController::ActRiddle() {
    // A solved riddle does not open again, and the on-canvas event below is not raised for it.
    if (isRiddleDone) return;
    engine::GameObject* riddle = RiddleObject.get();
    if (isJumping) {
        // A jump opens its riddle object through the routine because its timing bar needs adjusted
        // properties; other riddles are simply activated.
        if (jumpProperties.useThisProperties && riddle) StartRoutine(JumpOpening());
    } else {
        SetActive(riddle, true, gameObject(), "riddle");
    }
    // The timing bar receives this object's linked script, so the bar has it to hand when its own
    // result is due.
    if (riddle)
        if (auto* bar = riddle->GetComponent<SliderTimerController>()) bar->postAction = postAction;
    if (hasQTE)
        if (PostInteractionEventBase* script = postAction.get()) script->DoAction();
    if (isJumping) {
        if (PlayerController* hero = player.get()) {
            // The hero is put into the jump state, turned, and his animator told to prepare, in
            // that order. The companion has no branch here, so a jump with only her in the zone
            // logs a warning.
            hero->_PlayerStatus = PlayerStatus::jump;
            if (jumpFaceRight) hero->FaceRight();
            else hero->FaceLeft();
            if (engine::Animator* animator = hero->anim.get()) animator->SetBool("PreJump", true);
        } else {
            engine::Log::Warning(gameObject().name, ": a jump with no hero in the zone");
        }
    }
    GameEventManager::OnIsOnCanvas();
}

void InteractionController::ActItem() {
    BaseItem* offered = item.get();
    if (!offered) engine::Log::Warning(gameObject().name, ": an item interaction without an item");
    if (InventoryController* inventory = Inventory()) {
        // Only ever cleared here, never set to true, so the inventory's own value stands for items
        // that do have pop-up info.
        if (!hasItemPickUpPopUpInfo) inventory->showPickUpItemText = false;
        // The item and this object are handed to the inventory before the events are raised, so
        // their listeners find both in place.
        inventory->_baseItem = offered;
        inventory->itemPickUpInteraction = this;
    }
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnPickupItem(offered);
}

InventoryController* InteractionController::Inventory() {
    // Looked up on first need and kept. While none is found, the search is repeated at the next
    // call.
    if (!inventory_) inventory_ = engine::FindFirst<InventoryController>();
    return inventory_.get();
}

void InteractionController::RunPostAction() {
    if (!hasPostAction) return;
    // DoAction is reached only with both the flag and the reference set; a flag without a script
    // is reported as a setup mistake.
    if (PostInteractionEventBase* script = postAction.get()) script->DoAction();
    else engine::Log::Warning(gameObject().name, ": hasPostAction with no linked script");
}

// ---- Lines and sounds ----

void InteractionController::TextAndAudio() {
    TextInteraction();
    // The catalogue's click is stored in audioClip, so the fallback is chosen once and later taps
    // reuse it. An assigned clip is never replaced.
    if (!audioClip) {
        if (AudioData* catalogue = AudioData::Catalogue()) audioClip = catalogue->textInteractionClick;
    }
    PlayAudio();
}

UI2WorldTextController* InteractionController::SpeakerBubble() {
    // The hero in the zone speaks first, then any hero in the scene, then the companion. A hero
    // without a bubble yields null; the companion is not tried in that case.
    PlayerController* hero = player.get();
    if (!hero) hero = engine::FindFirst<PlayerController>();
    if (hero) return hero->gameObject().GetComponent<UI2WorldTextController>();
    if (auto* companion = dynamic_cast<engine::Component*>(engine::FindFirst<IPlayableCompanion>()))
        return companion->gameObject().GetComponent<UI2WorldTextController>();
    return nullptr;
}

void InteractionController::TextInteraction() {
    if (info.empty()) return;
    UI2WorldTextController* bubble = SpeakerBubble();
    if (!bubble) {
        engine::Log::Warning(gameObject().name, ": no speech bubble on the speaker for its line");
        return;
    }
    // Story scripts rewrite the lines, so the index may point past them.
    if (textIndex < 0 || static_cast<std::size_t>(textIndex) >= info.size()) textIndex = 0;
    const std::string& line = info[static_cast<std::size_t>(textIndex)];
    // The next tap gets the next line, wrapping at the end: with three lines, index 2 goes to 0.
    // While the bubble is still typing the index stays, so a tap then passes the line at the
    // current index without skipping ahead.
    if (!bubble->isTyping) textIndex = (textIndex + 1) % static_cast<int>(info.size());
    bubble->ShowText(line);
}

void InteractionController::PlayAudio() {
    engine::AudioSource* source = audioSource.get();
    // Missing clip or source means silence, not an error, as TextAndAudio may find no clip in the
    // catalogue.
    if (!audioClip || !source) return;
    source->Stop();
    source->volume = 1;
    source->clip = audioClip;
    source->Play();
}

// ---- Reports ----

void InteractionController::RiddleDone() {
    // Records the result first and lowers the modal state afterwards, so whatever reacts to the
    // off-canvas event already sees the riddle as done.
    RiddleDoneOnCanvas();
    if (isOnCanvas) GameEventManager::OnIsOffCanvas();
}

// The recording half on its own, for callers that handle the modal state themselves.
void InteractionController::RiddleDoneOnCanvas() {
    isRiddleDone = true;
    GameData::GetInstance()->SaveStepIndex(stepIndexRiddle);
}

void InteractionController::SatisfiyCondition() {
    isSatisfied = true;
    // Writes stepIndex, the step read by the condition, whereas riddles record stepIndexRiddle;
    // one object can therefore carry both.
    GameData::GetInstance()->SaveStepIndex(stepIndex);
}

bool InteractionController::hasInteractionFinished() {
    // Answers from the cached flags without reading the step again. An object that is neither a
    // riddle nor conditioned never counts as finished.
    if (_InteractionType == InteractionType::Riddle) return isRiddleDone;
    return hasCondition && isSatisfied;
}

// ---- Items ----

void InteractionController::ReSubscribeToPickUpEvent() {
    // At 1 the listener is still in place and nothing happens; after OnDisable has brought the
    // count to 0, the subscription is made anew.
    if (eventSubCounter > 0) return;
    GameEventManager::OnPickUpItemSucceededEvent().Subscribe(this, &InteractionController::ItemPickUpSuccessful);
    ++eventSubCounter;
}

void InteractionController::PickUpItemOnCanvas() {
    // The flag must be up before ActItem raises the pick-up. Unlike Interact, this path checks
    // neither the zone nor the modal state, since it is meant for an item taken while a screen is
    // open.
    if (InventoryController* inventory = Inventory()) inventory->PickUpItemCancelKeepUIDisabled = true;
    ActItem();
}

void InteractionController::ItemPickUpSuccessful(BaseItem* picked) {
    const BaseItem* own = item.get();
    // Every listening item object hears each success, so the name decides which one was taken. Two
    // objects whose items share a name both react.
    if (!picked || !own || picked->itemName != own->itemName) return;
    // The script starts while this object is still active; hiding comes last.
    RunPostAction();
    gameObject().SetActive(false);
}

// ---- Screens and the in-scene fader ----

void InteractionController::ClosePicture() {
    // Raises only the events; the picture object itself is not hidden here.
    GameEventManager::OnCommonCanvasEnable();
    GameEventManager::OnIsOffCanvas();
}

void InteractionController::FadeOut() {
    engine::GameObject* fader = fading.get();
    if (!fader) {
        engine::Log::Warning(gameObject().name, ": no in-scene fader to fade out");
        return;
    }
    // Activated before the animator is touched, so the flags reach an active object.
    fader->SetActive(true);
    if (auto* image = fader->GetComponentInChildren<engine::Image>(true)) image->raycastTarget = true;
    if (auto* animator = fader->GetComponent<engine::Animator>()) {
        // The two flags are kept opposite, here and in FadeIn, so the animator is never asked for
        // both directions at once.
        animator->SetBool("out", true);
        animator->SetBool("in", false);
    }
}

void InteractionController::FadeIn() {
    if (engine::GameObject* fader = fading.get()) {
        if (auto* animator = fader->GetComponent<engine::Animator>()) {
            animator->SetBool("in", true);
            animator->SetBool("out", false);
        }
    } else {
        engine::Log::Warning(gameObject().name, ": no in-scene fader to fade in");
    }
    // Raised even when the fader is missing, so the HUD and the controls come back after a stair
    // in any case.
    GameEventManager::OnCommonCanvasEnable();
    GameEventManager::OnIsOffCanvas();
}

// Member forwards for the global events, which lets Describe register them as methods of this
// component.
void InteractionController::OnIsOnCanvas() { GameEventManager::OnIsOnCanvas(); }
void InteractionController::OnIsOffCanvas() { GameEventManager::OnIsOffCanvas(); }
void InteractionController::OnCommonCanvasDisable() { GameEventManager::OnCommonCanvasDisable(); }
void InteractionController::OnCommonCanvasEnable() { GameEventManager::OnCommonCanvasEnable(); }

// ---- Doors ----

void InteractionController::LoadNextLevel() { InteractionDoor::HandOver(*this); }

void InteractionController::OnFadeOutFinished() {
    // The fade-out event reaches every door in the scene; interacted singles out the one that was
    // used.
    if (interacted) LoadNextLevel();
}

// ---- Jumps ----

float InteractionController::JumpBarSpeed() const {
    // Without an outfit component or a worn passive the factor stays 1. A speed of 2 with a
    // multiplier of 1.5 gives 3.
    float factor = 1;
    if (IOutfitPassives* outfit = engine::FindFirst<IOutfitPassives>())
        if (const DressPassive* passive = outfit->WornPassive()) factor = passive->sliderMechanicSpeedMultiplier;
    return jumpProperties.speed * factor;
}

engine::Routine InteractionController::JumpOpening() {
    // Works on a copy, so the outfit's factor is not multiplied into the stored properties again
    // at every jump.
    JumpProperties tuning = jumpProperties;
    tuning.speed = JumpBarSpeed();
    engine::GameObject* riddle = RiddleObject.get();
    if (!riddle) co_return;
    riddle->SetActive(true);
    co_await engine::NextFrame();
    // The reference is read again after the wait, because the object may have been destroyed
    // during that frame.
    riddle = RiddleObject.get();
    SliderTimerController* bar = riddle ? riddle->GetComponent<SliderTimerController>() : nullptr;
    if (!bar) {
        engine::Log::Warning(gameObject().name, ": the jump's riddle object has no timing bar");
        co_return;
    }
    // Properties go in before the bar is enabled, so it does not start running with its former
    // speed.
    bar->SetProperties(tuning);
    bar->SetEnabled(true);
}

IPlayableCompanion* InteractionController::Companion() const {
    // Null both when no companion entered and when the stored component does not implement the
    // interface.
    return dynamic_cast<IPlayableCompanion*>(playAsNPCController.get());
}

// ---- Description ----

void InteractionController::Describe(engine::TypeBuilder<InteractionController>& t) {
    t.Base<engine::Component>();
    // The strings are separate from the C++ identifiers, so renaming a member does not rename its
    // registered field. Overlap counts, listener flags and the cached inventory are left out,
    // being state of the running object only.
    t.Field("_InteractionType", &InteractionController::_InteractionType);
    t.Field("InTrigger", &InteractionController::InTrigger);
    t.Field("hasPostAction", &InteractionController::hasPostAction);
    t.Field("checkPostActionActivation", &InteractionController::checkPostActionActivation);
    t.Field("postAction", &InteractionController::postAction);
    t.Field("Indicator", &InteractionController::Indicator);
    t.Field("info", &InteractionController::info);
    t.Field("useConditionForText", &InteractionController::useConditionForText);
    t.Field("audioSource", &InteractionController::audioSource);
    t.Field("audioClip", &InteractionController::audioClip);
    t.Field("FacingRight", &InteractionController::FacingRight);
    t.Field("NextSceneName", &InteractionController::NextSceneName);
    t.Field("RespawnPointIndex", &InteractionController::RespawnPointIndex);
    t.Field("CameraRespawnPointIndex", &InteractionController::CameraRespawnPointIndex);
    t.Field("hasCameraRespawnPoint", &InteractionController::hasCameraRespawnPoint);
    t.Field("overrideRespawnPos", &InteractionController::overrideRespawnPos);
    t.Field("loadLevelDoor", &InteractionController::loadLevelDoor);
    t.Field("destroyCommonCanvas", &InteractionController::destroyCommonCanvas);
    t.Field("RiddleObject", &InteractionController::RiddleObject);
    t.Field("PictureObject", &InteractionController::PictureObject);
    t.Field("isRiddleDone", &InteractionController::isRiddleDone);
    t.Field("deactiveIfRiddleDone", &InteractionController::deactiveIfRiddleDone);
    t.Field("isOnCanvas", &InteractionController::isOnCanvas);
    t.Field("useStepIndex", &InteractionController::useStepIndex);
    t.Field("item", &InteractionController::item);
    t.Field("hasItemPickUpPopUpInfo", &InteractionController::hasItemPickUpPopUpInfo);
    t.Field("alwaysActive", &InteractionController::alwaysActive);
    t.Field("hasPickUpPopUpCancelEvent", &InteractionController::hasPickUpPopUpCancelEvent);
    t.Field("useInteractionStepIndexForPickedUpItem", &InteractionController::useInteractionStepIndexForPickedUpItem);
    t.Field("hasCondition", &InteractionController::hasCondition);
    t.Field("isSatisfied", &InteractionController::isSatisfied);
    t.Field("stepIndex", &InteractionController::stepIndex);
    t.Field("stepIndexRiddle", &InteractionController::stepIndexRiddle);
    t.Field("player", &InteractionController::player);
    t.Field("playAsNPCController", &InteractionController::playAsNPCController);
    t.Field("textIndex", &InteractionController::textIndex);
    t.Field("interacted", &InteractionController::interacted);
    t.Field("_player", &InteractionController::_player);
    t.Field("targetPoint", &InteractionController::targetPoint);
    t.Field("camera", &InteractionController::camera);
    t.Field("cameraYForDestination", &InteractionController::cameraYForDestination);
    t.Field("fading", &InteractionController::fading);
    t.Field("setPlayerBoundaries", &InteractionController::setPlayerBoundaries);
    t.Field("boundaryRight", &InteractionController::boundaryRight);
    t.Field("boundaryLeft", &InteractionController::boundaryLeft);
    t.Field("playerFaceRight", &InteractionController::playerFaceRight);
    t.Field("transportNPC", &InteractionController::transportNPC);
    t.Field("TeleportTime", &InteractionController::TeleportTime);
    t.Field("popup", &InteractionController::popup);
    t.Field("TriggerEventPosition", &InteractionController::TriggerEventPosition);
    t.Field("passStepIndex", &InteractionController::passStepIndex);
    t.Field("isJumping", &InteractionController::isJumping);
    t.Field("jumpFaceRight", &InteractionController::jumpFaceRight);
    t.Field("jumpProperties", &InteractionController::jumpProperties);
    t.Field("hasQTE", &InteractionController::hasQTE);
    t.Field("audioClipVolume", &InteractionController::audioClipVolume);
    t.Field("interactionReady", &InteractionController::interactionReady);
    t.Field("eventSubCounter", &InteractionController::eventSubCounter);
    // Event listeners such as ItemPickUpSuccessful and OnFadeOutFinished are not registered, as
    // they are reached through their subscriptions.
    t.Method("Interact", &InteractionController::Interact);
    t.Method("RiddleDone", &InteractionController::RiddleDone);
    t.Method("RiddleDoneOnCanvas", &InteractionController::RiddleDoneOnCanvas);
    t.Method("SatisfiyCondition", &InteractionController::SatisfiyCondition);
    t.Method("hasInteractionFinished", &InteractionController::hasInteractionFinished);
    t.Method("hasInteracted", &InteractionController::hasInteracted);
    t.Method("SetHasPostAction", &InteractionController::SetHasPostAction);
    t.Method("ReSubscribeToPickUpEvent", &InteractionController::ReSubscribeToPickUpEvent);
    t.Method("PickUpItemOnCanvas", &InteractionController::PickUpItemOnCanvas);
    t.Method("ClosePicture", &InteractionController::ClosePicture);
    t.Method("FadeOut", &InteractionController::FadeOut);
    t.Method("FadeIn", &InteractionController::FadeIn);
    t.Method("OnIsOnCanvas", &InteractionController::OnIsOnCanvas);
    t.Method("OnIsOffCanvas", &InteractionController::OnIsOffCanvas);
    t.Method("OnCommonCanvasDisable", &InteractionController::OnCommonCanvasDisable);
    t.Method("OnCommonCanvasEnable", &InteractionController::OnCommonCanvasEnable);
    t.Method("LoadNextLevel", &InteractionController::LoadNextLevel);
}

}  // namespace game

/*
 * Runs the quiz as a loop between routines and player input. OnEnable checks the setup, shuffles
 * the sets and starts a countdown; Select stops that countdown, judges the tap, and either ends
 * the quiz or starts a routine that waits, shows another set and counts down again. Sets answered
 * wrongly go into wrongAnswers and come back at random once the first six are done, which
 * currentIndexInWrong marks by leaving -1. OnFrame watches for a countdown that has run out. The
 * flags isCounting, hasLost and hasFinished decide whether taps and timeouts still count.
 */
#include "game/riddles/quiz/ThreePictureRiddleController.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/story/basement/TortureRoomPostAction.h"

namespace game {

void ThreePictureRiddleController::PictureSet::Describe(engine::TypeBuilder<PictureSet>& t) {
    t.Field("correct", &PictureSet::correct);
    t.Field("wrong", &PictureSet::wrong);
}

// Works from the last slot down, swapping each with a random slot at or before it. With six
// values, n = 6 swaps slot 5 with one of slots 0 to 5, and n = 2 is the last round. An empty or
// one-value list is left as it is.
void ThreePictureRiddleController::Shuffle(std::vector<int>& values) {
    for (int n = static_cast<int>(values.size()); n >= 2; --n) {
        const int j = engine::Random::RangeI(0, n);
        std::swap(values[n - 1], values[j]);
    }
}

// Guards the indexing in OnEnable, which reads pictureSet[order[i]] without checks of its own.
// When it refuses on the first enabling, isCounting is still false, so OnFrame and Select do
// nothing either.
bool ThreePictureRiddleController::Playable() {
    // More than six sets are accepted, but order entries stop at 5, so the extra ones are not
    // shown.
    if (pictureSet.size() < static_cast<std::size_t>(kSets)) {
        RiddleChecks::WarnOnce(*this, "pictureSet holds fewer than six sets: the quiz stays shut");
        return false;
    }
    if (order.size() != static_cast<std::size_t>(kSets)) {
        RiddleChecks::WarnOnce(*this, "order must hold six entries: the quiz stays shut");
        return false;
    }
    for (int entry : order)
        if (entry < 0 || entry >= kSets) {
            RiddleChecks::WarnOnce(*this, "an order entry is outside 0 to 5: the quiz stays shut");
            return false;
        }
    return true;
}

void ThreePictureRiddleController::OnEnable() {
    if (!anim) anim = GetComponent<engine::Animator>();
    if (!Playable()) return;
    // Shuffled in place, so a later enabling shuffles the already mixed list; the entries stay the
    // same numbers, which keeps the check above valid.
    Shuffle(order);
    currentOrder.resize(kSets);
    for (int i = 0; i < kSets; ++i) currentOrder[i] = pictureSet[order[i]];
    currentIndex = 0;
    // Must be drawn before ShowSet, which reads it to decide which position gets the different
    // picture.
    currentWrongAnswerIndex = engine::Random::RangeI(0, kPictures);
    ShowSet(currentOrder[0]);
    SetRenderersActive(true);
    countDown = StartRoutine(CountDown());
}

// Fills UI images and scene renderers alike, and either kind may be missing. With
// currentWrongAnswerIndex at 1, left and right get set.correct and the middle gets set.wrong.
void ThreePictureRiddleController::ShowSet(const PictureSet& set) {
    const engine::Ref<engine::Image> images[kPictures] = {leftPicture, middlePicture, rightPicture};
    const engine::Ref<engine::SpriteRenderer> renderers[kPictures] = {left, middle, right};
    for (int i = 0; i < kPictures; ++i) {
        const engine::AssetRef<engine::Sprite>& sprite = i == currentWrongAnswerIndex ? set.wrong : set.correct;
        if (images[i]) images[i]->sprite = sprite;
        if (renderers[i]) renderers[i]->sprite = sprite;
    }
    engine::Log::Debug("ThreePictureRiddleController on ", gameObject().name, ": a set shown, the different picture at ",
                       currentWrongAnswerIndex);
}

// Switches only the scene renderers; the UI images keep showing their sprites.
void ThreePictureRiddleController::SetRenderersActive(bool active) {
    for (const auto& renderer : {left, middle, right})
        if (renderer) renderer->SetEnabled(active);
}

// The reference points into currentOrder or wrongAnswers, so it must not be kept across a change
// to those lists. In the first pass currentIndex must be below six.
const ThreePictureRiddleController::PictureSet& ThreePictureRiddleController::Shown() const {
    if (currentIndexInWrong == -1) return currentOrder[currentIndex];
    return wrongAnswers[currentIndexInWrong];
}

// Select must stop this routine through the countDown handle before another one starts, or two
// would lower the same timer. When it runs out by itself isCounting stays true, and that is how
// OnFrame recognises a timeout.
engine::Routine ThreePictureRiddleController::CountDown() {
    countDownTimer = timeToAnswerEachSet;
    isCounting = true;
    if (countDownTimerText) countDownTimerText->SetText(engine::Mathf::ShortestDecimal(countDownTimer));
    if (anim) anim->SetBool("Stop", false);
    // Ends: the timer falls by one each second.
    while (countDownTimer > 0) {
        co_await engine::WaitSeconds(1);
        // Whole steps can overshoot: 2.5 goes to 1.5, 0.5 and then -0.5. That is why the timer is
        // tested against zero with > and <=, not for equality.
        countDownTimer -= 1;
        if (countDownTimerText) countDownTimerText->SetText(engine::Mathf::ShortestDecimal(countDownTimer));
        PlayClip();
    }
}

void ThreePictureRiddleController::PlayClip() {
    if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
}

// Delays the loss after a timeout until the sound has been heard once. Taps are already refused
// then, because Select needs a timer above zero.
void ThreePictureRiddleController::OnFrame() {
    if (!isCounting || hasFinished || hasLost || countDownTimer > 0) return;
    if (audioTimer == 0) PlayClip();
    const auto* sound = GetComponent<engine::AudioSource>();
    // Without a source or clip the length is 0, so the loss follows in the same frame.
    const float clipLength = sound && sound->clip ? sound->clip->length() : 0.0f;
    if (audioTimer >= clipLength) {
        // Cleared before Lose so that this branch is not entered again on the next frame.
        isCounting = false;
        Lose();
        return;
    }
    audioTimer += engine::Time::deltaTime();
}

// Reached from a timeout and from too many wrong answers. hasLost is set before the script runs,
// so both OnFrame and Select are shut by the time Die is called.
void ThreePictureRiddleController::Lose() {
    hasFinished = false;
    hasLost = true;
    // The room's script does the dying; without one the quiz just stops.
    if (!postAction) return;
    if (auto* room = postAction->gameObject().GetComponent<TortureRoomPostAction>()) room->Die();
}

// Compares the position only with currentWrongAnswerIndex, so a value outside 0 to 2 counts as a
// wrong answer.
void ThreePictureRiddleController::Select(int position) {
    // Only a set on show with its countdown running is judged: a tap in the
    // pause between two sets would be judged again against the set just
    // answered and start a further switch.
    if (!isCounting || countDownTimer <= 0 || hasLost || hasFinished || !gameObject().activeInHierarchy()) return;
    if (!countDown.IsNone()) {
        StopRoutine(countDown);
        countDown = {};
        if (anim) anim->SetBool("Stop", true);
        if (countDownTimerText) countDownTimerText->SetText("");
        isCounting = false;
    }
    // Read before currentIndexInWrong changes further down, so the rest of the method judges the
    // pass the tap belonged to.
    const bool secondPass = currentIndexInWrong != -1;
    if (position == currentWrongAnswerIndex) {
        ++numberOfCorrectAnswers;
        // Takes out just the entry that was on show; SetNextSet draws a new index before the list
        // is read again.
        if (secondPass) wrongAnswers.erase(wrongAnswers.begin() + currentIndexInWrong);
        // Starting from zero, once the first pass is over the right answers plus the entries in
        // wrongAnswers come to at least six. With four right and two wrong, two right answers in
        // the second pass empty the list and reach six together.
        if (numberOfCorrectAnswers == kSets) {
            hasFinished = true;
            hasLost = false;
            if (postAction) postAction->DoAction();
            return;
        }
    } else {
        // In the second pass Shown() refers into wrongAnswers itself, so the set is copied before
        // that list grows.
        const PictureSet shown = Shown();
        wrongAnswers.push_back(shown);
        // The length of the list decides: with two entries held, one more makes three, which is
        // above 2 and loses.
        if (wrongAnswers.size() > kWrongAllowed) {
            Lose();
            return;
        }
    }
    // Advances in the first pass only. After the sixth answer it goes from 5 to 6, which fails the
    // test below and opens the second pass.
    if (!secondPass) ++currentIndex;
    if (!secondPass && currentIndex < kSets) {
        StartRoutine(PrepareNextSet(false));
        return;
    }
    // Any value but -1 marks the second pass; 0 is a placeholder until SetNextSet draws the real
    // entry.
    if (currentIndexInWrong == -1) currentIndexInWrong = 0;
    StartRoutine(PrepareNextSet(true));
}

// During the wait isCounting is false, so neither a tap nor a timeout can be judged.
engine::Routine ThreePictureRiddleController::PrepareNextSet(bool secondPass) {
    SetRenderersActive(false);
    co_await engine::WaitSeconds(timeBetweenPictureSwitch);
    SetNextSet(secondPass);
}

void ThreePictureRiddleController::SetNextSet(bool secondPass) {
    // Drawn anew for every set, so a repeated set can have its different picture elsewhere.
    currentWrongAnswerIndex = engine::Random::RangeI(0, kPictures);
    if (secondPass) {
        if (wrongAnswers.empty()) return;  // cannot happen: a right answer that empties it has won
        currentIndexInWrong = engine::Random::RangeI(0, static_cast<int>(wrongAnswers.size()));
    }
    ShowSet(Shown());
    SetRenderersActive(true);
    // The new handle is kept so that the next Select can stop this countdown.
    countDown = StartRoutine(CountDown());
}

// Registers the members under text names. The countDown handle is not among them.
void ThreePictureRiddleController::Describe(engine::TypeBuilder<ThreePictureRiddleController>& t) {
    t.Base<engine::Component>();
    t.Field("pictureSet", &ThreePictureRiddleController::pictureSet);
    t.Field("currentOrder", &ThreePictureRiddleController::currentOrder);
    t.Field("order", &ThreePictureRiddleController::order);
    t.Field("leftPicture", &ThreePictureRiddleController::leftPicture);
    t.Field("middlePicture", &ThreePictureRiddleController::middlePicture);
    t.Field("rightPicture", &ThreePictureRiddleController::rightPicture);
    t.Field("left", &ThreePictureRiddleController::left);
    t.Field("middle", &ThreePictureRiddleController::middle);
    t.Field("right", &ThreePictureRiddleController::right);
    t.Field("timeToAnswerEachSet", &ThreePictureRiddleController::timeToAnswerEachSet);
    t.Field("timeBetweenPictureSwitch", &ThreePictureRiddleController::timeBetweenPictureSwitch);
    t.Field("spikesInterval", &ThreePictureRiddleController::spikesInterval);
    t.Field("numberOfCorrectAnswers", &ThreePictureRiddleController::numberOfCorrectAnswers);
    t.Field("wrongAnswers", &ThreePictureRiddleController::wrongAnswers);
    t.Field("countDownTimer", &ThreePictureRiddleController::countDownTimer);
    t.Field("countDownTimerText", &ThreePictureRiddleController::countDownTimerText);
    t.Field("hasFinished", &ThreePictureRiddleController::hasFinished);
    t.Field("hasLost", &ThreePictureRiddleController::hasLost);
    t.Field("postAction", &ThreePictureRiddleController::postAction);
    t.Field("currentIndex", &ThreePictureRiddleController::currentIndex);
    t.Field("currentWrongAnswerIndex", &ThreePictureRiddleController::currentWrongAnswerIndex);
    t.Field("currentIndexInWrong", &ThreePictureRiddleController::currentIndexInWrong);
    t.Field("anim", &ThreePictureRiddleController::anim);
    t.Field("isCounting", &ThreePictureRiddleController::isCounting);
    t.Field("audioTimer", &ThreePictureRiddleController::audioTimer);
    t.Method("Select", &ThreePictureRiddleController::Select);
}

}  // namespace game

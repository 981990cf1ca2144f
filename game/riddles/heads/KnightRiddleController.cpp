/*
 * Changes a knight's pose by switching child objects on and off and flipping sprites, then writes
 * the pose into `code`. Hand items and heads are placed in two steps: itemIndex is set, then
 * SelectPlace uses it up and resets it to -1. Turning, mirroring and sun or moon act directly.
 * RebuildCode reads the held items back from the shown children, so it has to run after the
 * objects have been switched.
 */
#include "game/riddles/heads/KnightRiddleController.h"

#include <cstddef>

#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {
namespace {

using Hand = std::vector<engine::Ref<engine::GameObject>>;

// Brings `value` into 0 to count - 1, negatives included: the C++ remainder keeps the sign, so
// Wrap(-1, 4) gets r = -1 and returns 3. A count of 0, as from an empty hand list, gives 0 instead
// of dividing by zero.
int Wrap(int value, int count) {
    if (count <= 0) return 0;
    const int r = value % count;
    return r < 0 ? r + count : r;
}

// The item a hand shows: the first shown child of its first variant;
// `last` when it shows none.
int ShownItem(const Hand& hand, int last) {
    if (hand.empty() || !hand[0]) return last;
    const engine::Transform& variant = hand[0]->transform();
    // Variant 0 can speak for the whole hand because PlaceInHand sets the same item in each
    // variant. The test is on the child's own flag, since variant 0 may itself be hidden.
    for (int i = 0; i < variant.childCount(); ++i)
        if (variant.GetChild(i)->gameObject().activeSelf()) return i;
    return last;
}

// Null for an index without an entry, such as 3, which gives entry -1, so callers must test the
// result.
engine::SpriteRenderer* HeadRenderer(const std::vector<engine::Ref<engine::GameObject>>& heads, int index) {
    const int entry = index - 4;
    if (entry < 0 || static_cast<std::size_t>(entry) >= heads.size() || !heads[entry]) return nullptr;
    return heads[entry]->GetComponent<engine::SpriteRenderer>();
}

}  // namespace

// Ignored while a place is pending; SelectPlace clears placeIndex before it returns.
void KnightRiddleController::SelectItem(int item) {
    if (placeIndex == -1) itemIndex = item;
}

// Does nothing until an item is chosen. A place number that matches no branch leaves the objects
// alone but still clears the selection.
void KnightRiddleController::SelectPlace(int place) {
    if (itemIndex == -1) return;
    placeIndex = place;
    if (place == 1) {
        PlaceInHand(leftHands, currentHandIndexL, itemIndex);
    } else if (place == 2) {
        PlaceInHand(rightHands, currentHandIndexR, itemIndex);
    } else if (place == 0 && itemIndex > 3) {
        // Hand items are 0 to 3 and head numbers start at 4, so a hand item chosen for the head is
        // not shown.
        ShowHead(itemIndex);
    }
    RebuildCode();
    itemIndex = -1;
    placeIndex = -1;
}

// Sets the item in every variant, not just the visible one, so that turning the hand later with
// ShowVariant keeps what it holds.
void KnightRiddleController::PlaceInHand(Hand& hand, int current, int item) {
    for (auto& variant : hand) {
        if (!variant) continue;
        variant->SetActive(false);
        engine::Transform& t = variant->transform();
        for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject().SetActive(false);
        // When a variant has no such child, all its children stay hidden, and ShownItem then keeps
        // reporting the previous item.
        if (item >= 0 && item < t.childCount()) t.GetChild(item)->gameObject().SetActive(true);
        else RiddleChecks::WarnOnce(*this, "a hand variant has no item " + std::to_string(item));
    }
    if (RiddleChecks::InRange(current, hand.size(), *this, "hand variants") && hand[current]) hand[current]->SetActive(true);
}

// Leaves the variants' children alone, so the held item survives the turn. If `current` is out of
// range, no variant stays shown.
void KnightRiddleController::ShowVariant(Hand& hand, int current) {
    for (auto& variant : hand)
        if (variant) variant->SetActive(false);
    if (RiddleChecks::InRange(current, hand.size(), *this, "hand variants") && hand[current]) hand[current]->SetActive(true);
}

// Switches only the objects; headIndex, which RebuildCode writes into the text, is set by
// ChangeHead.
void KnightRiddleController::ShowHead(int index) {
    for (auto& head : heads)
        if (head) head->SetActive(false);
    const int entry = index - 4;
    if (RiddleChecks::InRange(entry, heads.size(), *this, "heads") && heads[entry]) heads[entry]->SetActive(true);
}

void KnightRiddleController::ChangeItemInHand(bool isRightHand) {
    // The button of the right hand dresses the left variants and the other
    // the right ones, as the screens were wired.
    if (isRightHand) {
        // The counter is read before it goes up, so from 0 the presses place items 0, 1, 2, 3 and
        // then 0 again.
        itemIndex = Wrap(counter, kItems);
        SelectPlace(1);
        ++counter;
    } else {
        itemIndex = Wrap(counter2, kItems);
        SelectPlace(2);
        ++counter2;
    }
}

// Steps to the next variant and wraps: with three variants, index 2 goes to 0.
void KnightRiddleController::ChangeOrientation(int handIndex) {
    if (handIndex == 1) {
        currentHandIndexR = Wrap(currentHandIndexR + 1, static_cast<int>(rightHands.size()));
        ShowVariant(rightHands, currentHandIndexR);
    } else if (handIndex == 0) {
        currentHandIndexL = Wrap(currentHandIndexL + 1, static_cast<int>(leftHands.size()));
        ShowVariant(leftHands, currentHandIndexL);
    }
    RebuildCode();
}

// The conditional yields an int, which selects the int overload, so this does not call itself.
void KnightRiddleController::ChangeOrientation(bool isRightHand) { ChangeOrientation(isRightHand ? 1 : 0); }

void KnightRiddleController::ChangeHead() {
    // headIndex must change before SelectPlace, whose RebuildCode reads it for both the head
    // number and the mirroring.
    headIndex = headIndex == 4 ? 5 : 4;
    itemIndex = headIndex;
    SelectPlace(0);
}

// Flips the hidden head as well as the worn one, so heads that are mirrored alike stay alike when
// they are swapped.
void KnightRiddleController::ChangeHeadOrientation() {
    for (auto& head : heads)
        if (head)
            if (auto* renderer = head->GetComponent<engine::SpriteRenderer>()) renderer->flipX = !renderer->flipX;
    RebuildCode();
}

void KnightRiddleController::ChangeDayNight() {
    // The old object is hidden before the index moves on, as afterwards its entry would no longer
    // be known.
    if (RiddleChecks::InRange(moonSunIndex, moonSun.size(), *this, "moonSun") && moonSun[moonSunIndex])
        moonSun[moonSunIndex]->SetActive(false);
    moonSunIndex = Wrap(moonSunIndex + 1, 2);
    if (RiddleChecks::InRange(moonSunIndex, moonSun.size(), *this, "moonSun") && moonSun[moonSunIndex])
        moonSun[moonSunIndex]->SetActive(true);
    RebuildCode();
}

// Expects the knight to wear head 4 at the start, since head 5 is reached by a single toggle. The
// orientations are set first because PlaceInHand shows the variant they name.
void KnightRiddleController::Solve(int leftItem, int rightItem, int leftOrientation, int rightOrientation, int head,
                                   bool headMirrored, int sunMoon) {
    currentHandIndexL = leftOrientation;
    currentHandIndexR = rightOrientation;
    PlaceInHand(leftHands, currentHandIndexL, leftItem);
    PlaceInHand(rightHands, currentHandIndexR, rightItem);
    if (head == 5) ChangeHead();
    SetHeadMirrored(headIndex, headMirrored);
    if (sunMoon != moonSunIndex) ChangeDayNight();
    // ChangeHead has already rebuilt the text, but before the mirroring was set, so it is built
    // again here.
    RebuildCode();
}

void KnightRiddleController::SetHeadMirrored(int index, bool mirrored) {
    if (auto* renderer = HeadRenderer(heads, index)) renderer->flipX = mirrored;
}

bool KnightRiddleController::HeadMirrored(int index) const {
    const auto* renderer = HeadRenderer(heads, index);
    return renderer && renderer->flipX;
}

// Gives the item placed by the last ChangeItemInHand, provided itemIndex is back at -1: after the
// first press the counter is 1, and -1 + 1 gives item 0. While an item is still selected the sum
// means something else.
int KnightRiddleController::GetCurrentItemIndex(bool isRightHand) const {
    return Wrap(itemIndex + (isRightHand ? counter : counter2), kItems);
}

void KnightRiddleController::RebuildCode() {
    leftHandItemIndex = ShownItem(leftHands, leftHandItemIndex);
    rightHandItemIndex = ShownItem(rightHands, rightHandItemIndex);
    // Left item 2 in variant 1, right item 3 in variant 2, head 4 unmirrored and moonSunIndex 0
    // give "Left (2)-Right (3)-1-2-Head (4)-Sun/Moon (0)-SMO (False)". KnightsRiddlePostAction
    // compares this text exactly, so changing a space or a letter here breaks the stored answers.
    code = "Left (" + std::to_string(leftHandItemIndex) + ")-Right (" + std::to_string(rightHandItemIndex) + ")-" +
           std::to_string(currentHandIndexL) + "-" + std::to_string(currentHandIndexR) + "-Head (" +
           std::to_string(headIndex) + ")-Sun/Moon (" + std::to_string(moonSunIndex) + ")-SMO (" +
           (HeadMirrored(headIndex) ? "True" : "False") + ")";
}

void KnightRiddleController::OnFrame() {
    // Developer shortcuts of desktop play.
    if (engine::Device::IsMobile()) return;
    using engine::Input;
    using engine::Key;
    if (Input::KeyPressed(Key::L)) {
        itemIndex = Wrap(counter, kItems);
        SelectPlace(2);
        ++counter;
    }
    if (Input::KeyPressed(Key::M)) {
        itemIndex = Wrap(counter2, kItems);
        SelectPlace(1);
        ++counter2;
    }
    if (Input::KeyPressed(Key::K)) ChangeOrientation(1);
    if (Input::KeyPressed(Key::O)) ChangeOrientation(0);
    if (Input::KeyPressed(Key::H)) ShowHead(5);
}

void KnightRiddleController::Describe(engine::TypeBuilder<KnightRiddleController>& t) {
    t.Base<engine::Component>();
    t.Field("heads", &KnightRiddleController::heads);
    t.Field("leftHands", &KnightRiddleController::leftHands);
    t.Field("rightHands", &KnightRiddleController::rightHands);
    t.Field("moonSun", &KnightRiddleController::moonSun);
    t.Field("currentHandIndexR", &KnightRiddleController::currentHandIndexR);
    t.Field("currentHandIndexL", &KnightRiddleController::currentHandIndexL);
    t.Field("moonSunIndex", &KnightRiddleController::moonSunIndex);
    t.Field("headIndex", &KnightRiddleController::headIndex);
    t.Field("itemIndex", &KnightRiddleController::itemIndex);
    t.Field("placeIndex", &KnightRiddleController::placeIndex);
    t.Field("counter", &KnightRiddleController::counter);
    t.Field("counter2", &KnightRiddleController::counter2);
    t.Field("leftHandItemIndex", &KnightRiddleController::leftHandItemIndex);
    t.Field("rightHandItemIndex", &KnightRiddleController::rightHandItemIndex);
    t.Field("code", &KnightRiddleController::code);
    t.Method("SelectItem", &KnightRiddleController::SelectItem);
    t.Method("SelectPlace", &KnightRiddleController::SelectPlace);
    t.Method("ChangeItemInHand", &KnightRiddleController::ChangeItemInHand);
    // The casts pick one overload each, as the bare name would be ambiguous.
    t.Method("ChangeOrientation", static_cast<void (KnightRiddleController::*)(int)>(&KnightRiddleController::ChangeOrientation));
    t.Method("ChangeOrientation", static_cast<void (KnightRiddleController::*)(bool)>(&KnightRiddleController::ChangeOrientation));
    t.Method("ChangeHead", &KnightRiddleController::ChangeHead);
    t.Method("ChangeHeadOrientation", &KnightRiddleController::ChangeHeadOrientation);
    t.Method("ChangeDayNight", &KnightRiddleController::ChangeDayNight);
}

}  // namespace game

/*
 * Moves a lock-pick knob inside a circle and records in canGoNext whether it was let go on target.
 * The drag handlers feed it in one mode; FollowTouch, run from OnFrame, feeds it in the other.
 * Both store the distance, size the indicator by it and end in Release. The indicator's colour
 * links judging to releasing: CheckTarget paints it and Release reads it back. FollowTouch calls
 * CheckTarget itself, but the drag handlers do not, so in drag mode that call must come from
 * elsewhere before the drag ends. NextLock then loads the next target.
 */
#include "game/riddles/pick/PickLockController.h"

#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {
namespace {

// While the knob moves, the indicator's scale is distance / radius, so this is also its size at a
// fifth of the way out.
constexpr float kRestScale = 0.2f;

// Gives a 2D point z 0 so that it can be subtracted from the Vector3 centre.
engine::Vector3 Flat(engine::Vector2 v) { return {v.x, v.y, 0}; }

// Colours equal within a squared difference of 1e-10, as the release test reads them.
bool SameColor(const engine::Color& a, const engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // One channel off by 1/255 already gives about 1.5e-5, far above the limit, so only rounding
    // noise passes as equal.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

void PickLockController::OnCreated() {
    // Null when the object has a plain transform; OnDrag then does nothing and Release leaves the
    // position alone.
    rect = dynamic_cast<engine::RectTransform*>(&transform());
    // Gives Offset and Release a rest position even before the first drag.
    if (rect) center = Flat(rect->anchoredPosition());
    if (locks.size() != orientations.size())
        RiddleChecks::WarnOnce(*this, std::to_string(locks.size()) + " locks but " +
                                          std::to_string(orientations.size()) +
                                          " orientations: a lock without a target keeps the one before");
    // Replaces the target and indicator set in the description wherever the lists have an entry
    // for currentIndex.
    TakeLock(currentIndex);
}

// Each list is checked on its own, and an index past its end keeps the values before. With 3 locks
// and 2 orientations, index 2 takes the third indicator but keeps the second target.
void PickLockController::TakeLock(int index) {
    if (index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    if (i < locks.size()) intensity = locks[i];
    if (i < orientations.size()) {
        correctDistance = orientations[i].correctDistance;
        correctAngle = orientations[i].correctAngle;
    }
}

void PickLockController::SetClickedOnCircle(bool value) { clickedOnCricle = value; }

void PickLockController::SetIndicatorScale(float s) {
    if (engine::Image* indicator = intensity.get()) indicator->transform().SetLocalScale({s, s, s});
}

void PickLockController::ResetIndicator() {
    if (engine::Image* indicator = intensity.get()) indicator->color = engine::Color::white();
    SetIndicatorScale(kRestScale);
}

// The colour is the only record of the last CheckTarget. Without an indicator this is false, so
// Release cannot set canGoNext.
bool PickLockController::IndicatorGreen() const {
    const engine::Image* indicator = intensity.get();
    return indicator && SameColor(indicator->color, engine::Color::green());
}

void PickLockController::OnBeginDrag(engine::PointerEventData&) {
    ResetIndicator();
    // Read again for each drag, so offsets count from where the knob stands now; OnDrag and
    // Release both rely on it.
    if (rect) center = Flat(rect->anchoredPosition());
}

void PickLockController::OnDrag(engine::PointerEventData& data) {
    if (!rect) return;
    isDragging = true;
    float scale = 1;
    // Screen movement is divided by this: at a factor of 2, a delta of 10 moves the knob 5 canvas
    // units. Without a canvas, or with a factor of 0 or less, it stays 1, which also avoids
    // dividing by zero.
    if (RiddleChecks::Linked(canvas, *this, "canvas") && canvas->scaleFactor > 0) scale = canvas->scaleFactor;
    const engine::Vector2 moved = rect->anchoredPosition() + data.delta / scale;
    const engine::Vector3 offset = Flat(moved) - center;
    if (offset.magnitude() <= radius) {
        rect->SetAnchoredPosition(moved);
        distance = offset.magnitude();
        // The check matters at radius 0, where a knob at rest would otherwise give 0 / 0.
        if (radius > 0) SetIndicatorScale(distance / radius);
    } else {
        // Keeps the direction and cuts the length to the radius: with radius 5, an offset of (6,
        // 8) has length 10 and becomes (3, 4).
        const engine::Vector3 onCircle = center + offset.normalized() * radius;
        rect->SetAnchoredPosition({onCircle.x, onCircle.y});
    }
}

void PickLockController::OnEndDrag(engine::PointerEventData&) {
    // Comes before the event, so listeners find the knob back at rest and canGoNext decided.
    Release();
    ActionExtensions::SafeInvoke(OnEndDragEvent);
}

void PickLockController::Release() {
    if (rect) rect->SetAnchoredPosition({center.x, center.y});
    pressed = false;
    // Reads the colour rather than calling CheckTarget, which would measure the knob after its
    // return to rest. On success the indicator keeps its green and its size.
    canGoNext = IndicatorGreen();
    if (!canGoNext) SetIndicatorScale(kRestScale);
    isDragging = false;
}

// Falls back to the anchored offset when touch mode has no circle, and to zero when there is no
// rectangle either.
engine::Vector3 PickLockController::Offset() const {
    if (useDrag || !circle) return rect ? Flat(rect->anchoredPosition()) - center : engine::Vector3{};
    return transform().position() - circle->position();
}

bool PickLockController::CheckTarget() {
    // Serves only for the angle; the distance compared below is the field stored while the knob
    // moved.
    const engine::Vector3 offset = Offset();
    // The factor is 180 / pi. atan2 gives -180 to 180 degrees, so an offset straight down comes
    // out as -90 and is turned into 270. At the default tolerance of 1.5 the target accepts 7.5
    // units and ceil(37.5) = 38 degrees either way: a target at 90 degrees is met from 52 to 128.
    float angle = std::atan2(offset.y, offset.x) * 57.29578f;
    if (angle < 0) angle += 360;
    // No wrap at 0 / 360: a target at 5 degrees is not met at 359.
    const bool onTarget = std::fabs(distance - correctDistance) <= 5 * tolerance &&
                          std::fabs(angle - correctAngle) <= std::ceil(25 * tolerance);
    if (engine::Image* indicator = intensity.get())
        indicator->color = onTarget ? engine::Color::green() : engine::Color::white();
    return onTarget;
}

void PickLockController::NextLock() {
    ++currentIndex;
    TakeLock(currentIndex);
    // The next lock needs its own release on target. Past the last lock, TakeLock keeps the last
    // indicator and target while currentIndex goes on counting.
    canGoNext = false;
}

void PickLockController::OnFrame() {
    if (!useDrag && touchAssigned) FollowTouch();
}

void PickLockController::FollowTouch() {
    const bool ended = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
    // Handled before any movement, so the colour from the last followed frame decides the release.
    if (ended) {
        touchAssigned = false;
        Release();
        return;
    }
    // Once set, pressed holds until Release, so the finger may slide off the circle without losing
    // the knob.
    if (clickedOnCricle && touch.phase == engine::TouchPhase::Began) pressed = true;
    if (!pressed || !RiddleChecks::Linked(circle, *this, "circle")) return;
    // Touch, circle and knob are compared directly as positions, without the scale factor OnDrag
    // needs for its deltas.
    const engine::Vector3 at = Flat(touch.position);
    const engine::Vector3 offset = at - circle->position();
    if (offset.magnitude() <= radius) {
        transform().SetPosition(at);
        distance = offset.magnitude();
        if (radius > 0) SetIndicatorScale(distance / radius);
    } else {
        transform().SetPosition(circle->position() + offset.normalized() * radius);
        // Full size, the value distance / radius reaches at the rim.
        SetIndicatorScale(1);
    }
    // Must follow the move, since Offset reads the knob's new position.
    CheckTarget();
}

void PickLockController::LockOrientation::Describe(engine::TypeBuilder<LockOrientation>& t) {
    t.Field("correctDistance", &LockOrientation::correctDistance);
    t.Field("correctAngle", &LockOrientation::correctAngle);
}

// The names are separate strings, so renaming a member does not rename its entry. The touch itself
// and OnEndDragEvent are not registered.
void PickLockController::Describe(engine::TypeBuilder<PickLockController>& t) {
    t.Base<engine::Component>();
    t.Field("radius", &PickLockController::radius);
    t.Field("correctDistance", &PickLockController::correctDistance);
    t.Field("correctAngle", &PickLockController::correctAngle);
    t.Field("intensity", &PickLockController::intensity);
    t.Field("locks", &PickLockController::locks);
    t.Field("orientations", &PickLockController::orientations);
    t.Field("currentIndex", &PickLockController::currentIndex);
    t.Field("circle", &PickLockController::circle);
    t.Field("touchAssigned", &PickLockController::touchAssigned);
    t.Field("useDrag", &PickLockController::useDrag);
    t.Field("isDragging", &PickLockController::isDragging);
    t.Field("canGoNext", &PickLockController::canGoNext);
    t.Field("canvas", &PickLockController::canvas);
    t.Field("rect", &PickLockController::rect);
    t.Field("tolerance", &PickLockController::tolerance);
    t.Field("clickedOnCricle", &PickLockController::clickedOnCricle);
    t.Field("distance", &PickLockController::distance);
    t.Field("center", &PickLockController::center);
    t.Field("pressed", &PickLockController::pressed);
    t.Method("SetClickedOnCircle", &PickLockController::SetClickedOnCircle);
}

}  // namespace game

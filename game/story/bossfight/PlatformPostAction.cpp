/*
 * Runs one lift ride at a time, with the hero carried between two floors on a pair of platforms
 * that always share one height. DoAction asks PlatformToRide whether a ride is allowed, locks the
 * hero and hands the movement to the Ride routine, which releases him on arrival. canUse is the
 * shared lock: it drops when a ride is accepted and returns only after the rest, while OnFrame
 * shows it through the lights. isDown names the floor the platforms stand on and flips only once
 * the hero has been placed.
 */
#include "game/story/bossfight/PlatformPostAction.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/RovadControllerBossFight.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/PlayerController.h"

namespace game {

void PlatformPostAction::OnFrame() {
    const engine::Color colour = canUse ? onColor : offColor;
    for (const auto& light : lights) {
        engine::Light2D* l = light.get();
        if (!l) continue;
        l->color = colour;
        // Only the direct parent is coloured, and a light with no parent or no sprite there still
        // gets its own colour.
        if (engine::Transform* parent = l->transform().parent())
            if (auto* sprite = parent->gameObject().GetComponent<engine::SpriteRenderer>()) sprite->color = colour;
    }
}

engine::Transform* PlatformPostAction::PlatformToRide() {
    if (!playerController) playerController = engine::FindFirst<PlayerController>();
    if (!rovad) rovad = engine::FindFirst<RovadControllerBossFight>();
    PlayerController* hero = playerController.get();
    if (!hero) return nullptr;
    const float heroX = hero->transform().position().x;
    // The limit is inclusive: with a targetKillDistance of 4, a hero exactly 4 away is refused. If
    // no boss is found, this check is skipped.
    if (RovadControllerBossFight* him = rovad.get())
        if (him->targetKillDistance >= std::abs(heroX - him->transform().position().x)) return nullptr;
    if (GameData::GetInstance()->isOnCanvas || !canUse) return nullptr;
    // Left is tested first, so it wins if both are in reach. The comparison is strict: 2.9 away is
    // accepted, exactly 3 is not.
    for (engine::Transform* platform : {leftPlatform.get(), rightPlatform.get()})
        if (platform && std::abs(heroX - platform->position().x) < kReach) return platform;
    return nullptr;
}

void PlatformPostAction::DoAction() {
    engine::Transform* platform = PlatformToRide();
    if (!platform) return;
    const float direction = isDown ? 1.0f : -1.0f;
    const float speed = (upFloorY - downFloorY) / duration;
    // Cleared before the routine starts, so that another DoAction during the ride is refused by
    // PlatformToRide.
    canUse = false;
    PlayerController* hero = playerController.get();
    hero->PlayerStopFull();
    hero->FullStop();
    hero->SetEnabled(false);
    GameEventManager::OnIsOnCanvas();
    StartRoutine(Ride(platform, direction, speed));
}

// The platform comes as a Ref by value, so the routine keeps its own copy across frames and can
// notice when the platform is gone.
engine::Routine PlatformPostAction::Ride(engine::Ref<engine::Transform> platform, float direction, float speed) {
    if (PlayerController* hero = playerController.get(); hero && platform) {
        engine::Vector3 at = hero->transform().position();
        at.x = platform->position().x;
        hero->transform().SetPosition(at);
        hero->transform().SetParent(platform.get(), true);
    }
    const float target = isDown ? upFloorY : downFloorY;
    float timer = 0;
    // Bound by the ride's duration: it ends however the frames fall.
    while (engine::Transform* chosen = platform.get()) {
        const float dt = engine::Time::deltaTime();
        // Stops once the remaining distance is less than one frame's step. With floors at 0 and 6
        // and a duration of 2, speed is 3; at a dt of 0.02 the step is 0.06, so 5.95 ends the
        // loop.
        if (timer >= duration || std::abs(chosen->position().y - target) < speed * dt) break;
        const float y = chosen->position().y + speed * direction * dt;
        // Both platforms take the height worked out from the chosen one, which keeps them level
        // even if they began apart.
        for (engine::Transform* p : {leftPlatform.get(), rightPlatform.get()})
            if (p) p->SetPositionY(y);
        timer += dt;
        co_await engine::NextFrame();
    }
    // Lands both exactly on the floor, closing the last partial step or whatever a timed-out ride
    // left over.
    for (engine::Transform* p : {leftPlatform.get(), rightPlatform.get()})
        if (p) p->SetPositionY(target);

    if (PlayerController* hero = playerController.get()) {
        hero->transform().SetParent(nullptr, true);
        // isDown still holds the floor that was left, so true here means the hero has arrived at
        // the top. The flip has to stay below this block.
        hero->transform().SetPositionY(isDown ? playerTopFloorY : playerBottomFloorY);
        if (isDown)
            hero->SetPlayerBoundaries(upBoundaryLeft.get(), upBoundaryRight.get());
        else
            hero->SetPlayerBoundaries(downBoundaryLeft.get(), downBoundaryRight.get());
    }
    isDown = !isDown;
    if (PlayerController* hero = playerController.get()) hero->SetEnabled(true);
    GameEventManager::OnIsOffCanvas();
    // The hero is already free during this rest; only the platforms stay locked.
    co_await engine::WaitSeconds(useDelay);
    canUse = true;
}

void PlatformPostAction::Describe(engine::TypeBuilder<PlatformPostAction>& t) {
    using S = PlatformPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("canUse", &S::canUse);
    t.Field("leftPlatform", &S::leftPlatform);
    t.Field("rightPlatform", &S::rightPlatform);
    t.Field("downFloorY", &S::downFloorY);
    t.Field("upFloorY", &S::upFloorY);
    t.Field("playerTopFloorY", &S::playerTopFloorY);
    t.Field("playerBottomFloorY", &S::playerBottomFloorY);
    t.Field("isDown", &S::isDown);
    t.Field("duration", &S::duration);
    t.Field("useDelay", &S::useDelay);
    t.Field("lights", &S::lights);
    t.Field("onColor", &S::onColor);
    t.Field("offColor", &S::offColor);
    t.Field("upBoundaryLeft", &S::upBoundaryLeft);
    t.Field("upBoundaryRight", &S::upBoundaryRight);
    t.Field("downBoundaryLeft", &S::downBoundaryLeft);
    t.Field("downBoundaryRight", &S::downBoundaryRight);
}

}  // namespace game

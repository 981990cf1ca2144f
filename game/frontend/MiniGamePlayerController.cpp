/*
 * Drives the runner from input, collisions and frame time. Ground contacts set and clear
 * isGrounded, which OnFrame checks before a jump. OnFrame also adds to the score, writes both
 * texts and raises the best score held in GameData. Touching an obstacle stops time, and OnDestroy
 * starts it again.
 */
#include "game/frontend/MiniGamePlayerController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"

namespace game {

void MiniGamePlayerController::OnCreated() {
    rb = GetComponent<engine::Body2D>();
    if (!rb) engine::Log::Warning(gameObject().name, ": the runner has no rigid body; it cannot run or jump");
}

void MiniGamePlayerController::OnFrame() {
    if (engine::Body2D* body = rb.get()) {
        // The jump replaces the whole velocity, dropping any vertical speed left over; the zero x
        // lasts only until the next line sets the running speed.
        if (engine::Input::KeyPressed(engine::Key::Space) && isGrounded) body->velocity = {0, jump};
        body->velocity.x = moveSpeed;
    }
    engine::Transform& t = transform();
    if (engine::Vector3 at = t.position(); at.y < groundHeight) t.SetPosition({at.x, groundHeight, at.z});

    score += engine::Time::deltaTime() * scoreMultiplier;
    if (engine::Text* text = record.get()) text->SetText("Record: " + std::to_string(ShownScore()));
    // Runs before the top score text is written, so a new best shows in the same frame as the
    // record that set it.
    KeepBestScore();
    if (engine::Text* text = topScore.get())
        text->SetText("Top Score: " + std::to_string(GameData::GetInstance()->MiniGameTopScore));
}

int MiniGamePlayerController::ShownScore() const {
    // The range check comes before the cast, because converting a float that int cannot hold is
    // undefined in C++. A score of 12.9 shows as 12, and from 2e9 on it stays at 2000000000.
    const float shown = std::trunc(score);
    // A score past what the counter holds stays at its largest.
    return shown < 2e9f ? static_cast<int>(shown) : 2000000000;
}

void MiniGamePlayerController::KeepBestScore() {
    // A reference into the shared game state, so the assignment below updates the stored best
    // directly.
    int& best = GameData::GetInstance()->MiniGameTopScore;
    best = std::max(best, ShownScore());
}

void MiniGamePlayerController::OnCollisionEnter(engine::Collision& collision) {
    engine::GameObject& other = collision.gameObject();
    if (other.CompareTag("Ground")) isGrounded = true;
    if (other.CompareTag("Obstacle")) {
        engine::Log::Info("Dead");
        engine::Time::SetTimeScale(0);
        // Remembers that this runner stopped time, so OnDestroy resets the scale only in that case
        // and otherwise leaves it alone.
        froze_ = true;
        KeepBestScore();
    }
}

void MiniGamePlayerController::OnCollisionExit(engine::Collision& collision) {
    if (collision.gameObject().CompareTag("Ground")) isGrounded = false;
}

void MiniGamePlayerController::OnDestroy() {
    if (froze_) engine::Time::SetTimeScale(1);
}

void MiniGamePlayerController::Describe(engine::TypeBuilder<MiniGamePlayerController>& t) {
    using P = MiniGamePlayerController;
    t.Base<engine::Component>();
    t.Field("moveSpeed", &P::moveSpeed);
    t.Field("jump", &P::jump);
    t.Field("groundHeight", &P::groundHeight);
    t.Field("scoreMultiplier", &P::scoreMultiplier);
    t.Field("isGrounded", &P::isGrounded);
    t.Field("score", &P::score);
    t.Field("rb", &P::rb);
    t.Field("record", &P::record);
    t.Field("topScore", &P::topScore);
}

}  // namespace game

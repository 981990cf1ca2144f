#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Routine;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PostInteractionEventBase;

// The killer Rovad outside the boss fight: walks toward his target (the
// hero, or the played companion) at a set speed, faces it, and kills it on
// contact. Zones and story scripts make him teleport: a dissolve, a move to
// a marker when the dissolve state exits, an undissolve; or at once. In boss
// mode he grabs instead of killing and hands over to a grab script. The
// state hook on his graph (RovadAnimationBehaviour) resumes him after a
// teleport or a broken grab.
class RovadController : public engine::Component {
public:
    enum class RovadStatus {
        idle = 0,
        walk = 1,
        kill = 2,
        teleporting = 3,
        takeDamage = 4,  // never set
        stun = 5,
        grab = 6,
        crouch = 7,
    };

    // ---- Authored tuning and state, in the authored order ----

    RovadStatus rovadStatus = RovadStatus::idle;
    // Whom he follows: found when created (the hero, else the companion); story scripts replace it.
    engine::Ref<engine::Transform> target;
    // Read by story scripts; nothing here sets it.
    bool reachedTarget = false;
    // Horizontal distance, world units, at or below which he kills or grabs.
    float targetKillDistance = 1;
    // World units per second.
    float followSpeed = 1;
    // Following is on.
    bool followTarget = true;
    // The kill also needs the target within 0.1 of his height.
    bool useTargetY = false;
    // Played when he undissolves.
    engine::Ref<engine::AudioSource> sfx;
    // Written to the animator float "Walk2_Speed_Mult" when created.
    float walkSpeedMultiplier = 1;
    // A cutscene or a stun holds him: no following.
    bool isOnEvent = false;
    // Grab instead of kill.
    bool isOnBossFightMode = false;
    // After an undissolve or a broken grab he stands still for activationDelay seconds.
    bool useDelayActivation = true;
    float activationDelay = 0;
    // Seconds of that stillness left.
    float timer = 0;
    // Run when he grabs in boss mode; the fatality script is read by nothing here.
    engine::Ref<PostInteractionEventBase> bossFightGrabPostAction;
    engine::Ref<PostInteractionEventBase> bossFightFatalityPostAction;
    // Seconds a stun lasts.
    float stunCoolDown = 1;
    // Where the next teleport lands; only the x of `offset` is added.
    engine::Ref<engine::Transform> teleportTarget;
    engine::Vector3 offset;
    // The side the last teleport was asked from; stored only.
    bool isLeftSide = false;
    // His animation graph, on his own object.
    engine::Ref<engine::Animator> anim;

    // ---- Operations ----

    // From teleporting "Teleporting" off; from teleporting or walk "Walk2" off; status idle.
    void Idle();
    // Only from idle: "Walk2" on, status walk.
    void Walk();
    // Only from idle or walk: the modal state, the victim's death animation, status kill.
    void Kill();
    // Boss mode, only from idle or walk: holds the victim beside him for the grab script.
    void Grab();
    // Dissolves; he moves to `where` (plus the x of `withOffset`) when the dissolve state exits.
    void Teleport(engine::Transform* where, engine::Vector3 withOffset);
    void Teleport(engine::Transform* where, bool enterFromLeft);
    // Unless teleporting already: stops following and dissolves.
    void SetTeleportAnimation();
    // Moves at once (trigger "FastTp").
    void FastTeleport(engine::Transform* where, bool enterFromLeft);
    // Moves at once to `where` + `offSet`, through one marker object of his
    // own that every such call reuses; the status is the caller's.
    void FastTeleport(engine::Transform* where, bool enterFromLeft, engine::Vector3 offSet);
    // x := the teleport target's x + the x of offset; y := its y; z kept; "Teleporting" off.
    void TeleportRovadToPosition();
    void SetActivationTimer();
    void CrouchIdle();
    void FatalHit();
    // Unless stunned: held in the stun state for stunCoolDown seconds.
    void Stun();
    void PlayUnDissolve();

    // "Teleporting" for 1 s, then to the x of `where`, then idle 2 s later. Nothing starts it.
    engine::Routine TeleportRovad(engine::Ref<engine::Transform> where);

    // The graph, fetched when missing; null (warned once) without one.
    engine::Animator* Graph();

    // ---- Hooks ----

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<RovadController>& t);

private:
    void Follow(engine::Transform& victim);
    void FaceTarget(const engine::Transform& victim);
    // Raises the modal state and hides the HUD.
    static void HoldTheScreen();
    engine::Routine StunRoutine();
    void SetBool(const char* name, bool value);
    bool GetBool(const char* name);

    engine::Ref<engine::GameObject> fastTeleportMarker_;
    OnceWarnings warnings_;
};

}  // namespace game

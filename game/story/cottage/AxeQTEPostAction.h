#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class UnlockingMechanicController;

// The axe on the manhole cover, played on the rotating-marker game: each
// lit circle is a good swing that breaks off one more piece, the third
// ends it with the done swing, a gold hit breaks the whole cover at once,
// and a miss is a failed swing that starts the count again (the pieces
// already off stay off). The hero's axe-OK animation event plays whatever
// clip stands in the catalogue's AxeOk slot; this script puts the clip of
// each swing there and the authored one back when the event ends.
class AxeQTEPostAction : public PostInteractionEventBase {
public:
    // The hero's animator; its object carries his PlayerController.
    engine::Ref<engine::Animator> anim;
    engine::Ref<UnlockingMechanicController> unlocking;
    // Good swings counted since the last miss.
    int circlesHit = 0;
    // The event is live.
    bool start = false;
    // The cover's broken pieces: entry 0 is never touched, entries 1-3
    // show after the first, second and third good swing.
    std::vector<engine::Ref<engine::GameObject>> manHoleBroken;
    // Misses already handled.
    int badHits = 0;
    // The catalogue's AxeOk clip as authored, taken when created.
    engine::AssetRef<engine::AudioClip> temp;
    // The last break has played out: the event may end.
    bool finished = false;

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroy() override;
    // Starts the event: the hero takes up the axe.
    void DoAction() override;
    // Ends the event once finished is set; nothing before.
    void QTEDone();

    static void Describe(engine::TypeBuilder<AxeQTEPostAction>& t);

private:
    engine::Routine BreakManHole(bool done);
    engine::Routine BreakManHoleFull();
    void ShowPiece(int index);
    void SetAxeOk(const engine::AssetRef<engine::AudioClip>& clip);
    // The authored clip back in the slot.
    void RestoreAxeOk();

    bool brokeFull_ = false;
};

}  // namespace game

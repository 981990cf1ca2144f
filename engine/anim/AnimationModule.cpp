#include "engine/anim/AnimationModule.h"

#include "engine/anim/Animator.h"
#include "engine/anim/IkSolver2D.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/Registry.h"

namespace engine {
namespace {

template <class F> void Guarded(World& world, Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        std::string line = std::string(what) + " of " + c.gameObject().name + "/" + c.typeName() + " failed: " + e.what();
        Log::Error(line);
        world.ReportUncaughtError(line);
    }
}

}  // namespace

void AnimationModule::OnAnimate(World& world) {
    const Registry& registry = world.registry();
    const TypeInfo* animatorType = registry.Find(typeid(Animator));
    const TypeInfo* solverType = registry.Find(typeid(IkSolver2D));
    const TypeInfo* timelineType = registry.Find(typeid(TimelinePlayer));
    animators_.clear();
    solvers_.clear();
    timelines_.clear();
    // From the world's indices of the three kinds rather than a walk of the
    // whole frame order: the same components in the same order, of the
    // registered types exactly (a subtype is not stepped here).
    for (Component* c : IndexedComponents<Animator>(world))
        if (c->type() == animatorType) animators_.push_back(static_cast<Animator*>(c));
    for (Component* c : IndexedComponents<IkSolver2D>(world))
        if (c->type() == solverType) solvers_.push_back(static_cast<IkSolver2D*>(c));
    for (Component* c : IndexedComponents<TimelinePlayer>(world))
        if (c->type() == timelineType) timelines_.push_back(static_cast<TimelinePlayer*>(c));
    const float dt = world.time().deltaTime;
    // Components are destroyed only at the end of the frame, so the pointers
    // hold; each is checked again as hooks may switch things off.
    for (Animator* a : animators_)
        if (a->isActiveAndEnabled()) Guarded(world, *a, "animation step", [&] { a->Step(dt); });
    for (IkSolver2D* s : solvers_)
        if (s->isActiveAndEnabled()) Guarded(world, *s, "IK solve", [&] { s->Solve(); });
    for (TimelinePlayer* t : timelines_)
        if (t->isActiveAndEnabled()) Guarded(world, *t, "timeline step", [&] { t->Advance(dt); });
}

void AnimationModule::OnSceneUnloading(World& world, Scene& scene) {
    const TypeInfo* timelineType = world.registry().Find(typeid(TimelinePlayer));
    std::vector<TimelinePlayer*> players;
    for (Component* c : world.FrameOrder())
        if (c->type() == timelineType) players.push_back(static_cast<TimelinePlayer*>(c));
    for (TimelinePlayer* p : players) Guarded(world, *p, "timeline unload", [&] { p->SceneUnloading(scene); });
}

}  // namespace engine

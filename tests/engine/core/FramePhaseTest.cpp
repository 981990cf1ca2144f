// Objects and components created, enabled, disabled, activated, deactivated
// and destroyed from inside each phase of a frame: which hooks the targets
// get, in which frame, relative to the objects around them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WorldModule.h"
#include "engine/task/Routine.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Where the hooks of the probes are written, as "<label>.<hook>", each frame's
// entries after "<frame>:".
std::vector<std::string>* g_log = nullptr;

// Silent while no log is set, so probes may still get hooks outside the stretch in which RunPhase
// collects them.
void Note(const std::string& what) {
    if (g_log) g_log->push_back(what);
}

// The label the next probe takes, so that it is known in its first hooks.
std::string g_nextLabel;

class Probe : public Component {
public:
    // Read while the component is being constructed, because OnCreated and OnEnable can run before
    // AddComponent returns. A label assigned afterwards would be missing from those first entries.
    std::string label = g_nextLabel;
    void OnCreated() override { Note(label + ".created"); }
    void OnEnable() override { Note(label + ".enable"); }
    void OnStart() override { Note(label + ".start"); }
    void OnFixedStep() override { Note(label + ".fixed"); }
    void OnFrame() override { Note(label + ".frame"); }
    void OnAfterFrame() override { Note(label + ".after"); }
    void OnDisable() override { Note(label + ".disable"); }
    void OnDestroy() override { Note(label + ".destroy"); }
};

// The points of a frame at which the action can be made to happen, in the order a frame reaches
// them. Pointer comes from a world module and Destroy from the Bomb component; the others come
// from the Actor's hooks and routines.
enum class Phase { Pointer, Start, FixedStep, FixedRoutine, Frame, Routine, AfterFrame, EndOfFrame, Destroy };
// What is done to the targets b and f, or to a new object n. Some acts need a state prepared
// beforehand: EnableFirst and ActivateFirst are set up before the first frame, Reenable and
// Reactivate after it, all in RunPhase. An act added here needs its case in the action there and a
// name in ActName.
enum class Act {
    CreateObject,      // a new object "n" with a probe
    AddComponent,      // a second probe "b2" / "f2" on each target
    EnableFirst,       // the targets' probes, never enabled before
    Reenable,          // the targets' probes, disabled after they ran
    Disable,
    DestroyObject,
    DestroyComponent,  // the targets' probes
    Deactivate,
    Reactivate,        // objects deactivated after they ran
    ActivateFirst,     // objects never active while they had their probes
    CreateChild,       // a new object "n" with a probe, the first child of b
    MoveFirst,         // f becomes the first root object
};

// Does the action once, in the phase and frame it is told, through every
// door a phase has: the hooks, routines, a module and an OnDestroy.
struct Stage {
    Phase phase;
    long frame;
    std::function<void()> action;
    // Keeps the action to a single run, and is read at the end of RunPhase as proof that the phase
    // was reached at all.
    bool done = false;
    void At(Phase p) {
        // The hooks report in every frame, so the frame number is what leaves frames 1 and 3
        // untouched.
        if (p == phase && Time::frameCount() == frame && !done) {
            // Set before the action runs, so an action that leads back into At cannot start itself
            // again.
            done = true;
            action();
        }
    }
};
Stage* g_stage = nullptr;

// The way in for hooks, routines, module and bomb. It does nothing while no stage is set, which
// covers the building of the world and its teardown.
void At(Phase p) {
    if (g_stage) g_stage->At(p);
}

// The object in the middle. Each of its hooks and routines reports its phase, and the stage picks
// the one that acts. As it stands between b and f in the frame order, an action in one of its
// hooks finds b already called in that pass and f still to come.
class Actor : public Component {
public:
    void OnCreated() override {
        // One endless routine for each kind of wait, all started once when the component is
        // created.
        StartRoutine(EachFixedStep());
        StartRoutine(EachFrame());
        StartRoutine(EachEndOfFrame());
    }
    void OnStart() override { At(Phase::Start); }
    void OnFixedStep() override { At(Phase::FixedStep); }
    void OnFrame() override { At(Phase::Frame); }
    void OnAfterFrame() override { At(Phase::AfterFrame); }
    Routine EachFixedStep() {
        for (;;) {
            // The wait comes before the report in all three routines, so starting a routine
            // reports nothing, and each report is made from the point in the frame where that kind
            // of wait resumes.
            co_await WaitFixedStep();
            At(Phase::FixedRoutine);
        }
    }
    Routine EachFrame() {
        for (;;) {
            co_await NextFrame();
            At(Phase::Routine);
        }
    }
    Routine EachEndOfFrame() {
        for (;;) {
            co_await WaitEndOfFrame();
            At(Phase::EndOfFrame);
        }
    }
};

// Reports from inside the destruction of its own object. RunPhase destroys that object only when
// the Destroy phase is under test.
class Bomb : public Component {
public:
    void OnDestroy() override { At(Phase::Destroy); }
};

// Pointer events reach modules, not components, and come before the frame's starts: what is made
// here still starts, steps and is drawn into every pass of the same frame.
class PointerPhase : public WorldModule {
public:
    void OnPointerEvents(World&) override { At(Phase::Pointer); }
};

// The label has to be in place before AddComponent, since the probe copies it while it is
// constructed.
Probe* AddProbe(GameObject& object, std::string label) {
    g_nextLabel = std::move(label);
    return object.AddComponent<Probe>();
}

// "b.fixed f.fixed b.frame" as "fixed(b f) frame(b)": runs of one hook merged.
std::string Grouped(const std::vector<std::string>& log) {
    std::string out;
    std::string hook;
    for (const std::string& entry : log) {
        // Splits at the first dot, so a label must not contain one.
        const std::size_t dot = entry.find('.');
        const std::string label = entry.substr(0, dot);
        const std::string h = entry.substr(dot + 1);
        // Only neighbouring entries with the same hook are merged, so the order survives:
        // "b.disable b.destroy f.disable f.destroy" stays "disable(b) destroy(b) disable(f)
        // destroy(f)".
        if (h == hook) {
            // Puts the label in front of the closing parenthesis, which is the last character so
            // far: "fixed(b)" becomes "fixed(b f)".
            out.insert(out.size() - 1, " " + label);
            continue;
        }
        hook = h;
        out += (out.empty() ? "" : " ") + h + "(" + label + ")";
    }
    return out;
}

// Frames 2 and 3 of a world with the objects b, the actor and f in that
// order, the action done in frame 2.
std::string RunPhase(Phase phase, Act act) {
    TestWorld::Options options;
    options.withGame = false;
    // After frames 1, 2 and 3 the time is 0.025, 0.05 and 0.075 s, which hold one, two and three
    // whole steps. A fourth frame would reach 0.1 s, five steps, and so bring two at once; a
    // longer run would need other expectations.
    options.frameTime = 0.025;  // one fixed step of 0.02 s in each of these frames
    TestWorld world(options);
    world->AddModule<PointerPhase>();
    std::vector<std::string> log;
    g_log = &log;

    // The order of creation is the frame order, and the expected strings rest on it: b, then the
    // actor, then f. The bomb comes last and has no probe, so it never shows in the log.
    GameObject* b = GameObject::Create("b");
    GameObject* actorObject = GameObject::Create("actor");
    GameObject* f = GameObject::Create("f");
    GameObject* bomb = GameObject::Create("bomb");
    // For these two acts the object is inactive when its probe is added, so that the probe has had
    // no hook at all by then.
    const bool firstTime = act == Act::EnableFirst || act == Act::ActivateFirst;
    std::map<GameObject*, Probe*> probes;
    for (GameObject* o : {b, f}) {
        if (firstTime) o->SetActive(false);
        probes[o] = AddProbe(*o, o->name);
        // The probe is disabled before its object becomes active. The activation then brings only
        // OnCreated, which is cleared from the log later, and leaves the first OnEnable to the
        // action. In the other order the probe would be enabled at once.
        if (act == Act::EnableFirst) probes[o]->SetEnabled(false);
        if (act == Act::EnableFirst) o->SetActive(true);
    }
    Actor* actor = actorObject->AddComponent<Actor>();
    // The start phase acts through a start of its own in the frame it acts.
    if (phase == Phase::Start) actor->SetEnabled(false);
    bomb->AddComponent<Bomb>();

    // The action runs inside a step in frame 2 and captures locals by reference, so it must not be
    // called after RunPhase has returned.
    Stage stage{phase, 2, [&] {
                    switch (act) {
                        // A new root goes behind the others, so n follows f in later passes:
                        // "fixed(b f n)".
                        case Act::CreateObject: AddProbe(*GameObject::Create("n"), "n"); break;
                        case Act::CreateChild: {
                            GameObject* n = GameObject::Create("n");
                            // Parented before it gets its probe. The walk is depth-first, so as a
                            // child of b it comes between b and f, and the passes read "fixed(b n
                            // f)" where a new root gives "fixed(b f n)".
                            n->transform().SetParent(&b->transform());
                            AddProbe(*n, "n");
                            break;
                        }
                        // A pass under way keeps the order it began with. Done in the fixed step,
                        // the move gives "fixed(b f) frame(f b) after(f b)": the old order to the
                        // end of that pass, the new one from the next pass on.
                        case Act::MoveFirst: f->transform().SetAsFirstSibling(); break;
                        case Act::AddComponent:
                            // The second probe follows the first on the same object, hence "b b2 f
                            // f2" in later passes.
                            for (GameObject* o : {b, f}) AddProbe(*o, o->name + "2");
                            break;
                        // The same call for both; the preparation makes the difference. A probe
                        // that has run before goes on in the current pass, while one enabled for
                        // the first time waits for a start phase. From the frame hook, Reenable
                        // gives "enable(b f) frame(f) after(b f)" and EnableFirst just "enable(b
                        // f)", with its start in frame 3.
                        case Act::EnableFirst:
                        case Act::Reenable:
                            for (GameObject* o : {b, f}) probes[o]->SetEnabled(true);
                            break;
                        case Act::Disable:
                            // OnDisable runs at the call and later hooks stop at once. From the
                            // frame hook this reads "fixed(b f) frame(b) disable(b f)": b had its
                            // call before the actor, f loses the one it was about to get.
                            for (GameObject* o : {b, f}) probes[o]->SetEnabled(false);
                            break;
                        case Act::DestroyObject:
                            // Unlike disabling, destroying lets both targets finish the frame.
                            // Whatever the phase, their disable and destroy hooks come after the
                            // after-frame pass, one object at a time.
                            for (GameObject* o : {b, f}) Destroy(o);
                            break;
                        case Act::DestroyComponent:
                            for (GameObject* o : {b, f}) Destroy(probes[o]);
                            break;
                        case Act::Deactivate:
                            // Reaches the probes through their objects and gives the same hooks as
                            // disabling them, since an inactive object stops its components.
                            for (GameObject* o : {b, f}) o->SetActive(false);
                            break;
                        case Act::Reactivate:
                        case Act::ActivateFirst:
                            // A probe whose object becomes active for the first time gets its
                            // OnCreated here, right before OnEnable, object by object: "created(b)
                            // enable(b) created(f) enable(f)". A reactivated one gets OnEnable
                            // alone.
                            for (GameObject* o : {b, f}) o->SetActive(true);
                            break;
                    }
                }};
    // Set only now, with the world built, so nothing done during the setup can set off the action.
    g_stage = &stage;

    // Frame 1 gets the ordinary probes through their start, so a "start" seen later belongs to the
    // action.
    world.Step();
    if (act == Act::Reenable)
        for (GameObject* o : {b, f}) probes[o]->SetEnabled(false);
    if (act == Act::Reactivate)
        for (GameObject* o : {b, f}) o->SetActive(false);
    // Enabled between frames 1 and 2, the actor has its first start in frame 2. Had it been
    // enabled from the beginning, it would have started in frame 1 and the stage, waiting for
    // frame 2, would never have fired.
    if (phase == Phase::Start) actor->SetEnabled(true);
    // Requested between the frames, the destruction is carried out at the end of frame 2, so the
    // bomb's OnDestroy runs with the frame number the stage waits for.
    if (phase == Phase::Destroy) Destroy(bomb);
    // Drops the hooks of the setup, of frame 1 and of the preparation above, so the result holds
    // frames 2 and 3 alone.
    log.clear();
    std::string out;
    for (int frame = 2; frame <= 3; ++frame) {
        world.Step();
        // A frame without hooks adds nothing but keeps its place, so disabling in the pointer
        // phase gives "disable(b f) | " with nothing after the bar.
        out += (frame > 2 ? " | " : "") + Grouped(log);
        log.clear();
    }
    // Both globals are cleared before the locals go. The log and the stage were declared after the
    // world and so die before it; hooks run while the world is torn down would otherwise write
    // through dangling pointers.
    g_stage = nullptr;
    g_log = nullptr;
    // Tells a phase that was never reached from one whose hooks came in a wrong order.
    EXPECT_TRUE(stage.done);
    return out;
}

const char* PhaseName(Phase p) {
    // No default label, so a compiler that checks switches over enums can point out a phase
    // without a name. The return at the end serves values outside the enum.
    switch (p) {
        case Phase::Pointer: return "pointer events";
        case Phase::Start: return "start";
        case Phase::FixedStep: return "fixed step";
        case Phase::FixedRoutine: return "fixed-step routine";
        case Phase::Frame: return "frame";
        case Phase::Routine: return "frame routine";
        case Phase::AfterFrame: return "after frame";
        case Phase::EndOfFrame: return "end-of-frame routine";
        case Phase::Destroy: return "destroy";
    }
    return "?";
}

const char* ActName(Act a) {
    // Kept without a default for the same reason; the names appear in the trace of a failing case.
    switch (a) {
        case Act::CreateObject: return "create object";
        case Act::AddComponent: return "add component";
        case Act::EnableFirst: return "enable first";
        case Act::Reenable: return "re-enable";
        case Act::Disable: return "disable";
        case Act::DestroyObject: return "destroy object";
        case Act::DestroyComponent: return "destroy component";
        case Act::Deactivate: return "deactivate";
        case Act::Reactivate: return "reactivate";
        case Act::ActivateFirst: return "activate first";
        case Act::CreateChild: return "create child";
        case Act::MoveFirst: return "move first";
    }
    return "?";
}

// Two targets, b before the acting object and f after it: a change made in a
// pass reaches a later target in the same pass and an earlier one in the
// next; what is created or enabled starts in the next start phase (the same
// frame's, while it lasts); what is destroyed goes at the end of the frame.
TEST(FramePhases, ChangesMadeInEachPhaseTakeEffectAsTheFrameOrderSays) {
    // One expectation: an action in a phase, and the hooks of two frames in the notation Grouped
    // produces. An empty string means that no probe was called in that frame.
    struct Case {
        Phase phase;
        Act act;
        // Includes the hooks that ran before the action, so the place where "enable", "created" or
        // "disable" stands shows at what point of the frame the change was made.
        const char* frame2;  // the frame of the change
        // Shows that the change has settled: starts held over from frame 2 come first, then every
        // pass runs in the final order.
        const char* frame3;  // the frame after
    };
    // Every one of the nine phases is paired with every one of the twelve acts, 108 rows. One to
    // read closely is EnableFirst in the start phase, "enable(b f) start(f b)": the actor enables
    // both from its own OnStart, f lies ahead in the running pass and starts in it, and b, already
    // passed, is picked up afterwards but in the same frame. The fixed, frame and after passes
    // then run in tree order again, b before f.
    const Case cases[] = {
        {Phase::Pointer, Act::CreateObject, "created(n) enable(n) start(n) fixed(b f n) frame(b f n) after(b f n)",
         "fixed(b f n) frame(b f n) after(b f n)"},
        {Phase::Pointer, Act::AddComponent,
         "created(b2) enable(b2) created(f2) enable(f2) start(b2 f2) fixed(b b2 f f2) frame(b b2 f f2) after(b b2 f f2)",
         "fixed(b b2 f f2) frame(b b2 f f2) after(b b2 f f2)"},
        {Phase::Pointer, Act::EnableFirst, "enable(b f) start(b f) fixed(b f) frame(b f) after(b f)",
         "fixed(b f) frame(b f) after(b f)"},
        {Phase::Pointer, Act::Reenable, "enable(b f) fixed(b f) frame(b f) after(b f)",
         "fixed(b f) frame(b f) after(b f)"},
        {Phase::Pointer, Act::Disable, "disable(b f)", ""},
        {Phase::Pointer, Act::DestroyObject,
         "fixed(b f) frame(b f) after(b f) disable(b) destroy(b) disable(f) destroy(f)",
         ""},
        {Phase::Pointer, Act::DestroyComponent,
         "fixed(b f) frame(b f) after(b f) disable(b) destroy(b) disable(f) destroy(f)",
         ""},
        {Phase::Pointer, Act::Deactivate, "disable(b f)", ""},
        {Phase::Pointer, Act::Reactivate, "enable(b f) fixed(b f) frame(b f) after(b f)",
         "fixed(b f) frame(b f) after(b f)"},
        {Phase::Pointer, Act::ActivateFirst,
         "created(b) enable(b) created(f) enable(f) start(b f) fixed(b f) frame(b f) after(b f)",
         "fixed(b f) frame(b f) after(b f)"},
        {Phase::Pointer, Act::CreateChild, "created(n) enable(n) start(n) fixed(b n f) frame(b n f) after(b n f)",
         "fixed(b n f) frame(b n f) after(b n f)"},
        {Phase::Pointer, Act::MoveFirst, "fixed(f b) frame(f b) after(f b)", "fixed(f b) frame(f b) after(f b)"},

        {Phase::Start, Act::CreateObject, "created(n) enable(n) start(n) fixed(b f n) frame(b f n) after(b f n)",
         "fixed(b f n) frame(b f n) after(b f n)"},
        {Phase::Start, Act::AddComponent,
         "created(b2) enable(b2) created(f2) enable(f2) start(b2 f2) fixed(b b2 f f2) frame(b b2 f f2) after(b b2 f f2)",
         "fixed(b b2 f f2) frame(b b2 f f2) after(b b2 f f2)"},
        {Phase::Start, Act::EnableFirst, "enable(b f) start(f b) fixed(b f) frame(b f) after(b f)",
         "fixed(b f) frame(b f) after(b f)"},
        {Phase::Start, Act::Reenable, "enable(b f) fixed(b f) frame(b f) after(b f)",
         "fixed(b f) frame(b f) after(b f)"},
        {Phase::Start, Act::Disable, "disable(b f)", ""},
        {Phase::Start, Act::DestroyObject,
         "fixed(b f) frame(b f) after(b f) disable(b) destroy(b) disable(f) destroy(f)",
         ""},
        {Phase::Start, Act::DestroyComponent,
         "fixed(b f) frame(b f) after(b f) disable(b) destroy(b) disable(f) destroy(f)",
         ""},
        {Phase::Start, Act::Deactivate, "disable(b f)", ""},
        {Phase::Start, Act::Reactivate, "enable(b f) fixed(b f) frame(b f) after(b f)",
         "fixed(b f) frame(b f) after(b f)"},
        {Phase::Start, Act::ActivateFirst,
         "created(b) enable(b) created(f) enable(f) start(f b) fixed(b f) frame(b f) after(b f)",
         "fixed(b f) frame(b f) after(b f)"},
        {Phase::Start, Act::CreateChild, "created(n) enable(n) start(n) fixed(b n f) frame(b n f) after(b n f)",
         "fixed(b n f) frame(b n f) after(b n f)"},
        {Phase::Start, Act::MoveFirst, "fixed(f b) frame(f b) after(f b)", "fixed(f b) frame(f b) after(f b)"},

        {Phase::FixedStep, Act::CreateObject, "fixed(b) created(n) enable(n) fixed(f) frame(b f) after(b f)",
         "start(n) fixed(b f n) frame(b f n) after(b f n)"},
        {Phase::FixedStep, Act::AddComponent,
         "fixed(b) created(b2) enable(b2) created(f2) enable(f2) fixed(f) frame(b f) after(b f)",
         "start(b2 f2) fixed(b b2 f f2) frame(b b2 f f2) after(b b2 f f2)"},
        {Phase::FixedStep, Act::EnableFirst, "enable(b f)", "start(b f) fixed(b f) frame(b f) after(b f)"},
        {Phase::FixedStep, Act::Reenable, "enable(b f) fixed(f) frame(b f) after(b f)",
         "fixed(b f) frame(b f) after(b f)"},
        {Phase::FixedStep, Act::Disable, "fixed(b) disable(b f)", ""},
        {Phase::FixedStep, Act::DestroyObject,
         "fixed(b f) frame(b f) after(b f) disable(b) destroy(b) disable(f) destroy(f)",
         ""},
        {Phase::FixedStep, Act::DestroyComponent,
         "fixed(b f) frame(b f) after(b f) disable(b) destroy(b) disable(f) destroy(f)",
         ""},
        {Phase::FixedStep, Act::Deactivate, "fixed(b) disable(b f)", ""},
        {Phase::FixedStep, Act::Reactivate, "enable(b f) fixed(f) frame(b f) after(b f)",
         "fixed(b f) frame(b f) after(b f)"},
        {Phase::FixedStep, Act::ActivateFirst, "created(b) enable(b) created(f) enable(f)",
         "start(b f) fixed(b f) frame(b f) after(b f)"},
        {Phase::FixedStep, Act::CreateChild, "fixed(b) created(n) enable(n) fixed(f) frame(b f) after(b f)",
         "start(n) fixed(b n f) frame(b n f) after(b n f)"},
        {Phase::FixedStep, Act::MoveFirst, "fixed(b f) frame(f b) after(f b)", "fixed(f b) frame(f b) after(f b)"},

        {Phase::FixedRoutine, Act::CreateObject, "fixed(b f) created(n) enable(n) frame(b f) after(b f)",
         "start(n) fixed(b f n) frame(b f n) after(b f n)"},
        {Phase::FixedRoutine, Act::AddComponent,
         "fixed(b f) created(b2) enable(b2) created(f2) enable(f2) frame(b f) after(b f)",
         "start(b2 f2) fixed(b b2 f f2) frame(b b2 f f2) after(b b2 f f2)"},
        {Phase::FixedRoutine, Act::EnableFirst, "enable(b f)", "start(b f) fixed(b f) frame(b f) after(b f)"},
        {Phase::FixedRoutine, Act::Reenable, "enable(b f) frame(b f) after(b f)", "fixed(b f) frame(b f) after(b f)"},
        {Phase::FixedRoutine, Act::Disable, "fixed(b f) disable(b f)", ""},
        {Phase::FixedRoutine, Act::DestroyObject,
         "fixed(b f) frame(b f) after(b f) disable(b) destroy(b) disable(f) destroy(f)",
         ""},
        {Phase::FixedRoutine, Act::DestroyComponent,
         "fixed(b f) frame(b f) after(b f) disable(b) destroy(b) disable(f) destroy(f)",
         ""},
        {Phase::FixedRoutine, Act::Deactivate, "fixed(b f) disable(b f)", ""},
        {Phase::FixedRoutine, Act::Reactivate, "enable(b f) frame(b f) after(b f)", "fixed(b f) frame(b f) after(b f)"},
        {Phase::FixedRoutine, Act::ActivateFirst, "created(b) enable(b) created(f) enable(f)",
         "start(b f) fixed(b f) frame(b f) after(b f)"},
        {Phase::FixedRoutine, Act::CreateChild, "fixed(b f) created(n) enable(n) frame(b f) after(b f)",
         "start(n) fixed(b n f) frame(b n f) after(b n f)"},
        {Phase::FixedRoutine, Act::MoveFirst, "fixed(b f) frame(f b) after(f b)", "fixed(f b) frame(f b) after(f b)"},

        {Phase::Frame, Act::CreateObject, "fixed(b f) frame(b) created(n) enable(n) frame(f) after(b f)",
         "start(n) fixed(b f n) frame(b f n) after(b f n)"},
        {Phase::Frame, Act::AddComponent,
         "fixed(b f) frame(b) created(b2) enable(b2) created(f2) enable(f2) frame(f) after(b f)",
         "start(b2 f2) fixed(b b2 f f2) frame(b b2 f f2) after(b b2 f f2)"},
        {Phase::Frame, Act::EnableFirst, "enable(b f)", "start(b f) fixed(b f) frame(b f) after(b f)"},
        {Phase::Frame, Act::Reenable, "enable(b f) frame(f) after(b f)", "fixed(b f) frame(b f) after(b f)"},
        {Phase::Frame, Act::Disable, "fixed(b f) frame(b) disable(b f)", ""},
        {Phase::Frame, Act::DestroyObject,
         "fixed(b f) frame(b f) after(b f) disable(b) destroy(b) disable(f) destroy(f)",
         ""},
        {Phase::Frame, Act::DestroyComponent,
         "fixed(b f) frame(b f) after(b f) disable(b) destroy(b) disable(f) destroy(f)",
         ""},
        {Phase::Frame, Act::Deactivate, "fixed(b f) frame(b) disable(b f)", ""},
        {Phase::Frame, Act::Reactivate, "enable(b f) frame(f) after(b f)", "fixed(b f) frame(b f) after(b f)"},
        {Phase::Frame, Act::ActivateFirst, "created(b) enable(b) created(f) enable(f)",
         "start(b f) fixed(b f) frame(b f) after(b f)"},
        {Phase::Frame, Act::CreateChild, "fixed(b f) frame(b) created(n) enable(n) frame(f) after(b f)",
         "start(n) fixed(b n f) frame(b n f) after(b n f)"},
        {Phase::Frame, Act::MoveFirst, "fixed(b f) frame(b f) after(f b)", "fixed(f b) frame(f b) after(f b)"},

        {Phase::Routine, Act::CreateObject, "fixed(b f) frame(b f) created(n) enable(n) after(b f)",
         "start(n) fixed(b f n) frame(b f n) after(b f n)"},
        {Phase::Routine, Act::AddComponent,
         "fixed(b f) frame(b f) created(b2) enable(b2) created(f2) enable(f2) after(b f)",
         "start(b2 f2) fixed(b b2 f f2) frame(b b2 f f2) after(b b2 f f2)"},
        {Phase::Routine, Act::EnableFirst, "enable(b f)", "start(b f) fixed(b f) frame(b f) after(b f)"},
        {Phase::Routine, Act::Reenable, "enable(b f) after(b f)", "fixed(b f) frame(b f) after(b f)"},
        {Phase::Routine, Act::Disable, "fixed(b f) frame(b f) disable(b f)", ""},
        {Phase::Routine, Act::DestroyObject,
         "fixed(b f) frame(b f) after(b f) disable(b) destroy(b) disable(f) destroy(f)",
         ""},
        {Phase::Routine, Act::DestroyComponent,
         "fixed(b f) frame(b f) after(b f) disable(b) destroy(b) disable(f) destroy(f)",
         ""},
        {Phase::Routine, Act::Deactivate, "fixed(b f) frame(b f) disable(b f)", ""},
        {Phase::Routine, Act::Reactivate, "enable(b f) after(b f)", "fixed(b f) frame(b f) after(b f)"},
        {Phase::Routine, Act::ActivateFirst, "created(b) enable(b) created(f) enable(f)",
         "start(b f) fixed(b f) frame(b f) after(b f)"},
        {Phase::Routine, Act::CreateChild, "fixed(b f) frame(b f) created(n) enable(n) after(b f)",
         "start(n) fixed(b n f) frame(b n f) after(b n f)"},
        {Phase::Routine, Act::MoveFirst, "fixed(b f) frame(b f) after(f b)", "fixed(f b) frame(f b) after(f b)"},

        {Phase::AfterFrame, Act::CreateObject, "fixed(b f) frame(b f) after(b) created(n) enable(n) after(f)",
         "start(n) fixed(b f n) frame(b f n) after(b f n)"},
        {Phase::AfterFrame, Act::AddComponent,
         "fixed(b f) frame(b f) after(b) created(b2) enable(b2) created(f2) enable(f2) after(f)",
         "start(b2 f2) fixed(b b2 f f2) frame(b b2 f f2) after(b b2 f f2)"},
        {Phase::AfterFrame, Act::EnableFirst, "enable(b f)", "start(b f) fixed(b f) frame(b f) after(b f)"},
        {Phase::AfterFrame, Act::Reenable, "enable(b f) after(f)", "fixed(b f) frame(b f) after(b f)"},
        {Phase::AfterFrame, Act::Disable, "fixed(b f) frame(b f) after(b) disable(b f)", ""},
        {Phase::AfterFrame, Act::DestroyObject,
         "fixed(b f) frame(b f) after(b f) disable(b) destroy(b) disable(f) destroy(f)",
         ""},
        {Phase::AfterFrame, Act::DestroyComponent,
         "fixed(b f) frame(b f) after(b f) disable(b) destroy(b) disable(f) destroy(f)",
         ""},
        {Phase::AfterFrame, Act::Deactivate, "fixed(b f) frame(b f) after(b) disable(b f)", ""},
        {Phase::AfterFrame, Act::Reactivate, "enable(b f) after(f)", "fixed(b f) frame(b f) after(b f)"},
        {Phase::AfterFrame, Act::ActivateFirst, "created(b) enable(b) created(f) enable(f)",
         "start(b f) fixed(b f) frame(b f) after(b f)"},
        {Phase::AfterFrame, Act::CreateChild, "fixed(b f) frame(b f) after(b) created(n) enable(n) after(f)",
         "start(n) fixed(b n f) frame(b n f) after(b n f)"},
        {Phase::AfterFrame, Act::MoveFirst, "fixed(b f) frame(b f) after(b f)", "fixed(f b) frame(f b) after(f b)"},

        {Phase::EndOfFrame, Act::CreateObject, "fixed(b f) frame(b f) after(b f) created(n) enable(n)",
         "start(n) fixed(b f n) frame(b f n) after(b f n)"},
        {Phase::EndOfFrame, Act::AddComponent,
         "fixed(b f) frame(b f) after(b f) created(b2) enable(b2) created(f2) enable(f2)",
         "start(b2 f2) fixed(b b2 f f2) frame(b b2 f f2) after(b b2 f f2)"},
        {Phase::EndOfFrame, Act::EnableFirst, "enable(b f)", "start(b f) fixed(b f) frame(b f) after(b f)"},
        {Phase::EndOfFrame, Act::Reenable, "enable(b f)", "fixed(b f) frame(b f) after(b f)"},
        {Phase::EndOfFrame, Act::Disable, "fixed(b f) frame(b f) after(b f) disable(b f)", ""},
        {Phase::EndOfFrame, Act::DestroyObject,
         "fixed(b f) frame(b f) after(b f) disable(b) destroy(b) disable(f) destroy(f)",
         ""},
        {Phase::EndOfFrame, Act::DestroyComponent,
         "fixed(b f) frame(b f) after(b f) disable(b) destroy(b) disable(f) destroy(f)",
         ""},
        {Phase::EndOfFrame, Act::Deactivate, "fixed(b f) frame(b f) after(b f) disable(b f)", ""},
        {Phase::EndOfFrame, Act::Reactivate, "enable(b f)", "fixed(b f) frame(b f) after(b f)"},
        {Phase::EndOfFrame, Act::ActivateFirst, "created(b) enable(b) created(f) enable(f)",
         "start(b f) fixed(b f) frame(b f) after(b f)"},
        {Phase::EndOfFrame, Act::CreateChild, "fixed(b f) frame(b f) after(b f) created(n) enable(n)",
         "start(n) fixed(b n f) frame(b n f) after(b n f)"},
        {Phase::EndOfFrame, Act::MoveFirst, "fixed(b f) frame(b f) after(b f)", "fixed(f b) frame(f b) after(f b)"},

        {Phase::Destroy, Act::CreateObject, "fixed(b f) frame(b f) after(b f) created(n) enable(n)",
         "start(n) fixed(b f n) frame(b f n) after(b f n)"},
        {Phase::Destroy, Act::AddComponent,
         "fixed(b f) frame(b f) after(b f) created(b2) enable(b2) created(f2) enable(f2)",
         "start(b2 f2) fixed(b b2 f f2) frame(b b2 f f2) after(b b2 f f2)"},
        {Phase::Destroy, Act::EnableFirst, "enable(b f)", "start(b f) fixed(b f) frame(b f) after(b f)"},
        {Phase::Destroy, Act::Reenable, "enable(b f)", "fixed(b f) frame(b f) after(b f)"},
        {Phase::Destroy, Act::Disable, "fixed(b f) frame(b f) after(b f) disable(b f)", ""},
        {Phase::Destroy, Act::DestroyObject,
         "fixed(b f) frame(b f) after(b f) disable(b) destroy(b) disable(f) destroy(f)",
         ""},
        {Phase::Destroy, Act::DestroyComponent,
         "fixed(b f) frame(b f) after(b f) disable(b) destroy(b) disable(f) destroy(f)",
         ""},
        {Phase::Destroy, Act::Deactivate, "fixed(b f) frame(b f) after(b f) disable(b f)", ""},
        {Phase::Destroy, Act::Reactivate, "enable(b f)", "fixed(b f) frame(b f) after(b f)"},
        {Phase::Destroy, Act::ActivateFirst, "created(b) enable(b) created(f) enable(f)",
         "start(b f) fixed(b f) frame(b f) after(b f)"},
        {Phase::Destroy, Act::CreateChild, "fixed(b f) frame(b f) after(b f) created(n) enable(n)",
         "start(n) fixed(b n f) frame(b n f) after(b n f)"},
        {Phase::Destroy, Act::MoveFirst, "fixed(b f) frame(b f) after(b f)", "fixed(f b) frame(f b) after(f b)"},
    };
    // Each row gets a world of its own from RunPhase, so no case depends on the ones before it.
    for (const Case& c : cases) {
        // All rows fail at the same source line, so the trace has to say which phase and act was
        // running.
        SCOPED_TRACE(std::string(PhaseName(c.phase)) + ", " + ActName(c.act));
        // Joined with the same bar RunPhase puts between its two frames.
        EXPECT_EQ(RunPhase(c.phase, c.act), std::string(c.frame2) + " | " + c.frame3);
    }
}

}  // namespace

namespace {

// Where the components below write their calls. Unlike the probes' log it is used without a null
// check, so it must point to a live vector whenever a world with these components is stepped.
std::vector<std::string>* g_calls = nullptr;

// The plain case: one per-frame hook, public and declared in the type itself.
class CountsFrames : public Component {
public:
    void OnFrame() override { g_calls->push_back(gameObject().name + ".frame"); }
};
// Takes its per-frame hooks from a base between it and Component.
class InheritsFrames : public CountsFrames {};
// Overrides the hooks where no one else can name them.
class HidesItsHooks : public Component {
    // Private here, yet still reached through Component, because a virtual call checks access on
    // the type it is made through. Code that looks for the hook by naming it on this class from
    // outside would be refused.
    void OnFixedStep() override { g_calls->push_back(gameObject().name + ".fixed"); }
    void OnFrame() override { g_calls->push_back(gameObject().name + ".frame"); }
    void OnAfterFrame() override { g_calls->push_back(gameObject().name + ".after"); }
};
// Throws in every frame it is called. The call is noted before the throw, so the log shows it
// although the hook never finishes.
class Throws : public Component {
public:
    void OnFrame() override {
        g_calls->push_back(gameObject().name + ".frame");
        throw std::runtime_error("broken");
    }
};

// Each pass calls only the components whose type has its hook, wherever the
// type declares it; a hook that throws is reported and the pass goes on.
TEST(FramePhases, EachPassCallsEveryComponentWithItsHookAndGoesOnPastOneThatThrows) {
    TestWorld::Options options;
    options.withGame = false;
    // The errors are part of this test, so they must be collected and not make it fail.
    options.failOnUncaughtError = false;
    // One fixed step of 0.02 s falls in each of the two frames, so "hides.fixed" appears once in
    // each.
    options.frameTime = 0.025;
    TestWorld world(options);
    std::vector<std::string> calls;
    g_calls = &calls;
    GameObject::Create("counts")->AddComponent<CountsFrames>();
    GameObject::Create("throws")->AddComponent<Throws>();
    GameObject::Create("inherits")->AddComponent<InheritsFrames>();
    GameObject::Create("hides")->AddComponent<HidesItsHooks>();
    world.Step(2);
    // Within a pass the order is that of creation. The first entry comes from the fixed step and
    // the last from the after-frame pass, and only the type with those hooks is called there.
    // "inherits" and "hides" stand behind "throws", so their entries show that the pass went on
    // after the exception.
    const std::vector<std::string> frame = {"hides.fixed", "counts.frame", "throws.frame", "inherits.frame",
                                            "hides.frame", "hides.after"};
    std::vector<std::string> twice = frame;
    // The second frame repeats the first in full, "throws.frame" included: a component that threw
    // is neither disabled nor skipped afterwards.
    twice.insert(twice.end(), frame.begin(), frame.end());
    EXPECT_EQ(calls, twice);
    // One report for each throw, so two frames give two. An assertion, because the next line reads
    // the first element.
    ASSERT_EQ(world.uncaughtErrors().size(), 2u);
    // The report names the hook and, in front of a slash, the object it ran on.
    EXPECT_NE(world.uncaughtErrors()[0].find("OnFrame of throws/"), std::string::npos) << world.uncaughtErrors()[0];
    // Cleared before `calls` goes out of scope, so no pointer to a dead vector stays behind for
    // later tests.
    g_calls = nullptr;
}

}  // namespace

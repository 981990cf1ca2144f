/*
 * Checks that faulty animator controllers are refused with an error that points at the exact spot,
 * and that a good one loads with its structure intact. The table test feeds JSON text straight to
 * the controller reader with a hand-made load context, while the other two go through the asset
 * database and fixture files. In both failing tests the error arrives as an AuthoredDataError,
 * whose file, path and message are compared. The fixture registers the test types first, since the
 * inline documents name hooks and components by type.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/LoadContext.h"
#include "tests/engine/anim/AnimTestTypes.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

class ControllerLoadTest : public ::testing::Test {
protected:
    void SetUp() override { anim_test::RegisterTestTypes(world.world()); }
    TestWorld world;
};

// A controller with one fault each; the error names the file and the JSON path.
TEST_F(ControllerLoadTest, FaultsNameTheFileAndTheJsonPath) {
    // Both fragments are valid by themselves, so the fault comes from what a case adds. Walk is a
    // state name and also a bool parameter, which the speedParameter case uses to get a parameter
    // that exists but has the wrong type.
    const std::string states = R"("states": [{"name": "Idle"}, {"name": "Walk"}])";
    const std::string params = R"("parameters": [{"name": "Walk", "type": "bool"}, {"name": "Speed", "type": "float"},
                                                 {"name": "Go", "type": "trigger"}])";
    // Wraps one transition as the sole list entry, which is why the expected paths of these cases
    // start with /transitions/0.
    auto withTransition = [&](const std::string& t) {
        return "{" + params + ", " + states + R"(, "transitions": [)" + t + "]}";
    };
    // Puts the given state in place of the shared two instead of adding to them, so its index is 0
    // and its paths start with /states/0.
    auto withState = [&](const std::string& s) { return "{" + params + R"(, "states": [)" + s + "]}"; };
    struct Case {
        std::string doc;
        // A JSON pointer to the offending value, compared exactly. For keys [[0, 1], [2, 0]] in a
        // clip of length 1, the time 2 is element 0 of key 1, so the path ends in /keys/1/0.
        std::string path;
        // A fragment that must occur somewhere in the error text, not the whole text.
        std::string message;
    };
    // The misspellings Idel, lenght and lable are the faults themselves; correcting one would
    // change the path or message its case expects.
    const std::vector<Case> cases = {
        {withTransition(R"({"from": "Idle", "to": "Walk", "conditions": [{"param": "Run", "value": true}]})"),
         "/transitions/0/conditions/0/param", "unknown parameter \"Run\""},
        {withTransition(R"({"from": "Idle", "to": "Jumping", "exitTime": 1})"), "/transitions/0/to",
         "unknown state \"Jumping\""},
        {withTransition(R"({"from": "Idel", "to": "Walk", "exitTime": 1})"), "/transitions/0/from",
         "unknown state \"Idel\""},
        {"{" + params + ", " + states + R"(, "defaultState": "Run"})", "/defaultState", "unknown state \"Run\""},
        {withTransition(R"({"from": "Idle", "to": "Walk", "conditions": [{"param": "Speed", "op": "==", "value": 1}]})"),
         "/transitions/0/conditions/0/op", "\">\" or \"<\""},
        {withTransition(R"({"from": "Idle", "to": "Walk", "conditions": [{"param": "Go", "value": true}]})"),
         "/transitions/0/conditions/0", "a trigger condition names only its parameter"},
        {withTransition(R"({"from": "Idle", "to": "Walk"})"), "/transitions/0", "conditions or an exit time"},
        {withTransition(R"({"from": "Idle", "to": "Walk", "exitTime": 1, "canTransitionToSelf": true})"),
         "/transitions/0/canTransitionToSelf", "any state"},
        {withState(R"({"name": "Idle", "lenght": 1})"), "/states/0/lenght", "unknown key"},
        {withState(R"({"name": "Idle", "hooks": [{"type": "AnimTestReceiver"}]})"), "/states/0/hooks/0/type",
         "not a state hook type"},
        {withState(R"({"name": "Idle", "hooks": [{"type": "RecordingHook", "lable": "x"}]})"),
         "/states/0/hooks/0/lable", "unknown field"},
        {withState(R"({"name": "Idle", "speedParameter": "Walk"})"), "/states/0/speedParameter", "not a float"},
        {withState(R"({"name": "Idle", "clip": {"length": 1, "curves": [
            {"component": "Nothing", "property": "alpha", "keys": [[0, 1]]}]}})"),
         "/states/0/clip/curves/0/component", "unknown component type"},
        {withState(R"({"name": "Idle", "clip": {"length": 1, "curves": [
            {"property": "localPosition.x", "keys": [[0, 1], [2, 0]]}]}})"),
         "/states/0/clip/curves/0/keys/1/0", "within the clip"},
        {withState(R"({"name": "Idle", "clip": {"length": 1, "curves": [
            {"component": "AnimTestReceiver", "property": "sprite", "keys": [[0, "@anim/once"]]}]}})"),
         "/states/0/clip/curves/0/keys", "not a TestSprite"},
        {withState(R"({"name": "Idle", "clip": {"length": 1, "events": [{"time": 0.5, "method": "Say", "int": 1,
            "string": "x"}]}})"),
         "/states/0/clip/events/0/string", "at most one argument"},
        {withState(R"({"name": "Idle", "clip": "@anim/missing"})"), "/states/0/clip", "no asset \"anim/missing\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        LoadContext ctx;
        ctx.file = "anim/test.controller.json";
        ctx.registry = &world->registry();
        ctx.assets = &world->assets();
        try {
            // The text must be well-formed JSON, because a syntax error makes parse throw the JSON
            // library's own exception, which the handler below does not catch.
            AnimatorController::Read(nlohmann::json::parse(c.doc), ctx);
            // Reached when nothing was thrown. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "loaded without an error";
        } catch (const AuthoredDataError& e) {
            EXPECT_EQ(e.path(), c.path) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("anim/"), std::string::npos) << e.what();
        }
    }
}

TEST_F(ControllerLoadTest, LoadingAFileNamesItInTheError) {
    try {
        world->assets().Load("anim/bad-condition");
        ADD_FAILURE() << "loaded without an error";
    } catch (const AuthoredDataError& e) {
        // The load asks for a name without an extension, yet the error has to give the full file
        // name.
        EXPECT_EQ(e.file(), "anim/bad-condition.controller.json");
        EXPECT_EQ(e.path(), "/transitions/0/conditions/0/param");
    }
    try {
        world->assets().Load("anim/broken");
        ADD_FAILURE() << "loaded without an error";
    } catch (const AuthoredDataError& e) {
        EXPECT_EQ(e.file(), "anim/broken.controller.json");
        // Text that does not parse has no JSON path to report, so the message is checked instead.
        EXPECT_NE(std::string(e.what()).find("not valid JSON"), std::string::npos);
    }
}

TEST_F(ControllerLoadTest, AWellFormedControllerKeepsItsAuthoredShape) {
    auto* c = dynamic_cast<AnimatorController*>(world->assets().Load("anim/transitions"));
    // Stops here on a null pointer, which the cast yields for an asset of another type; the lines
    // below dereference it.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->typeName(), "AnimatorController");
    // The default state is stored as an index into states, not as a name, so the lookup also shows
    // that the name was resolved on load.
    EXPECT_EQ(c->states[static_cast<std::size_t>(c->defaultState)].name, "Idle");
    ASSERT_EQ(c->anyStateTransitions.size(), 1u);
    // Transitions out of any state sit in a list of their own, so these four are the ones that
    // leave Idle itself.
    EXPECT_EQ(c->states[static_cast<std::size_t>(c->FindState("Idle"))].transitions.size(), 4u);
    EXPECT_EQ(c->parameters[2].defaultInt, 1);
}

}  // namespace

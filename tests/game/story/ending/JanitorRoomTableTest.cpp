// The janitor room's table: Diroz talks the hero to sleep and leaves; her
// letter's farewell; and the room as every load puts it back.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/core/BaseItem.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/CameraController.h"
#include "game/player/InteractionController.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayerController.h"
#include "game/story/ending/ZedidDirozJanitorRoomTableCutscene.h"
#include "tests/game/story/ending/EndingTestWorld.h"

using namespace ending_test;

namespace {

// Plays the table cutscene and the letter's farewell on the running scene by stepping time to just
// before and just after each expected moment, then compares the outcome with a freshly loaded
// room. The mansion key offers the talk, the talk leaves the letter, and the letter's pick-up
// event starts the farewell that opens the ways out. Flags in the game data carry that progress
// across loads, so tests can also enter midway by setting them first.
constexpr const char* kScene = "JanitorRoom-TheRoom";

game::BaseItem* Asset(EndingWorld& w, const std::string& path) {
    return w->assets().Load<game::BaseItem>("resources/" + path);
}
// Items are held by their name, so the names come from the assets themselves and stay right if an
// asset is renamed.
std::string KeyName(EndingWorld& w) { return Asset(w, "items/MansionKey")->itemName; }
std::string LetterName(EndingWorld& w) { return Asset(w, "documents/DirozLetter")->itemName; }

game::ZedidDirozJanitorRoomTableCutscene& Table(EndingWorld& w) {
    return w.On<game::ZedidDirozJanitorRoomTableCutscene>("Janitor Room Table");
}

// Continues the table talk up to the line at which the hero falls asleep.
bool ReadToTheSleepLine(EndingWorld& w) {
    // The index is tested before continuing, so the loop stops on the sleep line instead of
    // pressing past it. While the panel is hidden nothing is pressed and the time simply runs on,
    // up to the limit of 30.
    auto& talk = w.On<game::DialogueInteractionController>("Table Dialogue Panel");
    const int sleep = Table(w).zedidSleepLine;
    return w.RunUntil(
        [&] {
            if (talk.currentIndex == sleep) return true;
            if (talk.gameObject().activeInHierarchy()) talk.OnContinueDialogue();
            return false;
        },
        30);
}

bool ContinueShown(EndingWorld& w) {
    return w.On<game::DialogueInteractionController>("Table Dialogue Panel").button->gameObject().activeInHierarchy();
}

// The letter taken as the inventory takes it: held as a document, then announced.
void TakeTheLetter(EndingWorld& w) {
    game::BaseItem* letter = Asset(w, "documents/DirozLetter");
    // The item is in the game data and its object hidden before the event goes out, so whoever
    // listens finds the letter already held.
    w.data->AddItem(letter->itemName);
    w.Object("Diroz Letter").SetActive(false);
    game::GameEventManager::OnPickupItemSucceeded(letter);
}

}  // namespace

TEST(JanitorRoomTable, TheTableTalkIsOfferedWhenTheMansionKeyIsHeldAlsoOnceTaken) {
    EndingWorld w(kScene, {.flags = {kGotUpFlag}});
    w.Step(2);
    EXPECT_FALSE(w.Shown("Table Talk"));
    w.data->AddItem(KeyName(w));
    // The key is added while the scene runs, so a frame has to pass before the offer can appear.
    w.Step();
    EXPECT_TRUE(w.Shown("Table Talk"));
    auto& talk = w.On<game::InteractionController>("Table Talk");
    EXPECT_EQ(talk.postAction.get(), &Table(w));

    EndingWorld held(kScene, {.flags = {kGotUpFlag}});
    EXPECT_FALSE(held.Shown("Table Talk"));
    held.data->AddItem(KeyName(held));
    // The key is already held when the scene loads, and no step follows: the offer must be there
    // at once, not a frame later.
    held.LoadScene(kScene);
    EXPECT_TRUE(held.Shown("Table Talk")) << "shown from the creation on";
}

TEST(JanitorRoomTable, SeatedTheHeroFallsAsleepAtHisLineDirozLeavesHerLetterAndTheRainSetsIn) {
    EndingWorld w(kScene, {.flags = {kGotUpFlag, kDirozFollowsFlag}});
    w.data->AddItem(KeyName(w));
    w.Step(2);
    auto& hero = w.On<game::PlayerController>("Zedid");
    auto& diroz = w.On<game::NPCFollowController>("Diroz");
    // Taken before the cutscene moves him; both the stored default position and his return at the
    // end are measured against it.
    const engine::Vector3 stood = hero.transform().position();
    Table(w).DoAction();
    EXPECT_FALSE(hero.enabled());
    EXPECT_FALSE(diroz.enabled());
    EXPECT_EQ(Table(w).zedidDefaultPos, stood);

    // Just past the two seconds after which both are expected in their seats.
    w.StepSeconds(2.05);
    const engine::Transform& seat = w.Object("Zedid Seat").transform();
    EXPECT_EQ(hero.transform().position(), seat.position());
    EXPECT_EQ(hero.transform().localScale(), seat.localScale());
    EXPECT_EQ(diroz.transform().localScale(), w.Object("Diroz Seat").transform().localScale());
    EXPECT_EQ(w.State("Zedid"), "Zedid_sit_idle");
    EXPECT_EQ(w.State("Diroz"), "Diroz_Sit_Idle");
    EXPECT_FALSE(w.Shown("Main Camera"));
    EXPECT_TRUE(w.Shown("Table Cutscene Camera"));

    // 7 s seated, a 3 s zoom out and 1 s more, then the talk.
    w.StepSeconds(10.8);
    EXPECT_FALSE(w.Shown("Table Dialogue Panel"));
    ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Table Dialogue Panel"); }, 0.4));
    EXPECT_FLOAT_EQ(w.On<engine::Camera>("Table Cutscene Camera").orthographicSize, Table(w).orthographicSizeZoomOut);

    // Stopping on this line matters, since the pose and the hidden button that follow belong to
    // it.
    ASSERT_TRUE(ReadToTheSleepLine(w));
    w.Step();
    EXPECT_EQ(w.State("Zedid"), "Zedid_sit_Sleeping");
    EXPECT_FALSE(ContinueShown(w));
    // The continue button stays away for about 5 s: still hidden at 4.9 s, back at 5.1 s. Reading
    // the panel through before that would find nothing to press.
    w.StepSeconds(4.9);
    EXPECT_FALSE(ContinueShown(w));
    w.StepSeconds(0.2);
    EXPECT_TRUE(ContinueShown(w));
    ASSERT_TRUE(w.ReadThrough("Table Dialogue Panel"));

    // From the end of the talk the steps add up: Diroz is gone by 1.1 s, the lightning sounds at
    // 9.1 s, the rain falls at 10.1 s, he wakes by 12.1 s and his own dialogue is up at 17.1 s.
    w.StepSeconds(1.1);
    EXPECT_FALSE(w.Shown("Diroz"));
    EXPECT_TRUE(w.Shown("Diroz Letter"));
    EXPECT_FALSE(w.Shown("Ammunition")) << "no pistol, no ammunition";
    EXPECT_FALSE(w.Shown("Way To The Yard"));
    EXPECT_FALSE(w.Shown("Stairs Down"));
    EXPECT_FALSE(w.Shown("Rain Particles"));
    w.StepSeconds(8);
    EXPECT_TRUE(w.On<engine::AudioSource>("Lightning").isPlaying());
    w.StepSeconds(1);
    EXPECT_TRUE(w.Shown("Rain Particles"));
    EXPECT_TRUE(w.Shown("Rain SFX"));
    w.StepSeconds(2);
    EXPECT_EQ(w.State("Zedid"), "Zedid_sit_Wakeup");
    w.StepSeconds(5);
    ASSERT_TRUE(w.Shown("Table Wake Up Dialogue Panel"));
    ASSERT_TRUE(w.ReadThrough("Table Wake Up Dialogue Panel"));

    // A fade, and he stands where he stood, at his own height.
    w.StepSeconds(1.1);
    EXPECT_EQ(hero.transform().position().y, stood.y);
    EXPECT_TRUE(hero.enabled());
    // He can already be enabled while the cutscene is still closing: the flag comes later,
    // together with the camera and the end of the modal state.
    EXPECT_FALSE(w.Flag(kTableFlag));
    w.StepSeconds(1.5);
    EXPECT_TRUE(w.Shown("Main Camera"));
    EXPECT_FALSE(w.Shown("Table Cutscene Camera"));
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.Flag(kTableFlag));
    // This flag was set when the world was made, so the cutscene itself must have cleared it.
    EXPECT_FALSE(w.Flag(kDirozFollowsFlag));
    // The save is read as well as the flags in memory, since a change that was not written would
    // be lost on the next start.
    const game::GameDataBinary save = w.Saved();
    EXPECT_TRUE(save.steps[kTableFlag]);
    EXPECT_FALSE(save.steps[kDirozFollowsFlag]);

    // The talk is offered again with the key, but has nothing more to start.
    w.Step();
    EXPECT_TRUE(w.Shown("Table Talk"));
    // A repeat would have taken the hero's control and the main camera by the end of these two
    // seconds, as the first run did.
    Table(w).DoAction();
    w.StepSeconds(2);
    EXPECT_TRUE(w.Shown("Main Camera"));
    EXPECT_TRUE(hero.enabled());
}

TEST(JanitorRoomTable, AReloadBeforeTheLetterIsTakenPutsTheRoomBackAsDirozLeftIt) {
    struct Case {
        bool letterHeld;
        bool pistol;
        bool ammoTaken;
        bool letterShown;
        bool ammoShown;
    };
    // The letter shows exactly when it is not held, and the ammunition exactly when the pistol is
    // there and the ammunition not yet taken. The first row therefore hides the ammunition for
    // want of a pistol, the third because it was taken already.
    const Case cases[] = {
        {false, false, false, true, false},
        {true, true, false, false, true},
        {false, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "held " << c.letterHeld << ", pistol " << c.pistol << ", ammo taken "
                                        << c.ammoTaken);
        EndingWorld w(kScene, {.flags = {kGotUpFlag}});
        // The flags are changed in memory and the scene loaded again, so the room is put back from
        // the game data and not from a cutscene played here.
        w.data->steps[kTableFlag] = true;
        w.data->steps[kPistolFlag] = c.pistol;
        w.data->steps[kAmmoFlag] = c.ammoTaken;
        if (c.letterHeld) w.data->AddItem(LetterName(w));
        w.LoadScene(kScene);
        w.Step(2);
        EXPECT_TRUE(w.Shown("Rain Particles"));
        EXPECT_TRUE(w.Shown("Rain SFX"));
        EXPECT_EQ(w.Shown("Diroz Letter"), c.letterShown);
        EXPECT_EQ(w.Shown("Ammunition"), c.ammoShown);
        EXPECT_FALSE(w.Shown("Way To The Yard"));
        EXPECT_FALSE(w.Shown("Stairs Down"));
        EXPECT_FALSE(w.Shown("Diroz"));
        // The table's object must outlast this load, as the letter's farewell is still to come;
        // the next test sees it go once that has played.
        EXPECT_TRUE(w.Shown("Janitor Room Table"));
    }
}

TEST(JanitorRoomTable, TheLetterPlaysDirozsFarewellThenOpensTheWaysOutAndTheReloadLooksTheSame) {
    EndingWorld w(kScene, {.flags = {kGotUpFlag, kTableFlag, kDirozFollowsFlag}});
    w.Step(2);
    auto& hero = w.On<game::PlayerController>("Zedid");
    auto& follow = w.On<game::CameraController>("Main Camera");

    // Anything else picked up is no letter.
    game::GameEventManager::OnPickupItemSucceeded(Asset(w, "items/MansionKey"));
    // Four seconds are well beyond the 2.5 s the letter needs, so a farewell started by the key
    // would show by now.
    w.StepSeconds(4);
    EXPECT_FALSE(w.data->isOnCanvas);

    TakeTheLetter(w);
    // The three waits make 1 + 1 + 0.5 = 2.5 s: nothing yet at 2.4 s, begun at 2.6 s.
    w.StepSeconds(2.4);
    EXPECT_FALSE(w.data->isOnCanvas) << "a second's delay, a second, then half a second";
    w.StepSeconds(0.2);
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_FALSE(hero.enabled());
    w.StepSeconds(3.1);
    EXPECT_EQ(hero.transform().position(), w.Object("Zedid After The Letter").transform().position());
    w.StepSeconds(1.5);
    ASSERT_TRUE(w.Shown("Farewell Dialogue Panel"));
    EXPECT_FALSE(follow.enabled());

    auto& farewell = w.On<game::DialogueInteractionController>("Farewell Dialogue Panel");
    // Nothing here presses continue, so reaching index 5 proves that the lines advance on their
    // own.
    ASSERT_TRUE(w.RunUntil([&] { return farewell.currentIndex == 5; }, 40)) << "the dialogue plays by itself";
    // One more frame lets the camera take up the height that belongs to this line before it is
    // read.
    w.Step();
    EXPECT_TRUE(farewell.useCameraYPosition);
    EXPECT_FLOAT_EQ(engine::Camera::Main()->transform().position().y, -1.6f);
    // The table's object going away marks the end of the farewell, so the flags and the ways out
    // are checked only after it.
    ASSERT_TRUE(w.RunUntil([&] { return !w.Shown("Janitor Room Table"); }, 40));
    EXPECT_TRUE(w.Flag(kTableFlag));
    EXPECT_TRUE(w.Flag(kLetterFlag));
    EXPECT_FALSE(w.Flag(kDirozFollowsFlag));
    EXPECT_TRUE(w.Shown("Way To The Yard"));
    EXPECT_TRUE(w.Shown("Stairs Down"));
    EXPECT_TRUE(follow.enabled());
    EXPECT_FALSE(w.data->isOnCanvas);
    const game::GameDataBinary save = w.Saved();
    EXPECT_TRUE(save.steps[kLetterFlag]);
    EXPECT_FALSE(save.steps[kDirozFollowsFlag]);

    const char* look[] = {"Way To The Yard", "Stairs Down", "Diroz Letter", "Ammunition", "Rain Particles",
                          "Janitor Room Table", "Table Talk", "Diroz"};
    std::vector<bool> live;
    // The look is recorded before the load and compared by name after it, because the load
    // replaces the objects. A difference means that the live ending and the restored room disagree
    // about that object.
    for (const char* name : look) live.push_back(w.Shown(name));
    w.LoadScene(kScene);
    w.Step(2);
    for (std::size_t i = 0; i < std::size(look); ++i) EXPECT_EQ(w.Shown(look[i]), live[i]) << look[i];
}

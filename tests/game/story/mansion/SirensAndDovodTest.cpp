// After the nightmare: the hand print, the sirens and their sound, Dovod's
// walk and his talk in the father's room.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/player/CameraController.h"
#include "game/story/mansion/DovodZedidDialogueFathersRoom.h"
#include "game/story/mansion/HandPrintDoorSirens.h"
#include "game/story/mansion/SirenAudioDontDestroy.h"
#include "tests/game/story/mansion/MansionTestWorld.h"

using namespace engine;
using namespace mansion_test;

namespace {

// Loads mansion scenes with chosen step flags, drives them by taps, direct calls and simulated
// time, and checks what the player would see. Each test builds its own MansionWorld, and the flag
// list given to it decides at which moment of the story the scene starts. The yard tests go from
// the hand print press through Dovod's walk to his talk. The sound tests follow the siren's
// AudioSource across scene loads, and the room tests play his talk to its end, then load the room
// with the flags it leaves behind.
constexpr float kDovodStart = -14;
// The walk from start to stop is 7 units long, which is the 7 in the expected times further down.
constexpr float kDovodStop = -7;

float X(MansionWorld& w, const char* name) { return w.Object(name).transform().position().x; }

TEST(HandPrintAfterNightmare, TheTalkThenTheDragPanelThenSirensAndDovodWalkingUpForHisTalk) {
    MansionWorld w("Mansion Yard", {kArrivalFlag, kNightmareFlag});
    w.Step(2);
    auto& talk = w.On<game::DialogueInteractionController>("Hand Print Door Dialogue Panel");
    ASSERT_TRUE(talk.gameObject().activeInHierarchy());
    ASSERT_TRUE(w.ReadThrough(talk));
    ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Hand Print Drag Panel"); }, 3));
    EXPECT_TRUE(w.data->isOnCanvas);

    w.Tap("Hand Print Press");
    EXPECT_FALSE(w.Flag(kNightmareFlag));
    EXPECT_TRUE(w.Flag(kSirensFlag));
    // At 0.55 s the first of the two half-second waits after the press is over and the second is
    // not. Dovod has not begun to walk, so the camera is expected at his start, -14.
    w.StepSeconds(0.55);
    EXPECT_FALSE(w.Shown("Hand Print Drag Panel"));
    EXPECT_TRUE(w.Shown("Dovod"));
    EXPECT_TRUE(w.On<Animator>("Siren Left").enabled());
    EXPECT_TRUE(w.Shown("Siren Sound"));
    EXPECT_TRUE(w.Shown("Siren Light"));
    EXPECT_FLOAT_EQ(Camera::Main()->transform().position().x, kDovodStart);

    ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Dovod Yard Dialogue Panel"); }, 30));
    // He may pass the stop by less than one frame of travel: at 0.35 units a second a frame of
    // 1/60 s moves him about 0.006, inside the 0.01 allowed.
    EXPECT_GE(X(w, "Dovod"), kDovodStop);
    EXPECT_LT(X(w, "Dovod"), kDovodStop + 0.01f);
    ASSERT_TRUE(w.ReadThrough(w.On<game::DialogueInteractionController>("Dovod Yard Dialogue Panel")));
    // A fade, a second, he sits, the save, a second more.
    w.StepSeconds(2.1);
    EXPECT_TRUE(w.On<Animator>("Dovod").GetBool("Sit"));
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_FALSE(w.On<game::CameraController>("Main Camera").Disable);
}

// Dovod's walk, from the press, ends at the same time whatever the frames.
TEST(HandPrintAfterNightmare, DovodWalksAtHisPaceAtAnyFrameRateAndOnlyRightward) {
    struct Case {
        double frame;
        bool hitch;
        float stop;
        double talks;  // seconds after the press: 0.5 s twice, the walk, 1 s
    };
    // With the stop 7 units to the right the talk is due 1 + 20 + 1 = 22 s after the press. The
    // last case puts the stop at -17, left of the start, so there is no way to walk and only the
    // waits remain, 2 s.
    const Case cases[] = {
        {1.0 / 20, false, kDovodStop, 1 + 7 / 0.35 + 1},
        {1.0 / 60, false, kDovodStop, 1 + 7 / 0.35 + 1},
        {1.0 / 144, false, kDovodStop, 1 + 7 / 0.35 + 1},
        {1.0 / 60, true, kDovodStop, 1 + 7 / 0.35 + 1},
        {1.0 / 60, false, kDovodStart - 3, 1 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << (c.hitch ? " with a hitch" : "") << ", stop "
                                        << c.stop);
        MansionWorld w("Mansion Yard", {kArrivalFlag}, c.frame);
        w.Step(2);
        w.Object("Dovod Stop").transform().SetPosition({c.stop, 0, 0});
        auto& sirens = w.On<game::HandPrintDoorSirens>("Sirens");
        const double pressed = Time::timeAsDouble();
        // Calling the script directly skips the hand print dialogue, so the nightmare flag is not
        // needed and the press falls at a known time.
        sirens.FinishHandPrintAndPlaySirens(&w.Object("Hand Print Drag Panel"));
        if (c.hitch) {
            // The walk begins after one second, so the 100 ms frame three seconds in falls within
            // it. Movement counted in frames instead of elapsed time would arrive late here.
            w.StepSeconds(3);
            w->Step(0.1);
        }
        ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Dovod Yard Dialogue Panel"); }, 40));
        const double t = Time::timeAsDouble() - pressed;
        // Waits and walk end on whole frames, hence a tolerance that grows with the frame: 0.12 s
        // at 20 fps, about 0.034 s at 144 fps.
        EXPECT_NEAR(t, c.talks, 2 * c.frame + 0.02);
        // For the stop at -17 the maximum gives -14: he must not have been moved back to it.
        EXPECT_NEAR(X(w, "Dovod"), std::max(c.stop, kDovodStart), 0.02);
    }
}

TEST(HandPrintAfterNightmare, AReloadWithTheSirensOnShowsThemAndDovodWhereHeStopped) {
    MansionWorld w("Mansion Yard", {kArrivalFlag, kSirensFlag});
    // Two frames are far too short for the 20 s walk, so finding him at -7 means that he was
    // placed there by the load.
    w.Step(2);
    EXPECT_TRUE(w.Shown("Dovod"));
    EXPECT_FLOAT_EQ(X(w, "Dovod"), kDovodStop);
    EXPECT_TRUE(w.On<Animator>("Siren Right").enabled());
    EXPECT_TRUE(w.Shown("Siren Sound"));
    EXPECT_FALSE(w.data->isOnCanvas);
}

int SirenSounds() { return static_cast<int>(FindAll<game::SirenAudioDontDestroy>().size()); }

TEST(SirenSound, SoundsThroughOtherScenesOnceAndFadesOnlyInItsOwnEndScene) {
    MansionWorld w("Mansion Yard", {kArrivalFlag, kSirensFlag});
    w.Step(2);
    ASSERT_EQ(SirenSounds(), 1);
    // This pointer is read again after scene loads, so it is good only while the object survives
    // them. The count is asserted before each later read of the volume.
    auto* sound = FindFirst<game::SirenAudioDontDestroy>()->gameObject().GetComponent<AudioSource>();
    const float loud = sound->volume;
    w.LoadScene("Father's Room");
    w.StepSeconds(2);
    ASSERT_EQ(SirenSounds(), 1);
    EXPECT_FLOAT_EQ(sound->volume, loud);
    // The yard is where the sound came from; loading it a second time must not leave two of them
    // playing.
    w.LoadScene("Mansion Yard");
    w.StepSeconds(1);
    EXPECT_EQ(SirenSounds(), 1);
    w.LoadScene("1-Sample Floor");
    w.StepSeconds(2);
    ASSERT_EQ(SirenSounds(), 1);
    EXPECT_NEAR(sound->volume, loud - 0.2f, 0.01f);
    // Losing 0.2 in 2 s is a fade of 0.1 a second, so the whole fade lasts loud / 0.1 s. Two
    // seconds of it are gone, and 0.2 s is margin: a volume of 0.5 would need 5 - 2 + 0.2 = 3.2 s
    // more.
    w.StepSeconds(loud / 0.1 - 2 + 0.2);
    EXPECT_EQ(SirenSounds(), 0);
}

TEST(SirenSound, EndsAtOnceOnTheMainMenu) {
    MansionWorld w("Mansion Yard", {kArrivalFlag, kSirensFlag});
    w.Step(2);
    ASSERT_EQ(SirenSounds(), 1);
    w.LoadScene("Main Menu");
    // At 0.1 a second a fade could hardly begin in two frames, so a count of 0 means removal
    // without one.
    w.Step(2);
    EXPECT_EQ(SirenSounds(), 0);
}

// Dovod is turned round by a negative x scale, so the sign tells which way he faces.
bool Mirrored(MansionWorld& w) { return w.Object("Dovod").transform().localScale().x < 0; }

TEST(FathersRoom, AFirstTapStandsDovodUpTheNextStartsTheTalkWhoseEndSeesHimOut) {
    MansionWorld w("Father's Room", {kArrivalFlag, kSirensFlag});
    w.Step(2);
    auto& talk = w.On<game::DovodZedidDialogueFathersRoom>("Dovod Talk");
    auto& body = w.On<Animator>("Dovod");
    ASSERT_TRUE(body.GetBool("Sit"));
    // DoAction depends on his pose: while Sit is true it only clears it, opening no panel and
    // leaving the modal state off. The next call starts the talk.
    talk.DoAction();
    EXPECT_FALSE(body.GetBool("Sit"));
    EXPECT_FALSE(w.Shown("Dovod Dialogue Panel"));
    EXPECT_FALSE(w.data->isOnCanvas);
    talk.DoAction();
    EXPECT_TRUE(w.data->isOnCanvas);
    ASSERT_TRUE(w.ReadThrough(w.On<game::DialogueInteractionController>("Dovod Dialogue Panel")));
    // This flag is already set while he is still on his way out. A load at that point finds him in
    // the room and mirrored, as the next test checks.
    EXPECT_TRUE(w.Flag(kDovodTalkFlag));
    EXPECT_TRUE(Mirrored(w));
    ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Dovod Gone Dialogue Panel"); }, 6));
    EXPECT_NEAR(X(w, "Dovod"), 9, 0.01);
    ASSERT_TRUE(w.ReadThrough(w.On<game::DialogueInteractionController>("Dovod Gone Dialogue Panel")));
    EXPECT_TRUE(w.Flag(kNoDovodFlag));
    EXPECT_FALSE(w.Shown("Dovod"));
    EXPECT_FALSE(w.Shown("Movement Block"));
    EXPECT_TRUE(w.Shown("Empty Chair"));
}

TEST(FathersRoom, RestoresTheLookAfterTheTalkAndAfterHeLeft) {
    {
        // The enclosing braces destroy this world before the second one is built, so the two never
        // exist side by side.
        MansionWorld w("Father's Room", {kDovodTalkFlag});
        w.Step(2);
        EXPECT_TRUE(w.Shown("Dovod"));
        EXPECT_TRUE(Mirrored(w));
    }
    MansionWorld w("Father's Room", {kDovodTalkFlag, kNoDovodFlag});
    w.Step(2);
    EXPECT_FALSE(w.Shown("Dovod"));
    EXPECT_TRUE(w.Shown("Empty Chair"));
    // With both flags set the later moment decides the look, and the mirroring that the talk flag
    // gives alone must not appear.
    EXPECT_FALSE(Mirrored(w));
}

}  // namespace

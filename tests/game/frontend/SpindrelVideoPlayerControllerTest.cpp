// The logo screen's timeline: the video to its end, the notice for 7 s, a
// fade-out, and the router 1 s later.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Lookup.h"
#include "engine/platform/VideoPlayer.h"
#include "game/frontend/SpindrelVideoPlayerController.h"
#include "tests/game/frontend/FrontendTestWorld.h"

using namespace engine;
using frontend_test::FrontendWorld;

namespace {

// Steps the logo scene through simulated time and reads each stage from which objects are shown
// and which scenes were loaded. The first two tests use the authored scene and check just before
// and just after an expected change, which pins it to a window of a few tenths of a second. The
// last one builds the objects by hand, so that the controller comes ahead of its video player.
// Shown relies on Find passing over hidden objects: it tells visibility, not existence.
bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }

TEST(LogoScreen, PlaysTheVideoThenTheNoticeThenFadesIntoTheRouter) {
    FrontendWorld w;
    w.LoadScene("SpindrelLogo");
    auto* logo = FindFirst<game::SpindrelVideoPlayerController>();
    ASSERT_NE(logo, nullptr);
    // The clip's own length sets the timeline; the first step of video - 0.2 needs it to be longer
    // than that.
    const double video = logo->videoPlayer->clip->length;
    ASSERT_GT(video, 0.5);

    w.StepSeconds(video - 0.2);
    EXPECT_TRUE(Shown("Logo Video"));
    EXPECT_FALSE(Shown("Zevavodar"));
    w.StepSeconds(0.3);
    EXPECT_FALSE(Shown("Logo Video"));
    EXPECT_FALSE(logo->videoPlayer->enabled());
    EXPECT_TRUE(Shown("Zevavodar"));

    Animator* fader = GameObject::Find("Fade-In-Out-InScene")->GetComponent<Animator>();
    // Now about 6.9 s after the video's end; the next step crosses 7 s.
    w.StepSeconds(6.8);
    EXPECT_FALSE(fader->GetBool("out"));
    w.StepSeconds(0.3);
    EXPECT_TRUE(fader->GetBool("out"));
    w.StepSeconds(0.8);
    EXPECT_EQ(w.loads(), (std::vector<std::string>{"SpindrelLogo"}));
    w.StepSeconds(0.3);
    // At least two, since the router may load a further scene in the same steps.
    ASSERT_GE(w.loads().size(), 2u);
    EXPECT_EQ(w.loads()[1], "InBetween");
}

TEST(LogoScreen, AVideoThatNeverPlaysShowsTheNoticeAtOnceAndTheRouterEightSecondsLater) {
    FrontendWorld w;
    w.LoadScene("SpindrelLogo");
    FindFirst<VideoPlayer>()->Stop();
    w.Step();
    EXPECT_TRUE(Shown("Zevavodar"));
    // 7.8 s is still short of 7 s of notice plus 1 s of fade; 0.3 s more passes it.
    w.StepSeconds(7.8);
    EXPECT_EQ(w.loads().size(), 1u);
    w.StepSeconds(0.3);
    ASSERT_GE(w.loads().size(), 2u);
    EXPECT_EQ(w.loads()[1], "InBetween");
}

// The controller may be created, and enabled, before the video player of
// the same load has been enabled and started playing; the video is not
// over before it began.
TEST(LogoScreen, AControllerCreatedBeforeItsVideoPlayerWaitsForTheVideo) {
    FrontendWorld w;
    Scene& scene = w->activeScene();
    GameObject* root = w->CreateUnactivated("Logo Root", &scene);
    GameObject* controllerObject = w->CreateUnactivated("Logo Controller", &scene);
    GameObject* videoObject = w->CreateUnactivated("Logo Video", &scene);
    GameObject* notice = w->CreateUnactivated("Zevavodar", &scene);
    for (GameObject* o : {controllerObject, videoObject, notice}) o->transform().SetParent(&root->transform(), false);
    // Hidden beforehand, so that a later activeSelf of true shows the notice was raised during the
    // run.
    notice->SetActive(false);
    auto* logo = controllerObject->AddComponent<game::SpindrelVideoPlayerController>();
    auto* player = videoObject->AddComponent<VideoPlayer>();
    player->clip = w->assets().Load<VideoClip>("frontend/logo-video");
    logo->videoPlayer = player;
    logo->videoPlayerTexture = videoObject;
    logo->Zevavodar = notice;
    logo->nextSceneName = "InBetween";
    Lifecycle::Activate(*root);

    w.StepSeconds(1);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FALSE(notice->activeSelf());
    w.StepSeconds(player->clip->length);
    EXPECT_TRUE(notice->activeSelf());
}

}  // namespace

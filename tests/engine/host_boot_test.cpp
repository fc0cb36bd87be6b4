/*
 * Boots hosts with Host and TestHost and checks what must hold across their lives and frames:
 * preferences outlast a host, static resets run at boot, and waiting tasks resume or cancel as
 * frames are stepped. Frames advance only when a test steps them, so the frame numbers are exact.
 */
#include <gtest/gtest.h>

#include "engine/host.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"
#include "engine/test_host.h"
#include "engine/time.h"

namespace engine {
namespace {

TEST(HostBootTest, PreferencesSurviveARestartWithTheSameDataFolder) {
    TestHost scratch;  // only for its temporary folder
    const auto folder = scratch.dataFolder() / "game";
    {
        // The first host is gone before the second boots on the same folder, so the two never
        // overlap.
        HostOptions options;
        options.dataFolder = folder;
        Host host(std::move(options));
        PlayerPrefs::SetInt("runs", 3);
        host.Quit();
    }
    HostOptions options;
    options.dataFolder = folder;
    Host host(std::move(options));
    EXPECT_EQ(PlayerPrefs::GetInt("runs"), 3);
    EXPECT_EQ(PersistentFiles::Root(), folder);
}

int resets = 0;
const StaticResetRegistration countBoots{"HostBootTest.countBoots", [] { ++resets; }};

TEST(HostBootTest, EveryBootRunsTheStaticResets) {
    // Hosts of earlier tests raise the count too, so only the difference matters.
    const int before = resets;
    { TestHost first; }
    TestHost second;
    EXPECT_EQ(resets, before + 2);
}

Task<> WaitTwoFrames(int64_t* resumedAt) {
    co_await NextFrame();
    co_await NextFrame();
    *resumedAt = Time::frameCount();
}

TEST(HostBootTest, TasksResumeInTheTaskPhaseOfLaterFrames) {
    TestHost test;
    int64_t resumedAt = 0;
    WaitTwoFrames(&resumedAt).Forget();
    EXPECT_TRUE(test.StepUntil([&] { return resumedAt != 0; }, 10));
    // Called at frame 0, the two waits end in frames 1 and 2.
    EXPECT_EQ(resumedAt, 2);
}

class Waiter : public Behaviour {
public:
    explicit Waiter(bool* canceled) : canceled_(canceled) {}
    void Start() override { Run(GetCancellationTokenOnDestroy(), canceled_).Forget(); }

private:
    // Static, with its arguments copied into the coroutine: nothing here touches the behaviour,
    // which may be destroyed during the wait.
    static Task<> Run(CancellationToken token, bool* canceled) {
        *canceled = !co_await Delay(100.0, token).SuppressCancellation();
    }
    bool* canceled_;
};

TEST(HostBootTest, DestroyingABehaviourCancelsItsWaits) {
    TestHost test;
    bool canceled = false;
    auto* object = GameObject::Create("waiter");
    object->AddComponent<Waiter>(&canceled);
    test.Step(2);
    // Shows that the later true comes from the destroy.
    EXPECT_FALSE(canceled);
    Destroy(object);
    test.Step(2);
    EXPECT_TRUE(canceled);
}

}  // namespace
}  // namespace engine

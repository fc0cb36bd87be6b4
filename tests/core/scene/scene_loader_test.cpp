/*
 * Drives SceneLoader one engine frame at a time and checks what it reports against the scenes that
 * are really loaded. A test builds a SceneLoadConfig, often through Recorded, starts the load and
 * steps the host until the returned task completes, then compares the callback log with
 * SceneManager. SceneLoader is used through static calls and its state outlives a test, so the
 * fixture resets it on both sides. Callbacks capture the fixture, so a load has to finish before
 * its test ends.
 */
#include "core/scene/scene_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/scene/game_scenes.h"
#include "engine/host.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/tasks/unhandled_task_errors.h"

namespace game {
namespace {

class SceneLoaderTest : public ::testing::Test {
protected:
    // Gives each load a previous scene to leave, and spreads a scene load over two frames so that
    // a test can look at it halfway.
    static engine::HostOptions StartInLoadingScene() {
        engine::HostOptions options;
        options.firstSceneName = "S_Loading";
        options.sceneLoadFrames = 2;
        return options;
    }

    SceneLoaderTest() : host(StartInLoadingScene()) {
        RegisterGameScenes();
        SceneLoader::ResetState();
        // Starts from an empty error list, so the destructor's check covers just the errors this
        // test left behind.
        engine::UnhandledTaskErrors::Clear();
    }

    ~SceneLoaderTest() override {
        EXPECT_TRUE(engine::UnhandledTaskErrors::IsEmpty());
        SceneLoader::ResetState();
    }

    // Steps at most maxFrames frames, half a second by default. A failed ASSERT returns from this
    // helper alone; the calling test goes on.
    void StepUntilDone(const engine::Task<>& load, int maxFrames = 30) {
        for (int i = 0; i < maxFrames && !load.IsCompleted(); ++i) host.Step(1.0f / 60);
        ASSERT_TRUE(load.IsCompleted());
    }

    static bool Loaded(const std::string& name) {
        engine::Scene* scene = engine::SceneManager::GetSceneByName(name);
        return scene != nullptr && scene->isLoaded();
    }

    // A config whose callbacks write their names into `log`; progress goes to `progress`.
    SceneLoadConfig Recorded(SCENE_NAME scene) {
        SceneLoadConfig config(scene);
        // The entry is taken by value so that the coroutine frame owns the text; a reference to a
        // temporary such as "loaded " + name could dangle.
        auto note = [this](std::string entry) -> engine::Task<> {
            log.push_back(std::move(entry));
            co_return;
        };
        config.OnLoadStarted = [note] { return note("started"); };
        config.OnLoadingProgress = [this, note](float p) {
            progress.push_back(p);
            return note("progress");
        };
        config.OnSceneLoaded = [note](const std::string& name) { return note("loaded " + name); };
        config.OnSceneUnloaded = [note](const std::string& name) { return note("unloaded " + name); };
        config.OnLoadCompleted = [note] { return note("completed"); };
        config.OnLoadCancelled = [note] { return note("cancelled"); };
        config.OnLoadFinished = [note] { return note("finished"); };
        return config;
    }

    // The log with runs of progress reports folded into one entry.
    std::vector<std::string> Folded() const {
        // Folds neighbours only: started, progress, progress, loaded gives started, progress,
        // loaded. A progress report after some other entry would still show up and break the
        // expected order.
        std::vector<std::string> folded;
        for (const std::string& entry : log) {
            if (entry == "progress" && !folded.empty() && folded.back() == "progress") continue;
            folded.push_back(entry);
        }
        return folded;
    }

    engine::Host host;
    std::vector<std::string> log;
    std::vector<float> progress;
};

TEST_F(SceneLoaderTest, LoadsTheMainSceneInOrderAndUnloadsThePreviousOne) {
    engine::Task<> load = SceneLoader::LoadScene(Recorded(SCENE_NAME::S_Main));
    // No frame has run yet, so the load must register itself before LoadScene returns.
    EXPECT_TRUE(SceneLoader::IsSceneLoading("S_Main"));
    StepUntilDone(load);

    EXPECT_EQ(Folded(), (std::vector<std::string>{"started", "progress", "loaded S_Main",
                                                  "unloaded S_Loading", "completed", "finished"}));
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.front(), 0.0f);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FALSE(Loaded("S_Loading"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "S_Main");
    EXPECT_EQ(SceneLoader::GetCurrentActiveScene(), "S_Main");
    EXPECT_FALSE(SceneLoader::IsSceneLoading("S_Main"));
}

TEST_F(SceneLoaderTest, EngineProgressIsReportedAgainstTheHeldPoint) {
    engine::Task<> load = SceneLoader::LoadScene(SceneLoadConfig(SCENE_NAME::S_Main));
    host.Step(1.0f / 60);  // the engine stands at 0.45 of its load
    // 0.45 / 0.9 = 0.5: progress is scaled so that the point where the engine holds a load counts
    // as full. A scene with no load under way reads 0.
    EXPECT_FLOAT_EQ(SceneLoader::GetLoadingProgress("S_Main"), 0.5f);
    EXPECT_FLOAT_EQ(SceneLoader::GetLoadingProgress("S_GamePlay"), 0.0f);
    EXPECT_FALSE(SceneLoader::IsSceneLoading("S_GamePlay"));
    StepUntilDone(load);
}

TEST_F(SceneLoaderTest, SecondLoadIsRefusedWithoutCallbacksUnlessInBackground) {
    engine::Task<> first = SceneLoader::LoadScene(SceneLoadConfig(SCENE_NAME::S_Main));
    engine::Task<> refused = SceneLoader::LoadScene(Recorded(SCENE_NAME::S_GamePlay));
    // A refusal shows as a task that is already complete with an empty log; not even the finished
    // callback runs.
    EXPECT_TRUE(refused.IsCompleted());
    EXPECT_TRUE(log.empty());

    SceneLoadConfig background = Recorded(SCENE_NAME::S_GamePlay);
    background.LoadInBackGround = true;
    background.DontUnloadCurrentScene = true;
    engine::Task<> accepted = SceneLoader::LoadScene(std::move(background));
    StepUntilDone(first);
    StepUntilDone(accepted);
    EXPECT_TRUE(Loaded("S_GamePlay"));
    EXPECT_EQ(log.back(), "finished");
}

TEST_F(SceneLoaderTest, CancelLoadingStopsOnlyCancellableLoads) {
    for (bool cancellable : {false, true}) {
        SCOPED_TRACE(cancellable);
        log.clear();
        // The target must not be loaded yet. The first round leaves S_Main loaded, so the second
        // uses S_GamePlay.
        SceneLoadConfig config = Recorded(cancellable ? SCENE_NAME::S_GamePlay : SCENE_NAME::S_Main);
        const std::string name = config.SceneName;
        config.CanBeCancelled = cancellable;
        config.ShowLoadingScreen = true;
        engine::Task<> load = SceneLoader::LoadScene(std::move(config));
        // Behind a loading screen the target may start loading some frames later, so step until it
        // is registered and there is a load to cancel.
        for (int i = 0; i < 30 && !SceneLoader::IsSceneLoading(name); ++i) host.Step(1.0f / 60);
        ASSERT_TRUE(Loaded(SceneLoader::LoadingSceneName));
        SceneLoader::CancelLoading(name);
        StepUntilDone(load);

        EXPECT_EQ(Loaded(name), !cancellable);
        EXPECT_FALSE(SceneLoader::IsSceneLoading(name));
        // One more frame lets remaining scene operations drain before they are counted.
        host.Step(1.0f / 60);
        EXPECT_EQ(engine::World::Current().scenes().PendingOperationCount(), 0u);
        EXPECT_FALSE(Loaded(SceneLoader::LoadingSceneName));
        const bool heardCancel = std::find(log.begin(), log.end(), "cancelled") != log.end();
        const bool heardLoaded = std::find(log.begin(), log.end(), "loaded " + name) != log.end();
        EXPECT_EQ(heardCancel, cancellable);
        EXPECT_EQ(heardLoaded, !cancellable);
    }
}

TEST_F(SceneLoaderTest, BehindTheLoadingScreenThePreviousSceneGoesEvenWhenAskedToStay) {
    SceneLoadConfig config = Recorded(SCENE_NAME::S_Main);
    config.ShowLoadingScreen = true;
    config.DontUnloadCurrentScene = true;
    engine::Task<> load = SceneLoader::LoadScene(std::move(config));
    StepUntilDone(load);
    EXPECT_FALSE(Loaded("S_Loading"));
    EXPECT_FALSE(Loaded(SceneLoader::LoadingSceneName));
    EXPECT_TRUE(Loaded("S_Main"));
}

TEST_F(SceneLoaderTest, LoadingTheActiveSceneReactivatesItAndKeepsIt) {
    const std::optional<std::string> lastFresh = SceneLoader::GetCurrentActiveScene();
    engine::Task<> load = SceneLoader::LoadScene(Recorded(SCENE_NAME::S_Loading));
    StepUntilDone(load);
    // Compared unfolded: reactivating a loaded scene gives neither progress nor unload entries,
    // and the stored scene name keeps its earlier value.
    EXPECT_EQ(log, (std::vector<std::string>{"started", "loaded S_Loading", "completed", "finished"}));
    EXPECT_TRUE(Loaded("S_Loading"));
    EXPECT_EQ(SceneLoader::GetCurrentActiveScene(), lastFresh);
    EXPECT_FALSE(SceneLoader::ActiveScene("S_GamePlay"));
}

TEST_F(SceneLoaderTest, UnknownSceneFailsQuietlyAndFreesTheLoader) {
    engine::Task<> unknown = SceneLoader::LoadScene(SceneLoadConfig("NoSuchScene"));
    StepUntilDone(unknown);
    // Not a background load, so it would be refused if the failed one still held the loader. The
    // destructor also checks that the failure left no unhandled error.
    engine::Task<> next = SceneLoader::LoadScene(SceneLoadConfig(SCENE_NAME::S_GamePlay));
    StepUntilDone(next);
    EXPECT_TRUE(Loaded("S_GamePlay"));
}

}  // namespace
}  // namespace game

/*
 * Loads and unloads scenes by name and checks when their objects appear, wake and die, and which
 * scene is active. SetUp registers a builder per scene name that creates one recorded root, so the
 * log shows the building next to the hooks. Requests take effect during a later Step, so each test
 * steps the host before it looks at the outcome.
 */
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>

#include "lifecycle_recorder.h"

namespace engine::testing {
namespace {

class SceneManagerTest : public SceneTest {
protected:
    void SetUp() override {
        for (const char* name : {"S_Main", "S_GamePlay"}) {
            // The name is captured as a pointer to a string literal, which stays valid after the
            // loop. The fixture is captured too, so a builder must not run once the test object is
            // gone.
            SceneManager::RegisterSceneBuilder(name, [this, name](Scene& scene) {
                builtInto = &scene;
                GameObject* root = GameObject::Create(std::string(name) + "_root");
                root->AddComponent<Recorder>(&log, name);
                // Written after AddComponent, so its place in the log tells whether Awake ran at
                // once or waited for the builder to finish.
                log.push_back(std::string(name) + ":built");
            });
        }
    }

    Scene* builtInto = nullptr;
};

TEST_F(SceneManagerTest, LoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto load = SceneManager::LoadSceneAsync("S_Main", LoadSceneMode::Additive);
    ASSERT_NE(load, nullptr);
    load->SetAllowSceneActivation(false);
    int completions = 0;
    // Adds 1 when the operation is already done at the time of the call and 100 when it is not, so
    // a total of 1 proves a single call at the right moment.
    load->AddCompleted([&](AsyncOperation& op) { completions += op.isDone() ? 1 : 100; });

    // Progress climbs 0.45 a frame to 0.9, then stands still for as long as activation is
    // withheld.
    const float expected[] = {0.45f, 0.9f, 0.9f, 0.9f};
    for (float progress : expected) {
        host.Step(0.1f);
        EXPECT_FLOAT_EQ(load->progress(), progress);
        EXPECT_FALSE(load->isDone());
    }
    // While held, the scene cannot be found by name and its builder has not run.
    EXPECT_EQ(SceneManager::GetSceneByName("S_Main"), nullptr);
    EXPECT_TRUE(TakeLog().empty());

    load->SetAllowSceneActivation(true);
    host.Step(0.1f);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    // Objects of the builder go into the new scene and wake only once it is built.
    EXPECT_EQ(TakeLog(), (Log{"S_Main:built", "S_Main:Awake", "S_Main:OnEnable"}));
    Scene* main = SceneManager::GetSceneByName("S_Main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(builtInto, main);
    EXPECT_TRUE(main->isLoaded());
    EXPECT_EQ(main->rootCount(), 1);
    // The new scene and the empty one the host began with.
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_NE(SceneManager::GetActiveScene(), main);  // additive loads leave the active scene

    bool lateCallback = false;
    // Added after the end, a callback runs inside AddCompleted, with no further frame.
    load->AddCompleted([&](AsyncOperation&) { lateCallback = true; });
    EXPECT_TRUE(lateCallback);
    EXPECT_EQ(SceneManager::LoadSceneAsync("S_Unknown", LoadSceneMode::Additive), nullptr);
}

TEST_F(SceneManagerTest, UnloadDestroysSceneObjectsButNotDontDestroyOnLoadOnes) {
    SceneManager::LoadScene("S_Main");
    host.Step(0.1f);
    Scene* main = SceneManager::GetActiveScene();
    ASSERT_EQ(main->name(), "S_Main");
    EXPECT_EQ(SceneManager::sceneCount(), 1);  // the first empty scene is gone

    GameObject* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Recorder>(&log, "keeper");
    SceneManager::DontDestroyOnLoad(keeper);
    GameObject* child = GameObject::Create("child");
    // The child was created in the active scene and moves to its new parent's scene.
    child->SetParent(keeper);
    EXPECT_EQ(child->scene()->name(), "DontDestroyOnLoad");
    // Refs can still be asked about after the unload, when the plain pointers dangle.
    Ref<GameObject> mainRoot(main->GetRootGameObjects().at(0));
    Ref<Scene> mainRef(main);
    TakeLog();

    auto unload = SceneManager::UnloadSceneAsync("S_Main");
    ASSERT_NE(unload, nullptr);
    // The unload has only been requested; the objects live until the next step.
    EXPECT_TRUE(mainRoot.Alive());
    host.Step(0.1f);
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(mainRoot);
    EXPECT_FALSE(mainRef);
    EXPECT_TRUE(IsAlive(keeper));
    EXPECT_TRUE(IsAlive(child));
    // The scene that holds the keeper is not counted.
    EXPECT_EQ(SceneManager::sceneCount(), 0);
    Log frame = TakeLog();
    EXPECT_NE(std::find(frame.begin(), frame.end(), "S_Main:OnDestroy"), frame.end());
    EXPECT_EQ(std::find(frame.begin(), frame.end(), "keeper:OnDestroy"), frame.end());
    EXPECT_EQ(SceneManager::UnloadSceneAsync("DontDestroyOnLoad"), nullptr);
}

TEST_F(SceneManagerTest, SingleLoadReplacesEveryOtherSceneAndBecomesActive) {
    SceneManager::LoadScene("S_Main");
    host.Step(0.1f);
    SceneManager::LoadSceneAsync("S_GamePlay", LoadSceneMode::Additive)->SetAllowSceneActivation(true);
    // With activation allowed, two frames are enough: the first reaches 0.45 and the second
    // finishes the load.
    host.Step(0.1f);
    host.Step(0.1f);
    ASSERT_EQ(SceneManager::sceneCount(), 2);
    Scene* gameplay = SceneManager::GetSceneByName("S_GamePlay");
    EXPECT_TRUE(SceneManager::SetActiveScene(gameplay));
    // New objects go into the active scene, so this one must die with it below.
    EXPECT_EQ(GameObject::Create("spawned")->scene(), gameplay);
    TakeLog();

    SceneManager::LoadScene("S_Main");
    host.Step(0.1f);
    ASSERT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "S_Main");
    EXPECT_EQ(GameObject::Find("spawned"), nullptr);
    Log frame = TakeLog();
    EXPECT_NE(std::find(frame.begin(), frame.end(), "S_GamePlay:OnDestroy"), frame.end());
    // OnEnable is the last entry, so the new root gets no Start or Update in the frame that loads
    // it.
    EXPECT_EQ(frame.back(), "S_Main:OnEnable");
}

}  // namespace
}  // namespace engine::testing

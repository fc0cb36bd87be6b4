/*
 * Builds a carnival in memory and puts the real carnival screen over it on a test host, so that
 * tests can press its buttons and read its texts. A test first fills the shared config with tasks,
 * milestones and packs, then starts the event through the service, and then opens the screen. The
 * layer catalogue decides which layers are shipped templates, which record what they were given
 * and which merely count their showings. The service, the player record and the store hooks are
 * global state, which the fixture sets up and clears again around each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/config_holder.h"
#include "core/game_event_bus.h"
#include "core/pool/pool_manager.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "data/save_file_writer.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen.h"
#include "events/carnival/carnival_runtime.h"
#include "events/carnival/service/carnival_service.h"
#include "screens/carnival/ui_carnival_layer.h"
#include "support/counting_layers.h"
#include "support/layer_catalogue.h"
#include "support/recording_reward_popup.h"
#include "support/shipped_layer_catalogue.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/popup_reward_layer.h"
#include "ui/layers/ui_popup_feedback_layer.h"

namespace game::testing {

// The shipped carnival and feedback templates, a recording reward popup and plain layers for the screens
// the carnival leads to.
class CarnivalLayerCatalogue : public LayerTemplateCatalogue {
public:
    // The factory runs for the reward popup only, so that a test can read the data of each popup
    // instead of looking for it on the screen.
    CarnivalLayerCatalogue() {
        rewards_.Add(LayerType::PopupRewardLayer, [](engine::GameObject& object, LayerType) -> LayerBase* {
            return object.AddComponent<RecordingRewardPopup>();
        });
    }
    // The first catalogue that knows the type wins: shipped templates, then the recording popup,
    // then the plain layers. A type added to two of them is answered by the earlier one.
    LayerBase* GetLayerBase(LayerType layerType) override {
        if (LayerBase* shipped = shipped_.GetLayerBase(layerType)) return shipped;
        if (LayerBase* rewards = rewards_.GetLayerBase(layerType)) return rewards;
        return plain_.GetLayerBase(layerType);
    }
    // Asks the plain catalogue only, so it is of use for the screens listed in plain_, such as the
    // shop or the hero screen, and not for the carnival, its notices or the reward popup.
    int Shows(LayerType layerType) { return plain_.Shows(layerType); }
    // Every reward popup shown so far.
    std::vector<PopupRewardLayerData>& RewardPopups() {
        // The cast holds because the constructor registers a RecordingRewardPopup for this type;
        // change that factory and this line has to change with it.
        return *static_cast<RecordingRewardPopup*>(rewards_.GetLayerBase(LayerType::PopupRewardLayer))->shown;
    }

private:
    ShippedLayerCatalogue shipped_{LayerType::CarnivalLayer, LayerType::PopupFeedbackLayer};
    LayerCatalogue rewards_;
    // A screen that a Go button or a missing currency leads to has to be listed here for a test to
    // count its showings.
    CountingLayerCatalogue plain_{
        {LayerType::GemLayer, LayerType::HeartLayer, LayerType::ShopLayer, LayerType::HeroLayer,
         LayerType::MainMenuLayer, LayerType::NavigationBarLayer, LayerType::CurrencyLayer,
         LayerType::MaintainInternetLayer, LayerType::EggLayer, LayerType::FoodLayer}};
};

// A loaded record that has finished the five runs, the shipped carnival screen over the real runtime and a
// carnival of the test's making. The device clock starts at 2027-01-04 20:54:51 UTC, so the event, started
// at the first initialisation, has 13 days 3:05:09 left.
class CarnivalScreenTest : public ::testing::Test {
protected:
    // Frames stepped after a layer request before a test looks at the result. Tests that measure
    // waits in frames have to count these too.
    static constexpr int kFramesPerGroup = 3;

    // The host is built first, with its clock at Start(), because the game objects below are
    // created on it. The config is still empty here: the holder shares the pointer, so tasks and
    // packs added later by a test reach the service as well.
    CarnivalScreenTest() : host(engine::TestHostOptions{.start = Start()}) {
        engine::Screen::SetResolution(1080, 1920);
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        // Five finished runs are what the carnival asks for; with four, its menu button stays
        // hidden.
        DataManager::PlayerData->CompletedRunCount = 5;
        holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->CarnivalConfigSO = config;
        engine::GameObject::Create("pools")->AddComponent<PoolManager>();
        engine::GameObject* layerObject = engine::GameObject::Create("layers");
        layerObject->AddComponent<engine::CanvasGroup>();
        layers = layerObject->AddComponent<LayerManager>();
        layers->hasLayerRoot = false;
        layers->layerReferenceSO = catalogue;
    }
    // These are globals that outlive the fixture, so a service, record or price hook left set
    // would leak into the next test. The body runs before the members are destroyed, so the host
    // is still there while the runtime is cleared and the save writer drained.
    ~CarnivalScreenTest() override {
        CarnivalRuntime::Clear();
        DataManager::PlayerData.reset();
        GameEventBus::GetIAPProductByCategory = nullptr;
        GameEventBus::GetProductPriceByProductCategory = nullptr;
        SaveFileWriter::Shared().Drain();
    }

    static std::chrono::system_clock::time_point Start() {
        using namespace std::chrono;
        // The time of day matters to the expected texts: the next UTC midnight is 3:05:09 away,
        // and thirteen more days lead to the end of the event.
        return sys_days{year{2027} / January / 4} + hours{20} + minutes{54} + seconds{51};
    }

    // The returned reference lets a test set further fields, such as LockedToast. It stays valid
    // while more tasks are added, since the list holds shared pointers and only those move when it
    // grows. The default of 3 cups a task is what the milestone numbers in the tests are reckoned
    // with.
    CarnivalTaskConfig& AddTask(std::string id, int day, CarnivalTaskType type, int target, int cups = 3,
                                CarnivalGoTarget go = CarnivalGoTarget::MainMenu) {
        auto task = std::make_shared<CarnivalTaskConfig>();
        task->TaskId = std::move(id);
        task->Day = day;
        task->Type = type;
        task->Target = target;
        task->CupPoints = cups;
        task->GoTarget = go;
        // Each task pays 10 gems, so a rise of 10 in Gems() means exactly one claim.
        task->Rewards = {
            std::make_shared<RewardItem>(RewardItem{RewardType::Gem, 0, 10, RarityType::Common})};
        config->Tasks.push_back(task);
        return *task;
    }
    // Milestones are claimed by their cup number but shown by their position, so the order of
    // these calls decides which slot a test has to look at.
    void AddMilestone(int cups, bool hero = false) {
        auto milestone = std::make_shared<CarnivalMilestoneConfig>();
        milestone->CupRequired = cups;
        milestone->IsHeroMilestone = hero;
        milestone->Rewards = {
            std::make_shared<RewardItem>(RewardItem{RewardType::Gold, 0, 100, RarityType::Common})};
        config->Milestones.push_back(milestone);
    }
    // The two price arguments decide the kind of pack: a category makes it a store pack, a gem
    // cost alone a gem pack, and neither a free one.
    CarnivalPackConfig& AddPack(std::string id, int day, int gemCost,
                                IAPCategory category = IAPCategory::None) {
        auto pack = std::make_shared<CarnivalPackConfig>();
        pack->PackId = std::move(id);
        pack->Day = day;
        pack->GemCost = gemCost;
        pack->IapCategory = category;
        pack->Rewards = {
            std::make_shared<RewardItem>(RewardItem{RewardType::Gold, 0, 500, RarityType::Common})};
        config->Packs.push_back(pack);
        return *pack;
    }

    // The first call starts the event at the host's present time; later calls must find it still
    // available, which the expectation checks each time.
    CarnivalService& Service() {
        EXPECT_TRUE(CarnivalRuntime::TryInitialize());
        return *CarnivalRuntime::Service;
    }
    void SetProgress(const std::string& taskId, int progress) {
        // Writes the saved progress directly, without the game events that would normally raise
        // it. The task has to be in the config already, or there is no save entry to write to.
        Service().GetTaskSave(taskId)->Progress = progress;
    }

    // The carnival group shown (the request's frames stepped); null when it did not open.
    UICarnivalLayer* Open() {
        layers->ShowCarnivalLayer();
        host.Step(kFramesPerGroup);
        auto* screen = dynamic_cast<UICarnivalLayer*>(layers->GetLayerBase(LayerType::CarnivalLayer));
        // The layer object can exist without being shown, so finding it is not enough and its
        // active state is asked too.
        return screen != nullptr && screen->IsScreenActive() ? screen : nullptr;
    }
    // The notice the last toast put up (notices are not stacked), after its frames; empty without one.
    std::string ToastText() {
        host.Step(kFramesPerGroup);
        auto* notice =
            dynamic_cast<UIPopupFeedbackLayer*>(layers->GetLayerBase(LayerType::PopupFeedbackLayer));
        // The notice object may still hold an older text, so its content counts only when the last
        // group shown lists the notice. A reward popup shown after a toast therefore gives an
        // empty string.
        const ShowLayerGroupDataPtr last = layers->LastShownGroup();
        return notice != nullptr && last && last->Lists(LayerType::PopupFeedbackLayer)
                   ? notice->data().Content
                   : std::string();
    }
    // Closes every group, the last one too.
    void CloseEverything() {
        while (layers->ShowingGroupCount() > 0) {
            const int before = layers->ShowingGroupCount();
            layers->CloseLastLayerGroup();
            // A group that refuses to close would keep the count unchanged and the loop running
            // for ever.
            if (layers->ShowingGroupCount() == before) break;
        }
        host.Step(kFramesPerGroup);
    }
    bool Showing(LayerType layerType) const { return layers->GetShowingLayerTypes().contains(layerType); }
    static int Gems() { return DataManager::GetResourceAmount(ResourceTypes::Gem); }

    // Declared first so that it is built before the other members and destroyed after them.
    engine::TestHost host;
    std::shared_ptr<CarnivalConfigSO> config = std::make_shared<CarnivalConfigSO>();
    ConfigHolder* holder = nullptr;
    std::shared_ptr<CarnivalLayerCatalogue> catalogue = std::make_shared<CarnivalLayerCatalogue>();
    LayerManager* layers = nullptr;
};

}  // namespace game::testing

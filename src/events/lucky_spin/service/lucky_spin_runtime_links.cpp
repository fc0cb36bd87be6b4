#include "events/lucky_spin/service/lucky_spin_runtime_links.h"

#include <memory>

#include "config/config_holder.h"
#include "data/data_manager.h"
#include "engine/platform/random.h"
#include "engine/platform/static_resets.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_quest_event_bridge.h"
#include "events/lucky_spin/service/lucky_spin_service.h"

namespace game {
namespace {

std::unique_ptr<LuckySpinQuestEventBridge>& CurrentBridge() {
    static std::unique_ptr<LuckySpinQuestEventBridge> bridge;
    return bridge;
}

// Told apart from the game's other draws of the same seed.
constexpr uint64_t kLuckySpinStream = 0x4c75636b795370ULL;

// A generator of the service's own, so its draws (the quests at each session's start, the spins) leave the
// game's shared sequence as it stands; seeded from a copy of that sequence, so a seeded game draws the same.
LuckySpinService::RandomValue OwnRandom() {
    engine::RandomSource copy = engine::Random::Shared();
    auto source = std::make_shared<engine::RandomSource>(copy.NextUInt64() ^ kLuckySpinStream);
    return [source] { return source->NextDouble(); };
}

// A new boot starts without a bridge; a pending save of the former boot's record is not written.
const engine::StaticResetRegistration kLuckySpinBridgeReset{
    "LuckySpinRuntime.Bridge", [] {
        std::unique_ptr<LuckySpinQuestEventBridge>& bridge = CurrentBridge();
        if (bridge) bridge->AbandonPendingSave();
        bridge.reset();
    }};

}  // namespace

void LuckySpinRuntimeLinks::Install() {
    LuckySpinRuntime::Link(
        {.Initialize = &TryInitialize, .Clear = &Clear, .FlushQuestProgress = &FlushQuestProgress});
    LuckySpinRuntime::WheelQuery = [] {
        const std::shared_ptr<LuckySpinService>& service = LuckySpinRuntime::Service();
        return service ? service->CurrentWheel() : nullptr;
    };
    LuckySpinRuntime::ConfigQuery = []() -> std::shared_ptr<const LuckySpinConfigSO> {
        const std::shared_ptr<LuckySpinService>& service = LuckySpinRuntime::Service();
        return service ? service->Config() : nullptr;
    };
    LuckySpinRuntime::BalanceQuery = [](RewardType type) -> int64_t {
        const std::shared_ptr<LuckySpinService>& service = LuckySpinRuntime::Service();
        return service ? Balance(*service, type) : 0;
    };
}

int64_t LuckySpinRuntimeLinks::Balance(const LuckySpinService& service, RewardType type) {
    switch (type) {
        case RewardType::SpinToken: {
            const LuckySpinSaveData* data = service.SaveData();
            return data != nullptr ? data->TokenAmount : 0;
        }
        case RewardType::Gem:
            return DataManager::GetResourceAmount(ResourceTypes::Gem);
        default:
            return service.GetExchangeTokenAmount(type);
    }
}

bool LuckySpinRuntimeLinks::TryInitialize() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!DataManager::PlayerData || !holder) return false;
    const std::shared_ptr<LuckySpinConfigSO> config = holder->LuckySpinConfigSO;
    if (!config || !config->Enabled) {
        Clear();
        return false;
    }
    // A copy: a handler of the session's change events may clear the runtime.
    std::shared_ptr<LuckySpinService> service = LuckySpinRuntime::Service();
    if (service && service->Config() == config) return service->EnsureCurrentSession(true);
    std::unique_ptr<LuckySpinQuestEventBridge>& bridge = CurrentBridge();
    if (bridge) bridge->Unsubscribe();
    service = std::make_shared<LuckySpinService>(config, LuckySpinRepository{}, LuckySpinService::Clock{},
                                                 OwnRandom());
    LuckySpinRuntime::SetService(service);
    bridge = std::make_unique<LuckySpinQuestEventBridge>(service);
    bridge->Subscribe();
    return service->EnsureCurrentSession(true);
}

void LuckySpinRuntimeLinks::Clear() {
    std::unique_ptr<LuckySpinQuestEventBridge>& bridge = CurrentBridge();
    if (bridge) {
        bridge->Unsubscribe();
        bridge.reset();
    }
    LuckySpinRuntime::SetService(nullptr);
}

void LuckySpinRuntimeLinks::FlushQuestProgress() {
    if (LuckySpinQuestEventBridge* bridge = CurrentBridge().get()) bridge->FlushPendingSave();
}

LuckySpinQuestEventBridge* LuckySpinRuntimeLinks::QuestBridge() {
    return CurrentBridge().get();
}

}  // namespace game

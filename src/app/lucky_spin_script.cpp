/*
 * Spins one scripted batch and tells Lucky Spin changes as text lines, both through the service
 * held by LuckySpinRuntime. LuckySpinScript acts once and sets the runtime up itself, while
 * LuckySpinReport only reads and stays silent without a service. The report keeps the last seen
 * session id and quest progress: Update takes a new session as the baseline, and the data-changed
 * event tells what differs from it, then replaces it.
 */
#include "app/lucky_spin_script.h"

#include <memory>

#include "config/economy/iap_category_name.h"
#include "core/game_event_bus.h"
#include "engine/text/culture.h"
#include "engine/text/date_time.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_quest_event_bridge.h"
#include "events/lucky_spin/service/lucky_spin_runtime_links.h"
#include "events/lucky_spin/service/lucky_spin_service.h"

namespace app {

void LuckySpinScript::Update(bool started) {
    if (done_ || !started) return;
    // Set before the work, so a refusal counts as done too; RunWatch::NothingToPlay waits for
    // Done().
    done_ = true;
    const std::shared_ptr<game::LuckySpinService>& service =
        game::LuckySpinRuntime::TryInitialize() ? game::LuckySpinRuntime::Service() : nullptr;
    if (!service) {
        out_ << "lucky spin: refused " << game::LuckySpinErrorName(game::LuckySpinError::FeatureUnavailable)
             << "\n";
        return;
    }
    const game::LuckySpinSaveData& data = *service->SaveData();
    out_ << "lucky spin: session " << data.CurrentSessionId.value_or("") << " ends "
         << engine::DateTime::FromUnixSeconds(data.SessionEndTimestamp)
                .Format("yyyy-MM-dd HH:mm:ss", engine::Culture::Invariant())
         << "\n";
    const game::LuckySpinBatchResult batch = service->Spin(count_, false);
    if (!batch.Success) {
        out_ << "lucky spin: refused " << game::LuckySpinErrorName(batch.Error) << "\n";
        return;
    }
    out_ << "lucky spin: " << batch.Results.size() << " spins ";
    for (size_t i = 0; i < batch.Results.size(); ++i)
        out_ << (i > 0 ? "," : "") << batch.Results[i].Slot.SlotId;
    // Read after the batch, so both numbers show the state the spins left.
    out_ << ", pity " << service->GetPityCount() << ", tokens " << service->SaveData()->TokenAmount << "\n";
}

LuckySpinReport::LuckySpinReport(std::ostream& out) : out_(out) {
    game::GameEventBus::OnLuckySpinDataChanged += engine::Action::Bind<&LuckySpinReport::OnDataChanged>(this);
    game::GameEventBus::OnPurchaseSuccess +=
        engine::Delegate<game::IAPProduct>::Bind<&LuckySpinReport::OnPurchaseSuccess>(this);
}

// The bus events are static, so the handlers must come off here; binding the same method and
// object again matches what the constructor added.
LuckySpinReport::~LuckySpinReport() {
    game::GameEventBus::OnLuckySpinDataChanged -= engine::Action::Bind<&LuckySpinReport::OnDataChanged>(this);
    game::GameEventBus::OnPurchaseSuccess -=
        engine::Delegate<game::IAPProduct>::Bind<&LuckySpinReport::OnPurchaseSuccess>(this);
}

bool LuckySpinReport::ReadProgress(std::string& sessionId, std::map<std::string, int32_t>& progress) const {
    const std::shared_ptr<game::LuckySpinService>& service = game::LuckySpinRuntime::Service();
    const game::LuckySpinSaveData* data = service ? service->SaveData() : nullptr;
    if (data == nullptr) return false;
    sessionId = data->CurrentSessionId.value_or("");
    progress.clear();
    // Each session quest starts at 0, so one without a saved entry still has a value; the contains
    // check below drops entries of quests outside the session.
    for (const game::LuckySpinQuestConfig* quest : service->SessionQuests()) progress[quest->QuestId] = 0;
    for (const auto& entry : *data->CurrentSessionData->QuestProgressList) {
        const std::string id = entry ? entry->QuestId.value_or("") : std::string{};
        if (progress.contains(id)) progress[id] = entry->Progress;
    }
    return true;
}

void LuckySpinReport::Update() {
    std::string sessionId;
    std::map<std::string, int32_t> progress;
    // In a known session nothing is taken: refreshing progress_ here could swallow a change before
    // OnDataChanged compares it.
    if (!ReadProgress(sessionId, progress) || sessionId == sessionId_) return;
    sessionId_ = sessionId;
    progress_ = std::move(progress);
}

void LuckySpinReport::OnDataChanged() {
    std::string sessionId;
    std::map<std::string, int32_t> progress;
    if (!ReadProgress(sessionId, progress)) return;
    // With 2 stored, 3 read and a target of 5 the line ends in 3/5; an equal value is skipped. A
    // different session is not compared, it just becomes the baseline.
    if (sessionId == sessionId_) {
        const std::shared_ptr<game::LuckySpinService>& service = game::LuckySpinRuntime::Service();
        for (const game::LuckySpinQuestConfig* quest : service->SessionQuests()) {
            const int32_t now = progress[quest->QuestId];
            if (now == progress_[quest->QuestId]) continue;
            out_ << "lucky spin: quest " << quest->QuestId << " " << now << "/" << quest->TargetAmount
                 << "\n";
        }
        out_.flush();
    }
    sessionId_ = sessionId;
    progress_ = std::move(progress);
}

void LuckySpinReport::OnPurchaseSuccess(game::IAPProduct product) {
    const std::shared_ptr<game::LuckySpinService>& service = game::LuckySpinRuntime::Service();
    // Null without a service or for a category with no Lucky Spin package, so other purchases pass
    // untold.
    const game::LuckySpinIapPackageConfig* package =
        service ? service->Config()->GetIapPackage(product.Category) : nullptr;
    if (package == nullptr) return;
    out_ << "lucky spin: package " << game::IAPCategoryName(product.Category) << " "
         << service->GetIapPurchaseCount(product.Category) << "/" << package->PurchaseLimit << "\n";
    out_.flush();
}

// No bridge counts as nothing pending. After the runs end, RunWatch::Done holds the job while this
// is true, for at most 600 frames.
bool LuckySpinReport::SavePending() {
    const game::LuckySpinQuestEventBridge* bridge = game::LuckySpinRuntimeLinks::QuestBridge();
    return bridge != nullptr && bridge->HasPendingSave();
}

}  // namespace app

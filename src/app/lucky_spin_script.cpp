#include "app/lucky_spin_script.h"

#include "engine/text/culture.h"
#include "engine/text/date_time.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_service.h"

namespace app {

void LuckySpinScript::Update(bool started) {
    if (done_ || !started) return;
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
    out_ << ", pity " << service->GetPityCount() << ", tokens " << service->SaveData()->TokenAmount << "\n";
}

}  // namespace app

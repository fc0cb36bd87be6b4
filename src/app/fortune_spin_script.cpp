/*
 * Runs one batch of spins the first time Update sees the main menu, then ignores later calls. The
 * work goes from runtime set-up through the active check and the session line to the spin, and a
 * refusal at either test ends it.
 */
#include "app/fortune_spin_script.h"

#include <memory>

#include "core/fortune_type_name.h"
#include "engine/text/culture.h"
#include "engine/text/date_time.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_service.h"

namespace app {

void FortuneSpinScript::Update(bool menuShown) {
    if (done_ || !menuShown) return;
    // Set before the work, so a refused run counts as done and is not tried again on the next
    // frame.
    done_ = true;
    const std::shared_ptr<game::FortuneService> service =
        game::FortuneRuntime::TryInitialize() ? game::FortuneRuntime::Service : nullptr;
    const game::FortuneType type = service ? service->CurrentType() : game::FortuneType::None;
    // The null test comes first, since without a service the type is None and there is nothing to
    // ask.
    if (!service || !service->IsActive(type)) {
        out_ << "fortune: refused " << game::FortuneErrorName(game::FortuneError::NotActive) << "\n";
        return;
    }
    const game::FortuneSaveData& data = *service->SaveData();
    out_ << "fortune: " << game::FortuneTypeName(type) << " session " << data.CurrentSequence << " ends "
         << engine::DateTime::FromUnixSeconds(data.SessionEndTimestamp)
                .Format("yyyy-MM-dd HH:mm:ss", engine::Culture::Invariant())
         << "\n";
    const game::FortuneBatchResult batch = service->Spin(type, count_, false);
    if (!batch.Success) {
        out_ << "fortune: refused " << game::FortuneErrorName(batch.Error) << "\n";
        return;
    }
    out_ << "fortune: " << batch.Results.size() << " spins ";
    for (size_t i = 0; i < batch.Results.size(); ++i)
        out_ << (i > 0 ? "," : "") << batch.Results[i].Slot->SlotId;
    // Read after the batch, so it tells the count the spins left behind.
    out_ << ", pity " << service->GetPityCount(type) << "\n";
}

}  // namespace app

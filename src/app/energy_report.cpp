/*
 * Writes the energy line from two kinds of trigger. A balance change only sets a flag, which the
 * next Update turns into at most one line, while a validated record or the quit writes at once,
 * even if nothing differs. Both ways meet in Tell, which reads the live heart system and record
 * and remembers the last pair told.
 */
#include "app/energy_report.h"

#include <algorithm>
#include <cstdint>

#include "core/game_event_bus.h"
#include "core/time/date_time_helper.h"
#include "data/data_manager.h"
#include "engine/text/date_time.h"
#include "offers/energy/heart_system.h"

namespace app {
namespace {

// Up to the next whole second, so a fresh interval reads as the whole interval.
engine::TimeSpan WholeSecondsUp(engine::TimeSpan span) {
    // Works in ticks: 1.2 seconds becomes 2, exactly 2 stays 2, and a negative span becomes 0.
    const int64_t ticks = std::max<int64_t>(0, span.Ticks());
    const int64_t second = engine::TimeSpan::TicksPerSecond;
    return engine::TimeSpan((ticks + second - 1) / second * second);
}

}  // namespace

EnergyReport::EnergyReport(std::ostream& out)
    : out_(out),
      changedHandler_(game::MulticastDelegate<>::Handler::Closure([this] { changed_ = true; })),
      validatedHandler_(game::MulticastDelegate<>::Handler::Closure([this] { Tell(true); })) {
    game::GameEventBus::OnHeartDataChange += changedHandler_;
    // Added after the energy system's own handler, which brings regeneration up to date first.
    game::DataManager::OnValidatePlayerData += validatedHandler_;
}

EnergyReport::~EnergyReport() {
    game::GameEventBus::OnHeartDataChange -= changedHandler_;
    game::DataManager::OnValidatePlayerData -= validatedHandler_;
}

void EnergyReport::Update() {
    if (!changed_) return;
    changed_ = false;
    Tell(false);
}

void EnergyReport::TellAtQuit() {
    Tell(true);
}

void EnergyReport::Tell(bool always) {
    const engine::Ref<game::HeartSystem>& hearts = game::HeartSystem::Instance();
    if (!hearts || game::HeartSystem::IsLockHeartSystem()) return;
    const int balance = game::DataManager::PlayerData->CurrentHeart;
    const int cap = hearts->RecoveryCap();
    // Only balance and cap are compared, so a countdown that merely moved on gives no new line.
    if (!always && told_ == std::pair{balance, cap}) return;
    told_ = std::pair{balance, cap};
    std::optional<engine::TimeSpan> untilNext;
    if (!hearts->IsHeartFull()) {
        const engine::DateTime clock = game::HeartSystem::GetLastConsumeTime();
        const engine::DateTime now = engine::DateTime::UtcNow();
        // The interval runs from the last consume time, or from now when that time is unset or in
        // the future, so the wait told never exceeds one full recovery time.
        const engine::DateTime from =
            clock > game::DateTimeHelper::MinDateTime() ? std::min(clock, now) : now;
        untilNext = from.AddSeconds(hearts->GetRecoverTime()) - now;
    }
    out_ << Line(balance, cap, untilNext) << "\n";
    out_.flush();
}

std::string EnergyReport::Line(int balance, int cap, std::optional<engine::TimeSpan> untilNext) {
    const std::string next = untilNext ? game::DateTimeHelper::FormatTime(WholeSecondsUp(*untilNext),
                                                                          game::TimeDisplayFormat::Compact)
                                       : std::string("full");
    return "energy: " + std::to_string(balance) + "/" + std::to_string(cap) + " " + next;
}

}  // namespace app

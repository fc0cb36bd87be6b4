/*
 * Turns pet bonuses and command outcomes into text for the player. The BonusText overloads for the
 * two bonus records forward to the one that takes stat, percent and description. Handle awaits a
 * command and passes its result to ShowResult, which puts the FailureText of a failure into a
 * popup; exceptions end in the log.
 */
#include "pets/pet_presentation.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "config/pet_catalogue_records.h"
#include "core/text/text_utility.h"
#include "engine/platform/log.h"
#include "engine/tasks/unhandled_task_errors.h"
#include "engine/text/culture.h"
#include "engine/text/number_format.h"
#include "equipment/stats_type.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// An empty string counts as blank, since all_of holds on an empty range. The unsigned char
// parameter matters: isspace is undefined for negative char values, which UTF-8 text can contain.
bool IsBlankDescription(const std::string& description) {
    return std::all_of(description.begin(), description.end(),
                       [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

std::string PetPresentation::BonusText(StatsType stat, float percent, const std::string& description) {
    if (IsBlankDescription(description)) {
        // The sign follows the stat, not the value: a percent of 12.5 shows as -12.5% for
        // RatePunch and +12.5% for other stats.
        return fmt::format("{}: {}{}%", StatsTypeName(stat), stat == StatsType::RatePunch ? "-" : "+",
                           engine::FormatNumber(percent, "0.##", engine::Culture::Current()));
    }
    // The invariant culture gives the placeholder a decimal point whatever the player's culture
    // is.
    return TextUtility::GetI2Format(description,
                                    engine::FormatNumber(percent, "0.##", engine::Culture::Invariant()));
}

std::string PetPresentation::BonusText(const PetEquippedBonusDefinition& bonus) {
    return BonusText(bonus.Stat, bonus.Percent, bonus.Description);
}

std::string PetPresentation::BonusText(const PetBonusDefinition& bonus) {
    return BonusText(bonus.Stat, bonus.Percent, bonus.Description);
}

std::string PetPresentation::FailureText(const PetCommandResult& result) {
    switch (result.Error) {
        case PetFailure::None:
            return "";
        case PetFailure::Locked:
            return "Pet hoặc ô trang bị chưa mở khóa.";
        case PetFailure::InsufficientResources:
            return TextUtility::GetI2("ui_not_enough_resources");
        case PetFailure::Configuration:
            return "Pet config chưa đủ dữ liệu. Kiểm tra Pet Database / BalanceConfigured.";
        case PetFailure::FullSlots:
            return "Chọn ô Pet để thay thế.";
        case PetFailure::MaximumLevel:
            return "Pet đã đạt cấp tối đa.";
        case PetFailure::AdsQuota:
            return "Hết lượt quảng cáo. Chờ hồi lượt.";
        case PetFailure::Busy:
            return "Đang xử lý yêu cầu.";
        case PetFailure::SaveFailed:
            return "Không thể lưu dữ liệu. Vui lòng thử lại.";
        // InvalidRequest, like a value without a case, gets the general text after the switch.
        case PetFailure::InvalidRequest:
            break;
    }
    return "Không thể thực hiện thao tác Pet.";
}

void PetPresentation::ShowResult(const PetCommandResult& result) {
    if (result.Success()) return;
    if (engine::Ref<LayerManager> layers = LayerManager::Instance())
        layers->ShowPopupFeedbackLayer(FailureText(result), "");
}

// The command is taken by value, so it lives in the coroutine's frame across the await. ShowResult
// runs inside the try, so an exception from the popup is logged as well.
engine::Task<void> PetPresentation::Handle(engine::Task<PetCommandResult> command) {
    try {
        const PetCommandResult result = co_await std::move(command);
        ShowResult(result);
    } catch (...) {
        engine::Log::Error("A pet command's feedback failed: {}",
                           engine::DescribeFailure(std::current_exception()));
    }
}

}  // namespace game

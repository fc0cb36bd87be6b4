#include "equipment/equipment_mutation_dispatcher.h"

#include <array>
#include <string>
#include <utility>

#include "config/config_holder.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/platform/static_resets.h"
#include "equipment/equipment_item_view.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

constexpr std::string_view kGeneralEquipmentFailureText = "Không thể thực hiện thao tác trang bị này.";
constexpr std::string_view kAwaitingConfigurationText = "Nâng cấp đang chờ cấu hình GD.";
constexpr std::string_view kMergeNeedsThreeText = "Cần 3 trang bị cùng Item và cùng phẩm để ghép.";

// Refusals with their own text; every other code shows the general one.
constexpr std::array<std::pair<EquipmentOperationFailure, std::string_view>, 13> kEquipmentFailureTexts{{
    {EquipmentOperationFailure::EquipmentLockedDuringRun, "Không thể thay đổi trang bị khi đang trong trận."},
    {EquipmentOperationFailure::InvalidConfiguration, kAwaitingConfigurationText},
    {EquipmentOperationFailure::ItemNotFound, "Không tìm thấy trang bị."},
    {EquipmentOperationFailure::SlotEmpty, "Ô trang bị đang trống."},
    {EquipmentOperationFailure::AlreadyEquipped, "Trang bị này đã được mặc."},
    {EquipmentOperationFailure::ItemAlreadyEquippedInAnotherSlot, "Trang bị này đang ở một ô khác."},
    {EquipmentOperationFailure::InvalidMergeSelection, kMergeNeedsThreeText},
    {EquipmentOperationFailure::MismatchedMergeMaterials, kMergeNeedsThreeText},
    {EquipmentOperationFailure::EquippedItemCannotMerge, "Không thể ghép trang bị đang trang bị."},
    {EquipmentOperationFailure::CannotMergeMythic, "Trang bị Mythic không thể ghép."},
    {EquipmentOperationFailure::UpgradeAtMaxLevel, "Ô trang bị đã đạt cấp tối đa."},
    {EquipmentOperationFailure::UpgradeCostUnavailable, kAwaitingConfigurationText},
    {EquipmentOperationFailure::InsufficientRuby, "Không đủ Ruby."},
}};

const engine::StaticResetRegistration kEquipmentMutationDispatcherReset{
    "EquipmentMutationDispatcher", [] { EquipmentMutationDispatcher::Committed.Clear(); }};

}  // namespace

EquipmentService EquipmentMutationDispatcher::CreateService() {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder) return EquipmentService(nullptr);
    return EquipmentService(holder->EquipmentDatabase, holder->EquipmentRarityConfig,
                            holder->EquipmentProgressionConfig, holder->EquipmentSetConfig);
}

void EquipmentMutationDispatcher::Commit(const EquipmentMutationResult& result) {
    if (!result.Succeeded()) return;
    DataManager::SavePlayerData().Forget();
    if (result.RubySpent() > 0) GameEventBus::OnRubyChange.Invoke();
    EquipmentItemView::NotifyEquipmentChanged();
    Committed.Invoke(result);
}

std::string_view EquipmentMutationDispatcher::GetFailureMessage(EquipmentOperationFailure failure) {
    for (const auto& [code, text] : kEquipmentFailureTexts)
        if (code == failure) return text;
    return kGeneralEquipmentFailureText;
}

void EquipmentMutationDispatcher::ShowFailure(EquipmentOperationFailure failure) {
    if (failure == EquipmentOperationFailure::None) return;
    engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) return;
    layers->ShowPopupFeedbackLayer(std::string(GetFailureMessage(failure)), std::string());
}

}  // namespace game

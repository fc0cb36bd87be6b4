/*
 * Edits the player's nickname in a popup. InitData loads the saved name into the field and into
 * rememberedName_, the baseline that OnOkClicked compares with; OK then refuses, just closes, or
 * saves and closes. The button listeners last from Awake to OnDestroy, so hiding the popup does
 * not drop them.
 */
#include "screens/profile/ui_popup_edit_nick_name.h"

#include <optional>

#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "engine/delegate.h"
#include "engine/tasks/frame_waits.h"
#include "screens/profile/nick_name_rule.h"
#include "ui/layers/layer_manager.h"

namespace game {

void UIPopupEditNickName::Awake() {
    LayerBase::Awake();
    if (engine::Button* ok = okButton.Get())
        ok->onClick().AddListener(engine::Delegate<>::Bind<&UIPopupEditNickName::OnOkClicked>(this));
    for (const engine::ObjectLink<engine::Button>& close : closeButtons)
        if (engine::Button* button = close.Get())
            button->onClick().AddListener(
                engine::Delegate<>::Bind<&UIPopupEditNickName::OnCloseClicked>(this));
}

void UIPopupEditNickName::OnDestroy() {
    if (engine::Button* ok = okButton.Get())
        ok->onClick().RemoveListener(engine::Delegate<>::Bind<&UIPopupEditNickName::OnOkClicked>(this));
    for (const engine::ObjectLink<engine::Button>& close : closeButtons)
        if (engine::Button* button = close.Get())
            button->onClick().RemoveListener(
                engine::Delegate<>::Bind<&UIPopupEditNickName::OnCloseClicked>(this));
    LayerBase::OnDestroy();
}

void UIPopupEditNickName::InitData() {
    // Without a save, or with no nickname in it, the baseline is the empty string.
    rememberedName_ =
        DataManager::PlayerData ? DataManager::PlayerData->NickName.value_or(std::string()) : std::string();
    if (engine::InputField* field = inputField.Get()) field->SetTextWithoutNotify(rememberedName_);
}

void UIPopupEditNickName::OnOkClicked() {
    engine::InputField* field = inputField.Get();
    if (field == nullptr) return;
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    const std::string name = field->text();
    // The rule runs before the comparison with the old name, so even an unchanged name is refused
    // if it breaks the rule. The length is passed in UTF-16 units, which can differ from the
    // string's byte count. A refusal leaves the popup open with the typed text.
    if (const std::optional<std::string> refusal = NickNameRule::RefusalTerm(name, field->Utf16Length())) {
        if (layers) layers->ShowPopupFeedbackLayer(TextUtility::GetI2(*refusal), "");
        return;
    }
    if (name == rememberedName_) {
        if (layers) layers->CloseLastLayerGroup();
        return;
    }
    DataManager::ChangeName(name);
    // Keeps the baseline in step with the save, so a second OK on the same text counts as
    // unchanged.
    rememberedName_ = name;
    if (layers) layers->CloseLastLayerGroup();
    ShowChangedNotice().Forget();
}

void UIPopupEditNickName::OnCloseClicked() {
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

// Static, so the coroutine holds no pointer to the popup, which has already been told to close
// when this resumes. The layer manager is fetched again after the wait because it may have gone by
// then.
engine::Task<> UIPopupEditNickName::ShowChangedNotice() {
    co_await engine::NextFrame();
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance())
        layers->ShowPopupNotifyLayerByTerm("ui_change_name_success");
}

void UIPopupEditNickName::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    inputField.Remap(clones);
    okButton.Remap(clones);
    for (engine::ObjectLink<engine::Button>& close : closeButtons) close.Remap(clones);
}

}  // namespace game

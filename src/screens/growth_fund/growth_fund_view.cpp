/*
 * Fills a card from the fund that Setup looks up, and rewrites its texts when the language
 * changes. Setup has to come first, because the refresh and click methods return early while fund_
 * is null. The language handler is registered from OnEnable to OnDisable, the button listener from
 * Awake to OnDestroy.
 */
#include "screens/growth_fund/growth_fund_view.h"

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "engine/platform/log.h"
#include "engine/text/format_error.h"
#include "engine/text/string_format.h"
#include "offers/growth_fund/growth_fund_factory.h"
#include "ui/layers/layer_manager.h"

namespace game {

namespace {

ActionSealed<std::string>::Handler FundCardLanguageHandler(GrowthFundView* card) {
    return ActionSealed<std::string>::Handler::Bind<&GrowthFundView::OnLanguageChanged>(card);
}

std::string FormatFundProgress(const std::string& format, int reached, int total) {
    // The format is a per-card setting, so a malformed one is caught here and does not escape
    // through Refresh. {0}/{1} with 3 and 10 gives 3/10.
    try {
        return engine::Format(format, reached, total);
    } catch (const engine::FormatError& error) {
        engine::Log::Error(
            "GrowthFundView: the progress format '{}' is malformed ({}); shown as reached/total", format,
            error.what());
        return std::to_string(reached) + "/" + std::to_string(total);
    }
}

}  // namespace

void GrowthFundView::Setup(GrowthFundType type, const Sprite& icon) {
    fund_ = GrowthFundFactory::Get(type);
    // The card keeps its former look, but fund_ is already null, so later refreshes and clicks do
    // nothing.
    if (!fund_) return;
    if (imageIcon && !icon.empty()) imageIcon->SetSprite(icon);
    RefreshTexts();
    Refresh();
}

void GrowthFundView::RefreshTexts() {
    if (!fund_) return;
    if (textName) textName->SetText(fund_->NameFund());
    if (textDescription) textDescription->SetText(TextUtility::GetI2(fund_->DescriptionTerm()));
}

void GrowthFundView::Refresh() {
    if (!fund_) return;
    const bool unlocked = fund_->IsUnlocked();
    if (textName) textName->SetText(fund_->NameFund());
    if (textProgress)
        textProgress->SetText(
            FormatFundProgress(progressFormat, fund_->GetCurrentProgress(), fund_->GetTotalProgress()));
    // If the sprite for the current state is empty, the background stays as it was.
    const Sprite& background = unlocked ? spriteActive : spriteInactive;
    if (imageBackground && !background.empty()) imageBackground->SetSprite(background);
    if (objectNotify) objectNotify->SetActive(fund_->HasClaimable());
    if (buttonShowFund) buttonShowFund->SetInteractable(unlocked);
}

void GrowthFundView::OnLanguageChanged(std::string /*language*/) {
    RefreshTexts();
}

void GrowthFundView::OnClickShowFund() {
    // The lock is asked again because the button's state dates from the last Refresh.
    if (!fund_ || !fund_->IsUnlocked()) return;
    // Closing comes before ShowFund; the other way round, the group closed last could be the one
    // the fund has just opened.
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
    fund_->ShowFund();
}

void GrowthFundView::Awake() {
    if (buttonShowFund)
        buttonShowFund->onClick().AddListener(engine::Action::Bind<&GrowthFundView::OnClickShowFund>(this));
}

void GrowthFundView::OnEnable() {
    GameEventBus::OnLanguageChanged.Register(FundCardLanguageHandler(this));
    // Catches up with a language change that happened while the card was disabled.
    RefreshTexts();
}

void GrowthFundView::OnDisable() {
    GameEventBus::OnLanguageChanged.UnRegister(FundCardLanguageHandler(this));
}

void GrowthFundView::OnDestroy() {
    if (buttonShowFund)
        buttonShowFund->onClick().RemoveListener(
            engine::Action::Bind<&GrowthFundView::OnClickShowFund>(this));
}

void GrowthFundView::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    textName.Remap(clones);
    textDescription.Remap(clones);
    textProgress.Remap(clones);
    imageBackground.Remap(clones);
    imageIcon.Remap(clones);
    objectNotify.Remap(clones);
    buttonShowFund.Remap(clones);
    // The clone lets go of the source's fund and needs a Setup of its own.
    fund_.reset();
}

}  // namespace game

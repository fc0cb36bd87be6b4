/*
 * Fills one card from a save summary and redirects its links when the popup is cloned. A null
 * summary hides the card and leaves its texts as they were.
 */
#include "screens/account/account_card_view.h"

#include "account/account_link_result.h"
#include "account/account_sync_text.h"

namespace game {

void AccountCardView::Set(const std::string& source, const RemotePlayerSummary* summary) {
    if (engine::GameObject* card = root.Get()) card->SetActive(summary != nullptr);
    if (summary == nullptr) return;
    if (engine::Text* text = sourceText.Get()) text->SetText(source);
    if (engine::Text* text = levelText.Get()) text->SetText(AccountSyncText::CardLevel(summary->Level));
    if (engine::Text* text = gemText.Get()) text->SetText(AccountSyncText::CardGem(summary->Gem));
}

// Each link must be listed here, or a cloned popup's card could go on writing to the original's
// objects.
void AccountCardView::Remap(const engine::CloneMap& clones) {
    root.Remap(clones);
    sourceText.Remap(clones);
    levelText.Remap(clones);
    gemText.Remap(clones);
}

}  // namespace game

/*
 * Sends a scripted buy and restore to the purchase manager and prints the notices that come back.
 * The constructor hooks Tell to the manager's notices, so they are told even when nothing was
 * asked for. Update waits for the start's end and a connected store, then asks once and counts
 * frames. Tell marks the requests as answered and holds each grant's line until its confirmation,
 * and Done reads those marks.
 */
#include "app/purchase_script.h"

#include <utility>

namespace app {

PurchaseScript::PurchaseScript(std::optional<std::string> buy, bool restore, bool confirmationsLost,
                               std::ostream& out)
    : buy_(std::move(buy)), restore_(restore), confirmationsLost_(confirmationsLost), out_(out) {
    // The callback holds a plain pointer to this object, so the object has to stay at its address
    // and alive while notices can arrive.
    if (const engine::Ref<game::PurchaseManager>& purchases = game::PurchaseManager::Instance())
        purchases->OnNotice = [this](const game::PurchaseNotice& notice) { Tell(notice); };
}

void PurchaseScript::Update(bool startEnded) {
    // Counting starts with the update after the request, so the frame that asks counts as 0.
    if (asked_) {
        ++framesSinceAsked_;
        return;
    }
    if (!startEnded || (!buy_ && !restore_)) return;
    const engine::Ref<game::PurchaseManager>& purchases = game::PurchaseManager::Instance();
    if (!purchases || !purchases->IsStoreInitialized()) {
        // The 600th unconnected update gives up. gaveUp_ keeps the message to one line, and a
        // store that connects later is still asked if updates go on.
        if (gaveUp_ || ++framesWaited_ < kConnectWaitFrames) return;
        gaveUp_ = true;
        out_ << "purchase: the store did not connect\n";
        return;
    }
    asked_ = true;
    if (buy_) purchases->BuyProduct(*buy_, "development");
    if (restore_) purchases->RestorePurchases();
}

bool PurchaseScript::Done() const {
    // Never holds a start without its own request: a confirmation that does not come leaves the job alone.
    if ((!buy_ && !restore_) || gaveUp_) return true;
    if (!asked_) return false;
    // This limit covers a missing answer and a missing confirmation alike.
    if (framesSinceAsked_ >= kConnectWaitFrames) return true;
    return (!buy_ || buyAnswered_) && (!restore_ || restoreAnswered_) && awaitingConfirmation_.empty();
}

void PurchaseScript::Tell(const game::PurchaseNotice& notice) {
    using Kind = game::PurchaseNotice::Kind;
    // Notices for other products are told as well, but only the product asked for settles the buy.
    const bool bought = buy_ && notice.productId == *buy_;
    switch (notice.kind) {
        case Kind::Granted:
        case Kind::AlreadyGranted: {
            const std::string line = notice.kind == Kind::Granted ? notice.productId + " granted"
                                                                  : notice.transactionId + " already granted";
            // No confirmation is expected in this mode, so the line is told at once and nothing is
            // left for Done to wait for.
            if (confirmationsLost_) {
                out_ << "purchase: " << line << "\n";
            } else {
                awaitingConfirmation_[notice.transactionId] = line;
            }
            if (bought) buyAnswered_ = true;
            break;
        }
        case Kind::Confirmed: {
            const auto found = awaitingConfirmation_.find(notice.transactionId);
            // A confirmation whose grant was not held here has no line to complete and is passed
            // over.
            if (found == awaitingConfirmation_.end()) break;
            out_ << "purchase: " << found->second << ", confirmed\n";
            awaitingConfirmation_.erase(found);
            break;
        }
        case Kind::Refused:
            out_ << "purchase: " << (notice.productId.empty() ? notice.transactionId : notice.productId)
                 << " refused: " << notice.reason << "\n";
            if (bought) buyAnswered_ = true;
            break;
        case Kind::RestoreSucceeded:
            if (!notice.productId.empty()) {
                out_ << "restore: " << notice.productId << " restored\n";
            } else {
                out_ << (notice.reason == "found" ? "restore: nothing new to restore\n"
                                                  : "restore: no purchases to restore\n");
            }
            restoreAnswered_ = true;
            break;
        case Kind::RestoreFailed:
            out_ << "restore: failed: " << notice.reason << "\n";
            restoreAnswered_ = true;
            break;
    }
    out_.flush();
}

}  // namespace app

#pragma once

namespace game {

class LayerManager;

// What the bot must never close on the main menu: the save choice (the `AccountSync` popup) and the account
// confirmations (unlinking an account). Main thread only.
enum class AccountPopupKind { None, SaveChoice, AccountConfirmation };

// The kind of account popup the top group holds, None for any other group or no popup.
AccountPopupKind AccountPopupOnTop(const LayerManager& layers);

// Presses the save choice's "keep this device's data"; true when the popup took the press.
bool KeepThisDevicesSave(const LayerManager& layers);

}  // namespace game

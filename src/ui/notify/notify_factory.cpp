/*
 * Keeps one maker function per key and calls it at each request, so badges of one key need not
 * share a logic.
 */
#include "ui/notify/notify_factory.h"

#include <map>

#include "engine/platform/static_resets.h"

namespace game {
namespace {

std::map<NotifyKeyName, NotifyFactory::Maker>& Table() {
    static std::map<NotifyKeyName, NotifyFactory::Maker> table;
    return table;
}

const engine::StaticResetRegistration kResetTable{"NotifyFactory", [] { Table().clear(); }};

}  // namespace

bool NotifyFactory::Register(NotifyKeyName key, Maker make) {
    // Get calls the stored maker without a check, so null must not enter the table.
    if (make == nullptr) return false;
    return Table().emplace(key, make).second;
}

bool NotifyFactory::Has(NotifyKeyName key) {
    return Table().contains(key);
}

std::unique_ptr<NotifyLogicBase> NotifyFactory::Get(NotifyKeyName key) {
    auto found = Table().find(key);
    return found != Table().end() ? found->second() : nullptr;
}

}  // namespace game

/*
 * Answers questions about one wheel's definition by reading the first element of Records and
 * handing out pointers into it. The field accessors go through Data and pass its null on, and the
 * slot, milestone and offer lookups build on those accessors, so they need no check of Records
 * themselves. Visual overrides lie outside the records and are searched directly. No entry is
 * copied, so a returned pointer dangles once the list or object it points into is changed or
 * destroyed.
 */
#include "events/fortune/fortune_so.h"

namespace game {
namespace {

// The first non-empty entry whose member `id` equals `wanted`; null when none does.
template <typename T>
const T* FindFortuneEntry(const std::vector<std::optional<T>>& list, const std::string& wanted,
                          std::string T::*id) {
    // The scan follows list order, so with duplicate ids the earliest entry wins. An empty wanted
    // string is no special case: it matches the first entry whose id is empty.
    for (const std::optional<T>& entry : list)
        if (entry && (*entry).*id == wanted) return &*entry;
    return nullptr;
}

}  // namespace

const FortuneData* FortuneSO::Data() const {
    // Calling front on an empty vector is undefined, so emptiness is tested first. Later records
    // are not tried when the first is empty.
    if (Records.empty() || !Records.front()) return nullptr;
    return &*Records.front();
}

const std::string* FortuneSO::FortuneId() const {
    const FortuneData* data = Data();
    return data != nullptr ? &data->FortuneId : nullptr;
}

const std::string* FortuneSO::DisplayName() const {
    const FortuneData* data = Data();
    return data != nullptr ? &data->DisplayName : nullptr;
}

const FortuneSlotList* FortuneSO::Slots() const {
    const FortuneData* data = Data();
    return data != nullptr ? &data->Slots : nullptr;
}

const FortuneMilestoneList* FortuneSO::Milestones() const {
    const FortuneData* data = Data();
    return data != nullptr ? &data->Milestones : nullptr;
}

const FortuneExchangeOfferList* FortuneSO::ExchangeOffers() const {
    const FortuneData* data = Data();
    return data != nullptr ? &data->ExchangeOffers : nullptr;
}

int32_t FortuneSO::PityThreshold() const {
    const FortuneData* data = Data();
    // An authored 100 stays 100, while 1, 0 and -5 all give 1.
    if (data == nullptr || data->PityThreshold < 2) return 1;
    return data->PityThreshold;
}

int FortuneSO::GetSpecialSlotIndex() const {
    const FortuneSlotList* slots = Slots();
    if (slots == nullptr) return -1;
    // Empty entries still count as positions, so the result indexes Slots directly: an empty
    // entry, a normal slot and a special slot give 2.
    for (size_t i = 0; i < slots->size(); ++i)
        if ((*slots)[i] && (*slots)[i]->IsSpecial) return static_cast<int>(i);
    return -1;
}

const FortuneSlotConfig* FortuneSO::GetSlot(const std::string& slotId) const {
    const FortuneSlotList* slots = Slots();
    if (slots == nullptr) return nullptr;
    return FindFortuneEntry(*slots, slotId, &FortuneSlotConfig::SlotId);
}

const FortuneMilestoneConfig* FortuneSO::GetMilestone(const std::string& milestoneId) const {
    const FortuneMilestoneList* milestones = Milestones();
    if (milestones == nullptr) return nullptr;
    return FindFortuneEntry(*milestones, milestoneId, &FortuneMilestoneConfig::MilestoneId);
}

const FortuneExchangeOfferConfig* FortuneSO::GetExchangeOffer(const std::string& offerId) const {
    const FortuneExchangeOfferList* offers = ExchangeOffers();
    if (offers == nullptr) return nullptr;
    return FindFortuneEntry(*offers, offerId, &FortuneExchangeOfferConfig::OfferId);
}

const FortuneVisualOverride* FortuneSO::GetVisual(const std::string& id) const {
    return FindFortuneEntry(VisualOverrides, id, &FortuneVisualOverride::Id);
}

}  // namespace game

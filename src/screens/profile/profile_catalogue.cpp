/*
 * Gives avatars and frames one common interface, choosing by kind_ between two parallel sets of
 * config, save lists, DataManager calls and events. What can be had comes from ConfigHolder, what
 * the player has comes from DataManager::PlayerData. Queries read these sources afresh each time,
 * so a change shows at the next call, and a missing source gives an empty or zero answer.
 */
#include "screens/profile/profile_catalogue.h"

#include <algorithm>

#include "config/config_holder.h"
#include "config/presentation/avatar_frame_config_so.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"

namespace game {
namespace {

// There are two levels of absence: no save gives a null pointer, and the list handle inside a save
// can itself be null. Both mean the id is not held.
bool ProfileListHolds(const List<int32_t>* list, int id) {
    return list != nullptr && *list && std::find((*list)->begin(), (*list)->end(), id) != (*list)->end();
}

// The icon field has a different name in each entry type, so the caller passes a pointer to that
// member and entry.*icon reads it.
template <class Entry, class Icon>
std::vector<ProfileEntry> ProfileEntriesOf(const std::vector<Entry>& list, Icon icon) {
    std::vector<ProfileEntry> entries;
    entries.reserve(list.size());
    for (const Entry& entry : list)
        entries.push_back({.Id = entry.ID, .Icon = entry.*icon, .Price = entry.Price});
    return entries;
}

}  // namespace

const ProfileCatalogue& ProfileCatalogue::Avatars() {
    // A function-local static is built on the first call and shared by all later ones, so
    // references to it stay valid while the program runs.
    static const ProfileCatalogue avatars(ProfileItemKind::Avatar);
    return avatars;
}

const ProfileCatalogue& ProfileCatalogue::Frames() {
    static const ProfileCatalogue frames(ProfileItemKind::Frame);
    return frames;
}

const char* ProfileCatalogue::ItemName() const {
    return kind_ == ProfileItemKind::Avatar ? "avatar" : "frame";
}

const char* ProfileCatalogue::Placement() const {
    return kind_ == ProfileItemKind::Avatar ? "profile_avatar" : "profile_frame";
}

std::vector<ProfileEntry> ProfileCatalogue::Entries() const {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder) return {};
    if (kind_ == ProfileItemKind::Avatar)
        return holder->AvatarConfigSO ? ProfileEntriesOf(holder->AvatarConfigSO->avatarConfigList,
                                                         &AvatarConfigSOData::AvatarIcon)
                                      : std::vector<ProfileEntry>{};
    return holder->FrameConfigSO
               ? ProfileEntriesOf(holder->FrameConfigSO->frameConfigList, &FrameConfigSOData::FrameIcon)
               : std::vector<ProfileEntry>{};
}

// Asks the config for the single entry instead of building the whole list as Entries does, and
// returns a copy that does not point into the config.
std::optional<ProfileEntry> ProfileCatalogue::Find(int id) const {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder) return std::nullopt;
    if (kind_ == ProfileItemKind::Avatar) {
        const AvatarConfigSOData* entry =
            holder->AvatarConfigSO ? holder->AvatarConfigSO->GetAvatarConfigByID(id) : nullptr;
        if (entry == nullptr) return std::nullopt;
        return ProfileEntry{.Id = entry->ID, .Icon = entry->AvatarIcon, .Price = entry->Price};
    }
    const FrameConfigSOData* entry =
        holder->FrameConfigSO ? holder->FrameConfigSO->GetFrameConfigByID(id) : nullptr;
    if (entry == nullptr) return std::nullopt;
    return ProfileEntry{.Id = entry->ID, .Icon = entry->FrameIcon, .Price = entry->Price};
}

bool ProfileCatalogue::IsOwned(int id) const {
    // Id 0 is owned by everyone, even without a save or an entry in the list.
    return id == 0 || ProfileListHolds(OwnedList(), id);
}

bool ProfileCatalogue::IsNew(int id) const {
    return ProfileListHolds(NewList(), id);
}

bool ProfileCatalogue::HasNew() const {
    const List<int32_t>* fresh = NewList();
    return fresh != nullptr && *fresh && !(*fresh)->empty();
}

// Counts the saved list only. A list of 3 and 5 gives 2, although IsOwned also accepts 0.
int ProfileCatalogue::OwnedCount() const {
    const List<int32_t>* owned = OwnedList();
    return owned != nullptr && *owned ? static_cast<int>((*owned)->size()) : 0;
}

// The pointer leads into the live save, so use it at once and do not keep it.
const List<int32_t>* ProfileCatalogue::OwnedList() const {
    if (!DataManager::PlayerData) return nullptr;
    PlayerData& save = *DataManager::PlayerData;
    return kind_ == ProfileItemKind::Avatar ? &save.AvatarOwnedList : &save.FrameOwnedList;
}

const List<int32_t>* ProfileCatalogue::NewList() const {
    if (!DataManager::PlayerData) return nullptr;
    PlayerData& save = *DataManager::PlayerData;
    return kind_ == ProfileItemKind::Avatar ? &save.NewAvatarOwnedList : &save.NewFrameOwnedList;
}

int ProfileCatalogue::EquippedId() const {
    // Without a save the answer is 0, the id that IsOwned always accepts.
    if (!DataManager::PlayerData) return 0;
    return kind_ == ProfileItemKind::Avatar ? DataManager::PlayerData->AvatarId
                                            : DataManager::PlayerData->FrameId;
}

// An avatar is marked on a matching id alone, while a frame must be owned too. With id 7 equipped
// but not in the owned list, avatar 7 shows the mark and frame 7 does not.
bool ProfileCatalogue::ShowsEquippedMark(int id) const {
    if (id != EquippedId()) return false;
    return kind_ == ProfileItemKind::Avatar || IsOwned(id);
}

void ProfileCatalogue::Select(int id) const {
    if (kind_ == ProfileItemKind::Avatar) {
        DataManager::SelectAvatar(id);
    } else {
        DataManager::SelectFrame(id);
    }
}

void ProfileCatalogue::Equip(int id) const {
    if (kind_ == ProfileItemKind::Avatar) {
        DataManager::EquipAvatar(id);
    } else {
        DataManager::EquipFrame(id);
    }
}

void ProfileCatalogue::Purchase(int id) const {
    if (kind_ == ProfileItemKind::Avatar) {
        DataManager::PurchaseAvatar(id);
    } else {
        DataManager::PurchaseFrame(id);
    }
}

// Only announces the id, on a separate event for each kind, so avatar listeners do not hear frame
// presses; the call into DataManager is Select.
void ProfileCatalogue::RaiseCellSelected(int id) const {
    if (kind_ == ProfileItemKind::Avatar) {
        GameEventBus::OnSelectAvatarCell.Invoke(id);
    } else {
        GameEventBus::OnSelectFrameCell.Invoke(id);
    }
}

}  // namespace game

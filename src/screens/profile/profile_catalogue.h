#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/presentation/price.h"
#include "config/sprite.h"
#include "data/records/record_types.h"

namespace game {

enum class ProfileItemKind { Avatar, Frame };

// One avatar or frame of the configuration as the profile shows it.
struct ProfileEntry {
    int Id = 0;
    Sprite Icon;
    game::Price Price;
};

// The avatars or the frames: their configured entries and the player's owned, new and equipped ones. Id 0
// counts as always owned. Reads the configuration holder and the save as they are at each call; without
// them the catalogue is empty and nothing is owned beyond id 0.
class ProfileCatalogue {
public:
    static const ProfileCatalogue& Avatars();
    static const ProfileCatalogue& Frames();

    ProfileItemKind Kind() const { return kind_; }
    // "avatar" or "frame", as analytics name the item.
    const char* ItemName() const;
    // "profile_avatar" or "profile_frame".
    const char* Placement() const;

    // In the configuration's order.
    std::vector<ProfileEntry> Entries() const;
    std::optional<ProfileEntry> Find(int id) const;
    bool IsOwned(int id) const;
    bool IsNew(int id) const;
    bool HasNew() const;
    int OwnedCount() const;
    int EquippedId() const;
    // Frames mark only an owned equipped entry; avatars mark the equipped id whatever it is.
    bool ShowsEquippedMark(int id) const;

    // The entry chosen (its new badge goes), equipped, or bought and equipped; each saves.
    void Select(int id) const;
    void Equip(int id) const;
    void Purchase(int id) const;
    // Tells the profile popup a cell of this catalogue was chosen.
    void RaiseCellSelected(int id) const;

private:
    explicit ProfileCatalogue(ProfileItemKind kind) : kind_(kind) {}
    // The save's lists of this catalogue; nullptr without a save.
    const List<int32_t>* OwnedList() const;
    const List<int32_t>* NewList() const;

    ProfileItemKind kind_;
};

}  // namespace game

/*
 * Holds the profile's avatar and frame lists and finds an entry, or just its picture, by id. Both
 * classes work alike: the public list is the data, and a private ProfileItemConfig receives that
 * list on each call to look up, rebuild or renumber.
 */
#pragma once

#include <vector>

#include "config/presentation/price.h"
#include "config/presentation/profile_item_config.h"
#include "config/sprite.h"

namespace game {

struct AvatarConfigSOData {
    int ID = 0;
    Sprite AvatarIcon;
    // The type is written with its namespace because the member has the same name and hides it
    // inside the struct.
    game::Price Price;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("ID", self.ID);
        v.Member("AvatarIcon", self.AvatarIcon);
        v.Member("Price", self.Price);
    }
};

struct FrameConfigSOData {
    int ID = 0;
    Sprite FrameIcon;
    game::Price Price;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("ID", self.ID);
        v.Member("FrameIcon", self.FrameIcon);
        v.Member("Price", self.Price);
    }
};

// The profile avatars; id 0 is owned by every player.
class AvatarConfigSO {
public:
    std::vector<AvatarConfigSOData> avatarConfigList;

    const PositionMap<int>& AvatarConfigs() { return avatarConfigs_.Configs(avatarConfigList); }
    const AvatarConfigSOData* GetAvatarConfigByID(int id) {
        return avatarConfigs_.Find(avatarConfigList, id);
    }
    // Answers null for an unknown id. The pointer leads into the found entry, so it must not be
    // kept beyond that entry's lifetime.
    const Sprite* GetAvatarIconSpriteByID(int id) {
        const AvatarConfigSOData* entry = GetAvatarConfigByID(id);
        return entry ? &entry->AvatarIcon : nullptr;
    }
    void RebuildDictionary() { avatarConfigs_.Rebuild(avatarConfigList); }
    void OnEdited() { avatarConfigs_.Renumber(avatarConfigList); }

private:
    ProfileItemConfig<AvatarConfigSOData> avatarConfigs_;

public:
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        // Only the list is described; the look-up helper is left out, as it works from the list it
        // is handed.
        v.Member("avatarConfigList", self.avatarConfigList);
    }
};

// The profile frames; id 0 is owned by every player.
class FrameConfigSO {
public:
    std::vector<FrameConfigSOData> frameConfigList;

    const PositionMap<int>& FrameConfigs() { return frameConfigs_.Configs(frameConfigList); }
    const FrameConfigSOData* GetFrameConfigByID(int id) { return frameConfigs_.Find(frameConfigList, id); }
    // Same contract as the avatar look-up: null when no frame has the id, otherwise a pointer into
    // the entry itself.
    const Sprite* GetFrameIconSpriteByID(int id) {
        const FrameConfigSOData* entry = GetFrameConfigByID(id);
        return entry ? &entry->FrameIcon : nullptr;
    }
    void RebuildDictionary() { frameConfigs_.Rebuild(frameConfigList); }
    void OnEdited() { frameConfigs_.Renumber(frameConfigList); }

private:
    ProfileItemConfig<FrameConfigSOData> frameConfigs_;

public:
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("frameConfigList", self.frameConfigList);
    }
};

}  // namespace game

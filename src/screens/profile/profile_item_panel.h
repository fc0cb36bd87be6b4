#pragma once

#include <vector>

#include "engine/content/object_link.h"
#include "engine/scene/transform.h"
#include "screens/profile/profile_item_cell.h"
#include "ui/widgets/loading/panel_base.h"

namespace game {

// The list of one catalogue's cells in the profile popup. The cells are built when the screen is authored
// (InitData); at run time the panel only shows, hides and refreshes them.
class ProfileItemPanel : public PanelBase {
public:
    std::vector<engine::ObjectLink<ProfileItemCell>> cells;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("cells", self.cells);
    }

    // Replaces the cells with one copy of cellTemplate per configured entry, in order, with its id and icon.
    void InitData(const ProfileItemCell& cellTemplate, engine::Transform& container);
    // Shows or hides the panel (alpha and input); shown, every cell is refreshed.
    void SetActive(bool active) override;
    void RefreshCells();
    const ProfileCatalogue& Catalogue() const { return catalogue_; }

    void OnCloned(const engine::CloneMap& clones) override;

protected:
    explicit ProfileItemPanel(const ProfileCatalogue& catalogue) : catalogue_(catalogue) {}

private:
    const ProfileCatalogue& catalogue_;
};

class AvatarPanel final : public ProfileItemPanel {
public:
    AvatarPanel() : ProfileItemPanel(ProfileCatalogue::Avatars()) {}
};

// Also wakes its own object when shown while inactive.
class FramePanel final : public ProfileItemPanel {
public:
    FramePanel() : ProfileItemPanel(ProfileCatalogue::Frames()) {}
    void SetActive(bool active) override;
};

}  // namespace game

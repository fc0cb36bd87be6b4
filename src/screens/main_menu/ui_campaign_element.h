#pragma once

#include <string>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/state_handles/image_state_handle.h"

namespace game {

// One stage of the main menu's campaign strip: its number, its level icon and a look by difficulty
// (10 plain, 20 hard, 30 extreme; one more for the current stage). Main thread only.
class UICampaignElement : public engine::Behaviour {
public:
    static constexpr int kPlainStateCode = 10;
    static constexpr int kHardStateCode = 20;
    static constexpr int kExtremeStateCode = 30;

    engine::ObjectLink<engine::Text> levelTxt;
    engine::ObjectLink<engine::Image> iconImg;
    std::vector<engine::ObjectLink<ImageStateHandle>> imageStates;
    int _stateDefault = 0;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("levelTxt", self.levelTxt);
        v.Member("iconImg", self.iconImg);
        v.Member("imageStates", self.imageStates);
        v.Member("_stateDefault", self._stateDefault);
    }

    int CurrentLevel() const { return currentLevel_; }

    // Shows the stage number `level`; icon and look come from the level entry `levelLoop`, and stay as they
    // were without one.
    void SetLevel(int level, int levelLoop);
    void SetState(int state);
    void PlayState();
    void OnLanguageChanged(std::string language);

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void WriteLevelText();

    int currentLevel_ = 0;
};

}  // namespace game

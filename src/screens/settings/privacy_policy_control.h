#pragma once

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"

namespace game {

// The privacy-policy and terms buttons: each opens its page of the build's settings content in the
// system's browser.
class PrivacyPolicyControl final : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Button> policyButton;
    engine::ObjectLink<engine::Button> termButton;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("policyButton", self.policyButton);
        v.Member("termButton", self.termButton);
    }

    void OpenPrivacyPolicy();
    void OpenTerms();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game

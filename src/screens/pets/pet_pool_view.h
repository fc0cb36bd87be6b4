#pragma once

#include <string>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

class PetElementInfoView;
struct PetDefinitionSO;

// One pool of pet cells with a title and a count over the collection's total. Its cells are made from the
// template on demand and reused: the list only grows, cells beyond the bound list are deactivated. A bound
// cell's object is named "Pet_<id>".
class PetPoolView final : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Text> poolName;
    // Optional: "shown/total".
    engine::ObjectLink<engine::Text> countTxt;
    engine::ObjectLink<engine::RectTransform> content;
    engine::ObjectLink<PetElementInfoView> elementTemplate;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("poolName", self.poolName);
        v.Member("countTxt", self.countTxt);
        v.Member("content", self.content);
        v.Member("elementTemplate", self.elementTemplate);
    }

    void Bind(const std::string& title, const std::vector<const PetDefinitionSO*>& pets, int totalCount);
    // The first active cell bound to the pet; none without one.
    engine::RectTransform* GetElementRect(int petId) const;
    engine::RectTransform* GetFirstActiveElementRect() const;
    // The cells made so far, active or not.
    const std::vector<engine::Ref<PetElementInfoView>>& Elements() const { return elements_; }

    void OnCloned(const engine::CloneMap& clones) override;

private:
    std::vector<engine::Ref<PetElementInfoView>> elements_;
};

}  // namespace game

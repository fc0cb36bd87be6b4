/*
 * Registers the challenge screens' component types under the names by which content refers to
 * them. UIItemChallengeDetail brings its own pair of functions, one to add the component and read
 * its JSON fields and one to resolve its links afterwards; the other types use the templated
 * Register.
 */
#include "screens/challenges/challenge_component_types.h"

#include <nlohmann/json.hpp>

#include "engine/content/component_types.h"
#include "engine/json/field_reader.h"
#include "offers/passes/challenge_card_visual.h"
#include "offers/passes/energy_challenge_card_visual.h"
#include "screens/challenges/ui_challenge_game_play_layer.h"
#include "screens/challenges/ui_challenge_layer.h"
#include "screens/challenges/ui_challenge_view.h"
#include "screens/challenges/ui_item_challenge_detail.h"
#include "screens/challenges/ui_popup_challenge_detail.h"
#include "screens/screen_component_types.h"

namespace game {
namespace {

engine::Component* AddUIItemChallengeDetailFromContent(engine::GameObject& object,
                                                       const nlohmann::json& fields,
                                                       engine::json::FieldContext& context) {
    // Fail must not return, here and below: the next steps treat fields as an object and
    // dereference item.
    if (!fields.is_object()) context.Fail("expected an object");
    auto* item = object.AddComponent<UIItemChallengeDetail>();
    if (item == nullptr) context.Fail("the component could not be added");
    // Runs before any field is read, so a misspelt key is refused instead of being silently
    // ignored.
    engine::ComponentTypes::RefuseUnknownFields(*item, fields, context);
    engine::json::FieldReader<nlohmann::json> reader(fields, context);
    // Describe names each field to the reader, so a field added there is read here without further
    // changes.
    UIItemChallengeDetail::Describe(reader, *item);
    return item;
}

void ResolveUIItemChallengeDetail(engine::Component& component, engine::GameObject& root,
                                  engine::json::FieldContext& context) {
    // This type needs both steps: the reward cell's own resolver, then the links its Describe
    // lists.
    ResolveUIItemTemplate(component, root, context);
    engine::ComponentTypes::ResolveDescribedLinks<UIItemChallengeDetail>(component, root, context);
}

}  // namespace

void RegisterChallengeComponentTypes(engine::ComponentTypes& types) {
    types.Register<UIChallengeLayer>("UIChallengeLayer");
    types.Register<UIChallengeView>("UIChallengeView");
    types.Register("UIItemChallengeDetail", &AddUIItemChallengeDetailFromContent,
                   &ResolveUIItemChallengeDetail);
    types.Register<UIPopupChallengeDetail>("UIPopupChallengeDetail");
    types.Register<UIChallengeGamePlayLayer>("UIChallengeGamePlayLayer");
    types.Register<EquipmentChallengeCardVisual>("EquipmentChallengeCardVisual");
    types.Register<AllChallengeCardVisual>("AllChallengeCardVisual");
    types.Register<EnergyChallengeCardVisual>("EnergyChallengeCardVisual");
}

}  // namespace game

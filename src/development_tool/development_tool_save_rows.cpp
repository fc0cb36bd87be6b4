// The save-record rows of the development tool: one row per member of the save record on the Profile,
// Progress, Resources, Gameplay and Other tabs, and SAVE.
#include <algorithm>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "data/data_manager.h"
#include "development_tool/development_tool_controller.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"

namespace game {
namespace {

// Turns the members of the save record into editable rows and writes the edits back on SAVE.
// CreateFieldRow picks a row by member name and then by value kind, and the rows read and write a
// staged JSON copy held by editor_, not the live record. Lists and nested records are redrawn from
// that copy after a structural change, so an edit has to reach it before a redraw or it is lost.
// Save parses the remaining inputs through valueCommits_, fieldInputs_ and listFieldInputs_, then
// applies the copy to the live record. Callbacks keep references to member descriptors, which must
// therefore outlive the rows.
constexpr engine::Vector4 kFieldPanelColour{0.27f, 0.34f, 0.45f, 1.0f};
constexpr engine::Vector4 kNestedListColour{0.22f, 0.29f, 0.39f, 1.0f};
constexpr engine::Vector4 kNestedItemColour{0.3f, 0.38f, 0.5f, 1.0f};
constexpr engine::Vector4 kChosenEnumColour{0.12f, 0.55f, 0.35f, 1.0f};
constexpr engine::Vector4 kOtherEnumColour{0.18f, 0.28f, 0.42f, 1.0f};

// Creates a named panel whose layout group, vertical or horizontal, is the template argument. The
// name is set before the caller adds children, as CreateInput registers an input under its
// parent's name.
template <class Group>
engine::GameObject* SaveRowPanel(engine::Transform* parent, const std::string& name, engine::Vector4 colour,
                                 int marginX, int marginY, float spacing) {
    engine::GameObject* panel = DevelopmentToolController::CreatePanel(parent, colour);
    panel->SetName(name);
    auto* group = panel->AddComponent<Group>();
    engine::RectOffset padding;
    padding.left = padding.right = marginX;
    padding.top = padding.bottom = marginY;
    group->SetPadding(padding);
    group->SetSpacing(spacing);
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    // Children of a vertical group are widened to fill the panel; in a horizontal group they share
    // the width by their own layout elements, so a label can stay fixed while the input grows.
    group->SetChildForceExpandWidth(std::is_same_v<Group, engine::VerticalLayoutGroup>);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    return panel;
}

// Extends a JSON pointer by one list item: an empty path, "Items" and 2 give "/Items/2", and from
// there "Parts" and 0 give "/Items/2/Parts/0". The index counts from 0, unlike the item numbers on
// screen. Names are not escaped, so a member name must not contain "/" or "~".
std::string ItemPointer(const std::string& path, const std::string& member, size_t index) {
    return path + "/" + member + "/" + std::to_string(index);
}

}  // namespace

// The name checks come before the switch on kind, because these members have rows of their own or
// are shown as read-only whatever their type is.
void DevelopmentToolController::CreateFieldRow(const SaveMemberDescriptor& member) {
    const std::string& name = member.name;
    if (name == "PlayerStats") {
        CreateCombatStatsRows();
        return;
    }
    if (name == "PlayerUpgradeStats" || name == "MainMenuUpgradeData" || name == "HeroMasteryDataList" ||
        name == "SelectedHeroId") {
        // CreateReadOnlyRow names the object after the friendly label; the rename puts the
        // record's own member name back.
        CreateReadOnlyRow(Content(), FriendlyFieldName(name),
                          "Dữ liệu vĩnh viễn không chỉnh tại đây. Dùng tab Hero hoặc menu nâng cấp.")
            ->gameObject()
            ->SetName(name);
        return;
    }
    switch (member.type->kind) {
        case SaveValueKind::List:
            CreateListFieldRow(member);
            return;
        case SaveValueKind::Dictionary:
            CreateReadOnlyRow(Content(), FriendlyFieldName(name),
                              "Dictionary data is not supported by this tool yet")
                ->gameObject()
                ->SetName(name);
            return;
        case SaveValueKind::Record:
            CreateObjectFieldRow(member);
            return;
        // Strings, numbers and booleans end here, and so do enumerations: at the top level an
        // enumeration is edited as text, while inside a record it gets buttons.
        default:
            CreateSimpleFieldRow(member);
    }
}

// One line with a label and an input. No listener is attached: the text stays in the input until
// Save finds it through fieldInputs_ and parses it.
void DevelopmentToolController::CreateSimpleFieldRow(const SaveMemberDescriptor& member) {
    engine::GameObject* panel =
        SaveRowPanel<engine::HorizontalLayoutGroup>(Content(), member.name, kFieldPanelColour, 18, 12, 14);
    DevelopmentToolController::SizeElement(panel, 0, 94);
    // The type name goes on a second line at 62% of the label's size, so about 25 against 40.
    engine::Text* label = CreateText(panel->transform(),
                                     FriendlyFieldName(member.name) + "\n<size=62%><color=#C4D2E3>" +
                                         member.type->typeName + "</color></size>",
                                     40, engine::TextAlignment::MiddleLeft);
    // The fixed label width lines up the inputs of successive rows.
    DevelopmentToolController::SizeElement(label->gameObject(), 340, 0);
    engine::InputField* input =
        CreateInput(panel->transform(), FormatValue(editor_.Staged(member.name), *member.type), false);
    input->textComponent->SetFontSize(36);
    DevelopmentToolController::SizeElement(input->gameObject(), 0, 64)->SetFlexibleWidth(1);
    fieldInputs_[member.name] = input;
}

// Builds the fixed part of a list row, the panel and its header, and leaves the items to
// BuildListItems, which can then be run again on its own.
void DevelopmentToolController::CreateListFieldRow(const SaveMemberDescriptor& member) {
    nlohmann::json& list = editor_.Staged(member.name);
    // Whatever is not an array, null included, becomes an empty array in the staged copy, so the
    // code below can count and index it.
    if (!list.is_array()) list = nlohmann::json::array();
    engine::GameObject* panel =
        SaveRowPanel<engine::VerticalLayoutGroup>(Content(), member.name, kFieldPanelColour, 18, 14, 12);
    engine::GameObject* header = CreatePanel(panel->transform(), {0.0f, 0.0f, 0.0f, 0.0f});
    header->SetName(member.name + "/Header");
    DevelopmentToolController::SizeElement(header, 0, 60);
    auto* headerLayout = header->AddComponent<engine::HorizontalLayoutGroup>();
    headerLayout->SetChildControlWidth(true);
    headerLayout->SetChildControlHeight(true);
    headerLayout->SetChildForceExpandWidth(false);
    engine::Text* label = CreateText(header->transform(), FriendlyFieldName(member.name), 40,
                                     engine::TextAlignment::MiddleLeft);
    // The label takes the spare width and so pushes the button to the right end of the header.
    DevelopmentToolController::SizeElement(label->gameObject(), 0, 0)->SetFlexibleWidth(1);
    engine::Transform* panelTransform = panel->transform();
    // The new item goes into the staged copy first and the rows are then redrawn from it. The
    // descriptor supplies the default, so the item has the right type from the start.
    AddButton(
        header->transform(), "+ ADD",
        [this, &member, panelTransform] {
            editor_.Staged(member.name).push_back(member.type->item->makeDefault());
            BuildListItems(member, panelTransform);
        },
        kGreen, 120, 42);
    listFieldInputs_[member.name] = {};
    BuildListItems(member, panelTransform);
}

// Discards the item rows and makes them anew from the staged list, so numbers and captured indexes
// match the list again after an insertion or removal.
void DevelopmentToolController::BuildListItems(const SaveMemberDescriptor& member, engine::Transform* panel) {
    // Counted up before any button is made, so the buttons below capture the number of this build
    // and those of earlier builds no longer match it.
    const int version = ++listBuildVersions_[member.name];
    // The 1 spares the panel's first child, the header, which holds the + ADD button.
    DiscardRows(panel, 1);
    auto& inputs = listFieldInputs_[member.name];
    // Save rebuilds the list from these inputs in order, so entries of the previous build must go
    // before new ones are added.
    inputs.clear();
    const SaveTypeDescriptor& itemType = *member.type->item;
    const nlohmann::json& list = editor_.Staged(member.name);
    for (size_t i = 0; i < list.size(); ++i) {
        engine::GameObject* row = CreatePanel(panel, {0.0f, 0.0f, 0.0f, 0.0f});
        row->SetName(member.name + "/Item " + std::to_string(i + 1));
        DevelopmentToolController::SizeElement(row, 0, 72);
        auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
        layout->SetSpacing(10);
        layout->SetChildControlWidth(true);
        layout->SetChildControlHeight(true);
        layout->SetChildForceExpandWidth(false);
        engine::Text* number =
            CreateText(row->transform(), std::to_string(i + 1), 28, engine::TextAlignment::MiddleCenter);
        DevelopmentToolController::SizeElement(number->gameObject(), 45, 0);
        engine::InputField* input = CreateInput(row->transform(), FormatValue(list[i], itemType), false);
        input->textComponent->SetFontSize(34);
        DevelopmentToolController::SizeElement(input->gameObject(), 0, 62)->SetFlexibleWidth(1);
        inputs.emplace_back(input);
        // Ending an edit stores the item when it parses; a bad text keeps the item's value.
        input->onEndEdit().AddListener(
            engine::Delegate<const std::string&>::Closure(input, [this, &member, i](const std::string& text) {
                nlohmann::json& items = editor_.Staged(member.name);
                // The list may have become shorter since this row was made, so the index is
                // checked again.
                if (i >= items.size()) return;
                try {
                    items[i] = ParseValue(text, *member.type->item, member.name);
                } catch (const SaveEditError&) {
                }
            }));
        AddButton(
            row->transform(), "REMOVE",
            [this, &member, panel, version, i] {
                // A second click on a button of an earlier build (the rows were rebuilt) removes nothing.
                nlohmann::json& items = editor_.Staged(member.name);
                if (listBuildVersions_[member.name] != version || i >= items.size()) return;
                // The items after this one move down by one place, which makes the captured
                // indexes of the other rows wrong until the redraw on the next line.
                items.erase(i);
                BuildListItems(member, panel);
            },
            kRed, 110, 42);
    }
}

// Shows a record as a title and an area of fields. The area is emptied and filled again by a
// refresh function that is handed down to the nested rows, so any button in them can redraw the
// whole record.
void DevelopmentToolController::CreateObjectFieldRow(const SaveMemberDescriptor& member) {
    nlohmann::json& value = editor_.Staged(member.name);
    // The bound rows draw nothing unless their owner is a JSON object, so a null record is
    // replaced by its default before they are built.
    if (value.is_null()) value = member.type->makeDefault();
    engine::GameObject* panel =
        SaveRowPanel<engine::VerticalLayoutGroup>(Content(), member.name, kFieldPanelColour, 18, 14, 12);
    CreateText(panel->transform(), FriendlyFieldName(member.name), 42, engine::TextAlignment::MiddleLeft);
    engine::GameObject* area = SaveRowPanel<engine::VerticalLayoutGroup>(
        panel->transform(), member.name + "/Fields", {0.0f, 0.0f, 0.0f, 0.0f}, 0, 0, 10);
    // A tracked reference and not a bare pointer, since a refresh may be called when the area is
    // already gone.
    engine::Ref<engine::Transform> areaRef = area->transform();
    // The function has to pass itself on to the rows it builds, so it lives behind a shared
    // pointer. Inside, it holds itself weakly: a strong capture would make it own itself and it
    // would never be freed.
    auto refresh = std::make_shared<std::function<void()>>();
    *refresh = [this, &member, areaRef, weak = std::weak_ptr<std::function<void()>>(refresh)] {
        engine::Transform* fields = areaRef.Get();
        const auto self = weak.lock();
        if (fields == nullptr || !self) return;
        DiscardRows(fields, 0);
        // An empty path stands for the member itself; nested list items extend it.
        BuildObjectFields(fields, *member.type, {member.name, ""}, *self);
    };
    // The panel's life holds the refresh its buttons call.
    area->AddComponent<engine::LayoutElement>();
    // This is the owning reference. Without it the function would be freed when this method
    // returns, and the copies held by the buttons would fail to lock it and do nothing.
    objectRefreshes_.push_back(refresh);
    (*refresh)();
}

// Finds a place in the staged copy anew at each use. Callbacks store the field and path, not the
// returned pointer, because adding or removing items can move the JSON values. Null means that the
// path no longer exists, for example "/Items/2" once the list has only two items.
nlohmann::json* DevelopmentToolController::StagedAt(const StagedPlace& place) {
    nlohmann::json& member = editor_.Staged(place.field);
    if (place.path.empty()) return &member;
    const nlohmann::json::json_pointer pointer(place.path);
    return member.contains(pointer) ? &member.at(pointer) : nullptr;
}

// Adds one row per member of the record at owner. With CreateNestedListRow it forms a recursion: a
// list of records calls back here for each item with a longer path. A record or dictionary that is
// directly a member ends in a read-only row.
void DevelopmentToolController::BuildObjectFields(engine::Transform* parent, const SaveTypeDescriptor& type,
                                                  const StagedPlace& owner,
                                                  const std::function<void()>& refresh) {
    // Pointers are sorted by name and the descriptor's own order stays as it is. The references
    // that the rows capture lead to the descriptors themselves, so they remain good after this
    // local vector is gone.
    std::vector<const SaveMemberDescriptor*> members;
    for (const SaveMemberDescriptor& member : type.members) members.push_back(&member);
    std::ranges::sort(members, {}, &SaveMemberDescriptor::name);
    for (const SaveMemberDescriptor* member : members) {
        switch (member->type->kind) {
            case SaveValueKind::List:
                CreateNestedListRow(parent, *member, owner, refresh);
                break;
            case SaveValueKind::Enumeration:
                CreateBoundEnumRow(parent, *member, owner, refresh);
                break;
            case SaveValueKind::String:
            case SaveValueKind::Boolean:
            case SaveValueKind::Integer:
            case SaveValueKind::FloatingPoint:
                CreateBoundValueRow(parent, *member, owner);
                break;
            case SaveValueKind::Dictionary:
            case SaveValueKind::Record:
                CreateReadOnlyRow(parent, FriendlyFieldName(member->name),
                                  "Nested data is not supported by this tool yet");
                break;
        }
    }
}

// Binds one input to a simple member of the record at owner. Nothing is drawn if that place is
// missing or is not an object.
void DevelopmentToolController::CreateBoundValueRow(engine::Transform* parent,
                                                    const SaveMemberDescriptor& member,
                                                    const StagedPlace& owner) {
    const nlohmann::json* record = StagedAt(owner);
    if (record == nullptr || !record->is_object()) return;
    engine::GameObject* row =
        SaveRowPanel<engine::HorizontalLayoutGroup>(parent, member.name, {0.0f, 0.0f, 0.0f, 0.0f}, 0, 0, 14);
    DevelopmentToolController::SizeElement(row, 0, 82);
    engine::Text* label =
        CreateText(row->transform(), FriendlyFieldName(member.name), 33, engine::TextAlignment::MiddleLeft);
    DevelopmentToolController::SizeElement(label->gameObject(), 350, 0);
    // A member that the record lacks is shown as empty text.
    const auto found = record->find(member.name);
    engine::InputField* input = CreateInput(
        row->transform(), found == record->end() ? std::string() : FormatValue(*found, *member.type), false);
    input->textComponent->SetFontSize(32);
    DevelopmentToolController::SizeElement(input->gameObject(), 0, 66)->SetFlexibleWidth(1);
    // The commit parses the text into the staged record; SAVE runs every commit and stops at a failure.
    engine::Ref<engine::InputField> inputRef = input;
    // Does nothing when the input or the record has gone. A text that does not parse throws, and
    // the two callers treat that differently: the end of an edit ignores it, while Save stops and
    // reports it.
    auto commit = [this, &member, owner, inputRef] {
        engine::InputField* field = inputRef.Get();
        nlohmann::json* target = StagedAt(owner);
        if (field == nullptr || target == nullptr) return;
        (*target)[member.name] =
            ParseValue(field->text(), *member.type, owner.field + owner.path + "/" + member.name);
    };
    // The key spells out the full place, such as "Bag/Items/2/Count" for field "Bag", path
    // "/Items/2" and member "Count". A redrawn row has the same key, so its commit replaces the
    // old one.
    valueCommits_[owner.field + owner.path + "/" + member.name] = commit;
    input->onEndEdit().AddListener(
        engine::Delegate<const std::string&>::Closure(input, [commit](const std::string&) {
            try {
                commit();
            } catch (const SaveEditError&) {
            }
        }));
}

// Shows an enumeration as one button per value. A click stores the number, not the name, and the
// refresh then redraws the record so that the highlight moves.
void DevelopmentToolController::CreateBoundEnumRow(engine::Transform* parent,
                                                   const SaveMemberDescriptor& member,
                                                   const StagedPlace& owner,
                                                   const std::function<void()>& refresh) {
    nlohmann::json* record = StagedAt(owner);
    if (record == nullptr || !record->is_object()) return;
    // A missing member yields null here, and the number test further down then leaves every button
    // in the unchosen colour.
    const nlohmann::json current = record->value(member.name, nlohmann::json());
    engine::GameObject* row =
        SaveRowPanel<engine::HorizontalLayoutGroup>(parent, member.name, {0.0f, 0.0f, 0.0f, 0.0f}, 0, 0, 10);
    DevelopmentToolController::SizeElement(row, 0, 82);
    engine::Text* label =
        CreateText(row->transform(), FriendlyFieldName(member.name), 33, engine::TextAlignment::MiddleLeft);
    DevelopmentToolController::SizeElement(label->gameObject(), 220, 0);
    for (const auto& [name, number] : member.type->enumValues) {
        const bool chosen = current.is_number() && current.get<int64_t>() == number;
        engine::Button* button = AddButton(
            row->transform(), name,
            [this, &member, owner, number = number, refresh] {
                nlohmann::json* target = StagedAt(owner);
                if (target == nullptr) return;
                (*target)[member.name] = number;
                refresh();
            },
            chosen ? kChosenEnumColour : kOtherEnumColour, 86, 52);
        // The buttons are only 86 wide, so the caption is brought down from CreateButton's size of
        // 27.
        if (auto* caption = button->gameObject()->GetComponentInChildren<engine::Text>())
            caption->SetFontSize(16);
    }
}

// Draws a list inside a record, with its items edited either as a single input or, for records, as
// a panel of their own fields. Adding and removing change the staged list and then call refresh,
// which redraws the whole enclosing record and so renews the count and the captured indexes.
void DevelopmentToolController::CreateNestedListRow(engine::Transform* parent,
                                                    const SaveMemberDescriptor& member,
                                                    const StagedPlace& owner,
                                                    const std::function<void()>& refresh) {
    nlohmann::json* record = StagedAt(owner);
    if (record == nullptr || !record->is_object()) return;
    // Indexing adds the member as null when the record lacks it; the next line turns that, or any
    // other value that is not an array, into an empty list.
    nlohmann::json& list = (*record)[member.name];
    if (!list.is_array()) list = nlohmann::json::array();
    engine::GameObject* panel =
        SaveRowPanel<engine::VerticalLayoutGroup>(parent, member.name, kNestedListColour, 14, 10, 8);
    engine::GameObject* header = SaveRowPanel<engine::HorizontalLayoutGroup>(
        panel->transform(), member.name + "/Header", {0.0f, 0.0f, 0.0f, 0.0f}, 0, 0, 10);
    DevelopmentToolController::SizeElement(header, 0, 46);
    engine::Text* label = CreateText(
        header->transform(), FriendlyFieldName(member.name) + " (" + std::to_string(list.size()) + ")", 30,
        engine::TextAlignment::MiddleLeft);
    DevelopmentToolController::SizeElement(label->gameObject(), 0, 0)->SetFlexibleWidth(1);
    const SaveTypeDescriptor& itemType = *member.type->item;
    AddButton(
        header->transform(), "+ ADD",
        [this, &member, owner, refresh] {
            nlohmann::json* target = StagedAt(owner);
            if (target == nullptr) return;
            (*target)[member.name].push_back(member.type->item->makeDefault());
            refresh();
        },
        kGreen, 105, 40);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string itemName = "Item " + std::to_string(i + 1);
        // Shared by both kinds of item row. The owner is looked up again and the index checked at
        // the click, since the list may have changed after the row was drawn.
        auto remove = [this, &member, owner, refresh, i] {
            nlohmann::json* target = StagedAt(owner);
            if (target == nullptr || i >= (*target)[member.name].size()) return;
            (*target)[member.name].erase(i);
            refresh();
        };
        if (!itemType.IsSimpleOrText()) {
            // The fields of an item are bound to a JSON object, so a null item is given its
            // default before they are built.
            if (list[i].is_null()) list[i] = itemType.makeDefault();
            engine::GameObject* item = SaveRowPanel<engine::VerticalLayoutGroup>(panel->transform(), itemName,
                                                                                 kNestedItemColour, 10, 8, 6);
            engine::GameObject* itemHeader = SaveRowPanel<engine::HorizontalLayoutGroup>(
                item->transform(), itemName + "/Header", {0.0f, 0.0f, 0.0f, 0.0f}, 0, 0, 10);
            DevelopmentToolController::SizeElement(itemHeader, 0, 44);
            DevelopmentToolController::SizeElement(
                CreateText(itemHeader->transform(), itemName, 28, engine::TextAlignment::MiddleLeft)
                    ->gameObject(),
                0, 0)
                ->SetFlexibleWidth(1);
            AddButton(itemHeader->transform(), "REMOVE", remove, kRed, 105, 40);
            // The item becomes the owner of the rows below it. The same refresh is passed down, so
            // a change at any depth redraws from the top of the record.
            BuildObjectFields(item->transform(), itemType,
                              {owner.field, ItemPointer(owner.path, member.name, i)}, refresh);
            continue;
        }
        engine::GameObject* row = SaveRowPanel<engine::HorizontalLayoutGroup>(
            panel->transform(), itemName, {0.0f, 0.0f, 0.0f, 0.0f}, 0, 0, 8);
        DevelopmentToolController::SizeElement(row, 0, 62);
        engine::InputField* input = CreateInput(row->transform(), FormatValue(list[i], itemType), false);
        input->textComponent->SetFontSize(30);
        DevelopmentToolController::SizeElement(input->gameObject(), 0, 0)->SetFlexibleWidth(1);
        engine::Ref<engine::InputField> inputRef = input;
        const std::string place = owner.field + ItemPointer(owner.path, member.name, i);
        // The index check matters after a removal: when a list goes from three items to two, the
        // redraw replaces the commits of items 0 and 1, but one for item 2 may still be in
        // valueCommits_ and must not write past the end.
        auto commit = [this, &member, owner, inputRef, i, place] {
            engine::InputField* field = inputRef.Get();
            nlohmann::json* target = StagedAt(owner);
            if (field == nullptr || target == nullptr || i >= (*target)[member.name].size()) return;
            (*target)[member.name][i] = ParseValue(field->text(), *member.type->item, place);
        };
        // Registered for Save under the same kind of key as a bound value, for example
        // "Bag/Items/2".
        valueCommits_[place] = commit;
        input->onEndEdit().AddListener(
            engine::Delegate<const std::string&>::Closure(input, [commit](const std::string&) {
                try {
                    commit();
                } catch (const SaveEditError&) {
                }
            }));
        AddButton(row->transform(), "REMOVE", remove, kRed, 105, 40);
    }
}

// Gathers the open inputs into the staged copy, applies it to the live record and waits for the
// save to finish. Without a loaded record it returns and leaves the status as it was. After a
// failed parse the rows handled before it keep their new values in the staged copy, and the live
// record has not been touched.
engine::Task<void> DevelopmentToolController::Save() {
    if (!DataManager::PlayerData) co_return;
    // Every changed row is parsed into the staged copy first; the live record is written only when all of
    // them parse, so a bad field leaves nothing half-applied for the next autosave to keep.
    try {
        // Runs the edits inside nested records; top-level values and lists follow in the two loops
        // below. The first exception leaves all three.
        for (const auto& [place, commit] : valueCommits_) commit();
        for (const auto& [name, input] : fieldInputs_) {
            // The inputs are kept by name only, so the descriptor that knows the type is looked up
            // again; a name without one is skipped.
            const SaveMemberDescriptor* member = SaveRecordEditor::FindField(name);
            if (member != nullptr && input)
                editor_.Staged(name) = ParseValue(input->text(), *member->type, name);
        }
        for (const auto& [name, inputs] : listFieldInputs_) {
            const SaveMemberDescriptor* member = SaveRecordEditor::FindField(name);
            if (member == nullptr) continue;
            // The list is put together separately and replaces the staged one as a whole, so a bad
            // item leaves the staged list as it was.
            nlohmann::json list = nlohmann::json::array();
            for (size_t i = 0; i < inputs.size(); ++i) {
                if (!inputs[i]) continue;
                // The place named in an error counts from 1, like the numbers beside the rows: a
                // bad third item of "Items" is reported as "Items[3]".
                list.push_back(ParseValue(inputs[i]->text(), *member->type->item,
                                          name + "[" + std::to_string(i + 1) + "]"));
            }
            editor_.Staged(name) = std::move(list);
        }
        // Inside the try as well, so an exception thrown while applying is shown in the status
        // like a parse error.
        editor_.ApplyTo(*DataManager::PlayerData);
    } catch (const std::exception& error) {
        SetStatus(std::string("Không thể lưu: ") + error.what());
        co_return;
    }
    SetStatus("Đang lưu local và server...");
    // The controller may be destroyed while the save is awaited. The reference is tested after the
    // wait and before the status is set, as that would otherwise use a dead object.
    const engine::Ref<DevelopmentToolController> self = this;
    engine::Task<std::string> save = SaveRecordFailure();
    const std::string failure = co_await std::move(save);
    if (!self) co_return;
    // An empty string from the save means success; anything else is the reason and is shown to the
    // user.
    SetStatus(failure.empty() ? "Đã lưu local và gửi đồng bộ server." : "Không thể lưu: " + failure);
}

}  // namespace game

// The coloured blocks with a summary and button rows that the Challenge and Resources tabs are made of.
#include "development_tool/development_tool_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/vertical_layout_group.h"

namespace game {
namespace {

constexpr engine::Vector4 kBlockColour{0.24f, 0.31f, 0.45f, 1.0f};

}  // namespace

// Adds a coloured block to the tab's content and returns its transform as the parent for the
// caller's rows. The vertical layout stretches the children to the block's width but does not
// stretch their heights, so spare height stays empty. minHeight is only a lower bound: the Spawn
// tab passes 0 and lets its rows decide.
engine::Transform* DevelopmentToolController::CreateSectionBlock(const std::string& name, float minHeight) {
    engine::GameObject* block = CreateChild(Content(), name);
    block->AddComponent<engine::Image>()->SetColor(kBlockColour);
    auto* layout = block->AddComponent<engine::VerticalLayoutGroup>();
    engine::RectOffset padding;
    padding.left = padding.right = 18;
    padding.top = padding.bottom = 14;
    layout->SetPadding(padding);
    layout->SetSpacing(10);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(false);
    LayoutElementOf(block)->SetMinHeight(minHeight);
    return block->transform();
}

// Adds a row inside a block from CreateSectionBlock and returns its transform, to which the caller
// adds the buttons. Forced width expansion shares the row's width among them, while their heights
// are not stretched.
engine::Transform* DevelopmentToolController::CreateBlockButtonRow(engine::Transform* block,
                                                                   const std::string& name) {
    engine::GameObject* row = CreateChild(block, name);
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    LayoutElementOf(row)->SetMinHeight(60);
    return row->transform();
}

}  // namespace game

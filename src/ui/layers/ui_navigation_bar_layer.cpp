#include "ui/layers/ui_navigation_bar_layer.h"

#include "engine/platform/static_resets.h"

namespace game {

BottomBarTabType UINavigationBarLayer::currentTab_ = BottomBarTabType::None;

namespace {
const engine::StaticResetRegistration kResetTab{
    "UINavigationBarLayer::currentTab",
    [] { UINavigationBarLayer::SetBottomBarTabActive(BottomBarTabType::None, false); }};
}  // namespace

void UINavigationBarLayer::SetBottomBarTabActive(BottomBarTabType type, bool /*animate*/) {
    currentTab_ = type;
}

}  // namespace game

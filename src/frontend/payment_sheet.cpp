/*
 * Draws the sheet and answers presses on it from one layout, computed anew on each call, so
 * buttons are hit where they are drawn as long as both calls get the same screen size. Whether the
 * sheet shows is asked of the store each time and not kept here. A release on a button passes the
 * answer to that store.
 */
#include "frontend/payment_sheet.h"

#include <algorithm>
#include <memory>

#include "engine/services/outside_services.h"
#include "engine/services/sandbox_store.h"
#include "frontend/overlay_shapes.h"

namespace frontend {

namespace {

// Over every UI layer, under the placeholder ad and the display's notches.
constexpr SortKey kSheetKey{DrawLayer::Ui, (1 << 30) - 1};

// Null for no store, for a store of another kind and for a sandbox store with nothing to pay, so
// callers need one test.
std::shared_ptr<engine::SandboxStore> SandboxStoreShowingSheet() {
    auto store = std::dynamic_pointer_cast<engine::SandboxStore>(engine::OutsideServices::Store());
    return store && store->AwaitingPayment() ? store : nullptr;
}

struct SheetLayout {
    float unit = 0;
    engine::Vector2 panelMax;
    engine::Vector2 cancelMin, cancelMax;
    engine::Vector2 buyMin, buyMax;
};

// On 1080 x 1920 the unit is 54: the panel is 672 high, Cancel spans (108, 108) to (486, 378) and
// Buy (594, 108) to (972, 378). The buttons end at 0.35 of the shorter side, so they never pass
// the panel's top at 0.35 of the height.
SheetLayout SheetOn(engine::Vector2 size) {
    const float unit = std::min(size.x, size.y) / 20;
    const float top = unit * 7;
    return {.unit = unit,
            .panelMax = {size.x, size.y * 0.35f},
            .cancelMin = {unit * 2, unit * 2},
            .cancelMax = {size.x / 2 - unit, top},
            .buyMin = {size.x / 2 + unit, unit * 2},
            .buyMax = {size.x - unit * 2, top}};
}

// The square in the middle of a button that holds its mark.
struct MarkSquare {
    engine::Vector2 min, max;
};

MarkSquare MarkOf(engine::Vector2 min, engine::Vector2 max) {
    const float half = (max.y - min.y) * 0.35f;
    const engine::Vector2 centre{(min.x + max.x) / 2, (min.y + max.y) / 2};
    return {{centre.x - half, centre.y - half}, {centre.x + half, centre.y + half}};
}

}  // namespace

void AddPaymentSheet(DrawList& list) {
    if (!SandboxStoreShowingSheet()) return;
    const engine::Vector2 size = list.screenSize();
    const SheetLayout sheet = SheetOn(size);
    list.SetState(kSheetKey, kNoTexture, std::nullopt);
    AddBox(list, {0, 0}, size, {0, 0, 0, 150});
    AddBox(list, {0, 0}, sheet.panelMax, {236, 238, 242, 255});
    AddBox(list, sheet.cancelMin, sheet.cancelMax, {150, 154, 162, 255});
    const MarkSquare cross = MarkOf(sheet.cancelMin, sheet.cancelMax);
    AddCross(list, cross.min, cross.max, sheet.unit, {255, 255, 255, 255});
    AddBox(list, sheet.buyMin, sheet.buyMax, {46, 160, 80, 255});
    const MarkSquare tick = MarkOf(sheet.buyMin, sheet.buyMax);
    AddTick(list, tick.min, tick.max, sheet.unit, {255, 255, 255, 255});
}

bool PaymentSheetTakesPress(engine::Vector2 screenPoint, engine::Vector2 screenSize, bool released) {
    const auto store = SandboxStoreShowingSheet();
    if (!store) return false;
    // A press is claimed at once but answers nothing until its release.
    if (!released) return true;
    const SheetLayout sheet = SheetOn(screenSize);
    // The buttons lie two units apart, so one release gives at most one answer; elsewhere it is
    // taken without effect.
    if (BoxHolds(sheet.buyMin, sheet.buyMax, screenPoint)) store->AnswerPayment(true);
    if (BoxHolds(sheet.cancelMin, sheet.cancelMax, screenPoint)) store->AnswerPayment(false);
    return true;
}

}  // namespace frontend

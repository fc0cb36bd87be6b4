/*
 * Answers each channel request by taking an item from the row's pool and flying it to the row's
 * landing place. InitData fills the map and subscribes; Find calls it too, so a SetEndKey that
 * comes before Awake still reaches its row. For a row with a canvas, Launch in PlayAnim is paired
 * with Land in the landing callback, and the last landing schedules the return of the sorting
 * order. The map points into RewardEffectDataList, so that vector must not grow, shrink or be
 * reordered once mapped.
 */
#include "reward_views/fly/reward_effect_manager.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform_utility.h"
#include "reward_views/fly/fly_item_flight.h"
#include "reward_views/fly/reward_flight_channel.h"
#include "ui/layers/popup_reward_layer.h"

namespace game {

namespace {

constexpr float kEffectRestoreDelaySeconds = 1.0f;

RewardFlightChannel::Callback Handler(RewardEffectManager* manager) {
    return RewardFlightChannel::Callback::Bind<&RewardEffectManager::PlayAnim>(manager);
}

}  // namespace

RewardEffectManager::RewardEffectManager(const RewardEffectManager& other)
    : MonoSingleton<RewardEffectManager>(other), RewardEffectDataList(other.RewardEffectDataList) {}

void RewardEffectManager::Awake() {
    MonoSingleton<RewardEffectManager>::Awake();
    // A component that is not the singleton's instance returns before it maps rows or listens on
    // the channel.
    if (!IsInstance()) return;
    InitData();
}

void RewardEffectManager::InitData() {
    if (!rows_.empty()) return;
    for (RewardFlyEffectData& row : RewardEffectDataList) {
        rows_[row.RewardType] = &row;
        RewardFlightChannel::Instance().Append(row.RewardType, Handler(this));
    }
}

RewardFlyEffectData* RewardEffectManager::Find(RewardType type) {
    InitData();
    auto found = rows_.find(static_cast<int32_t>(type));
    return found != rows_.end() ? found->second : nullptr;
}

void RewardEffectManager::SetEndKey(RewardType type, engine::RectTransform* landing) {
    if (RewardFlyEffectData* row = Find(type)) row->endRectTransform = landing;
}

void RewardEffectManager::SetCanvasParent(RewardType type, engine::Canvas* canvas) {
    if (RewardFlyEffectData* row = Find(type)) row->canvasParent = canvas;
}

void RewardEffectManager::PlayAnim(int32_t rewardType, engine::RectTransform* start) {
    RewardFlyEffectData* row = Find(static_cast<RewardType>(rewardType));
    // Without a usable landing place or prefab the request is dropped before the pool, the canvas
    // or the popup is touched.
    if (row == nullptr || !engine::IsAlive(start) || !row->endRectTransform ||
        !row->endRectTransform->gameObject()->activeInHierarchy() || !row->prefab) {
        return;
    }
    if (!row->_objectPool) {
        row->_objectPool = std::make_unique<MonoPool<engine::RectTransform>>(row->prefab.Get(), transform());
    }
    row->_objectPool->BeginSetup();
    row->_startPos = engine::RectTransformUtility::PivotScreenPosition(*start);
    engine::RectTransform* item = row->_objectPool->Get(true);
    if (item != nullptr) {
        engine::Canvas* canvas = row->canvasParent.Get();
        if (canvas != nullptr) row->_canvasRaise->Launch(canvas, 1);
        PopupRewardLayerBase::NotifyRewardFlightStarted(start, PopupRewardLayerBase::DefaultFlightDuration);
        const FlyItemPath path{
            .from = row->_startPos,
            .to = engine::RectTransformUtility::PivotScreenPosition(*row->endRectTransform),
            .scaleStart = row->scaleStart,
            .scaleEnd = row->scaleEnd,
            .duration = row->duration,
        };
        // Keeps the canvas this item was launched with, because SetCanvasParent may change the row
        // during the flight. In the callback, IsSet tells whether Launch counted this item, so
        // Land runs only for counted ones.
        const engine::Ref<engine::Canvas> raised(canvas);
        // Drops ended tweens first, so the list does not grow with every request.
        std::erase_if(flights_, [](const engine::Tween& flight) { return !flight.IsActive(); });
        flights_.push_back(StartItemFlight(item, path, this, [this, raise = row->_canvasRaise, raised] {
            if (raised.IsSet() && raise->Land()) {
                CanvasOrderRaise::RestoreDelayed(raise, *this, raised, kEffectRestoreDelaySeconds);
            }
        }));
    }
    row->_objectPool->EndSetup();
}

void RewardEffectManager::OnDisable() {
    // Moving the list out leaves flights_ empty before the first Kill, so nothing a Kill sets off
    // can disturb the loop.
    std::vector<engine::Tween> flights = std::move(flights_);
    flights_.clear();
    for (engine::Tween& flight : flights) flight.Kill();
    // Follows the kills, so none of the listed flights is still running when the counts are
    // forgotten.
    for (RewardFlyEffectData& row : RewardEffectDataList)
        row._canvasRaise->RestoreNow(row.canvasParent.Get());
}

void RewardEffectManager::OnDestroy() {
    for (const RewardFlyEffectData& row : RewardEffectDataList) {
        // One Remove for each row mirrors the one Append for each row in InitData, also when two
        // rows share a type.
        RewardFlightChannel::Instance().Remove(row.RewardType, Handler(this));
    }
}

}  // namespace game

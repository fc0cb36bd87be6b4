/*
 * Plays a popup's entrance whenever its layer is shown, by way of a listener that Awake adds and
 * OnDestroy removes. PlayAnim collapses the panel and backdrop through popIn, then runs two tweens
 * and a timer of equal duration side by side. Each replay first kills whatever the last one left
 * running.
 */
#include "ui/widgets/animations/popup_animation.h"

#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_targets.h"
#include "engine/tween/tweener.h"

namespace game {

void PopupAnimation::PlayAnim() {
    CancelTweens();
    // The tweens below are given end values only, so scale 0 and alpha 0 must be in place before
    // they are created.
    popIn.Prepare();
    OnStartAnim.Invoke();
    if (engine::RectTransform* panel = popIn.panelRect.Get()) {
        panelMotion_ = engine::TweenTargets::LocalScale(panel->transform(), engine::Vector3{1.0f}, duration)
                           .SetEase(easeType);
    }
    if (engine::CanvasGroup* dim = popIn.dimCanvasGroup.Get())
        dimMotion_ = engine::TweenTargets::Alpha(dim, 1, duration).SetEase(easeType);
    // The end has its own timer, so OnCompleteAnim does not depend on the panel or the backdrop
    // being set.
    completion_ =
        engine::Tweener::Timer(duration).SetLink(this).OnComplete([this] { OnCompleteAnim.Invoke(); });
}

void PopupAnimation::Reset() {
    if (!m_uiCoreLayer) m_uiCoreLayer = gameObject()->GetComponent<LayerBase>();
    popIn.FillDefaults(*gameObject());
}

void PopupAnimation::Awake() {
    popIn.Prepare();
    if (LayerBase* layer = m_uiCoreLayer.Get())
        layer->OnShowLayer().AddListener(engine::Delegate<>::Bind<&PopupAnimation::PlayAnim>(this));
}

void PopupAnimation::OnDestroy() {
    if (LayerBase* layer = m_uiCoreLayer.Get())
        layer->OnShowLayer().RemoveListener(engine::Delegate<>::Bind<&PopupAnimation::PlayAnim>(this));
    CancelTweens();
}

void PopupAnimation::OnCloned(const engine::CloneMap& clones) {
    m_uiCoreLayer = clones.Remap(m_uiCoreLayer);
    popIn.Remap(clones);
}

void PopupAnimation::CancelTweens() {
    for (engine::Tween* motion : {&panelMotion_, &dimMotion_, &completion_}) {
        if (motion->IsActive()) motion->Kill();
    }
}

}  // namespace game

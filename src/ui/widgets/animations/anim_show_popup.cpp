/*
 * Runs a popup's pop-in as one tween sequence, started by its layer's show event. Awake subscribes
 * PlayAnim to that event and OnDestroy unsubscribes it. Each play cancels the sequence before it,
 * so two never drive the same panel, then prepares popIn and builds a new one. Panel and backdrop
 * are both optional.
 */
#include "ui/widgets/animations/anim_show_popup.h"

#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweener.h"

namespace game {

void AnimShowPopup::PlayAnim() {
    Cancel();
    popIn.Prepare();
    OnStartAnim.Invoke();
    engine::Sequence sequence = engine::Tweener::NewSequence();
    if (engine::RectTransform* panel = popIn.panelRect.Get()) {
        engine::Transform* scaled = panel->transform();
        sequence.Join(
            engine::Tweener::Build([scaled] { return scaled->localScale(); },
                                   [scaled](engine::Vector3 value) { scaled->SetLocalScale(value); },
                                   engine::Vector3{1.0f}, duration)
                .SetEase(easeType));
    }
    if (engine::CanvasGroup* dim = popIn.dimCanvasGroup.Get()) {
        sequence.Join(engine::Tweener::Build([dim] { return dim->alpha(); },
                                             [dim](float value) { dim->SetAlpha(value); }, 1.0f, duration)
                          .SetEase(easeType));
    }
    // Stretches the sequence beyond its tweens: with duration 0.4 and interval 0.2 it lasts 0.6 s,
    // so completion comes 0.2 s after the pop-in. The timer also keeps this length when panel and
    // backdrop are unset.
    sequence.Insert(0, engine::Tweener::Timer(duration + interval));
    // The sequence moves this object's panel and backdrop; it is stopped when this goes.
    _sequenceBuilder = sequence.AsTween().SetLink(this).OnComplete([this] { OnCompleteAnim.Invoke(); });
}

void AnimShowPopup::Reset() {
    if (!layerBase) layerBase = gameObject()->GetComponent<LayerBase>();
    popIn.FillDefaults(*gameObject());
}

void AnimShowPopup::Awake() {
    popIn.Prepare();
    if (LayerBase* layer = layerBase.Get())
        layer->OnShowLayer().AddListener(engine::Delegate<>::Bind<&AnimShowPopup::PlayAnim>(this));
}

void AnimShowPopup::OnDestroy() {
    if (LayerBase* layer = layerBase.Get())
        layer->OnShowLayer().RemoveListener(engine::Delegate<>::Bind<&AnimShowPopup::PlayAnim>(this));
    Cancel();
}

void AnimShowPopup::OnCloned(const engine::CloneMap& clones) {
    // Points the copy at its own layer and panel rather than those of the source.
    layerBase = clones.Remap(layerBase);
    popIn.Remap(clones);
}

void AnimShowPopup::Cancel() {
    if (_sequenceBuilder.IsActive()) _sequenceBuilder.Kill();
}

}  // namespace game

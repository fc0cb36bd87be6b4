/*
 * Reveals a list of blocks in turn. PlayAnim puts the complete steps into their hidden pose and
 * gives each a timer; when it fires, RevealStep starts that step's fade, slide and bounce. The
 * places to slide back to are kept in restPositions_, index for index with steps. Timers and
 * tweens all go into activeMotions_, so CancelMotions can stop the whole reveal on a replay, on
 * disable or on destruction.
 */
#include "ui/widgets/animations/ui_step_reveal_animation.h"

#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_targets.h"
#include "engine/tween/tweener.h"

namespace game {
namespace {

// The scale of a hidden block, from which its bounce grows to bounceScale before settling at 1.
constexpr float kPreparedScale = 0.85f;
// The first step waits this long, so it never begins in the frame of PlayAnim.
constexpr float kShortestStepWait = 0.001f;
// The part of the bounce spent growing; of the default 0.3 s, 0.18 s go up and 0.12 s come back.
constexpr float kRiseShare = 0.6f;

// A tween of one axis of the local scale; it dies with the rectangle.
engine::Tween ScaleAxis(engine::RectTransform* rect, int axis, float endValue, float duration) {
    // The lambdas hold a bare pointer to the transform, which is why the tween has to be linked to
    // the rectangle.
    engine::Transform* scaled = rect->transform();
    return engine::Tweener::To([scaled, axis] { return scaled->localScale()[axis]; },
                               [scaled, axis](float value) {
                                   // The scale is read afresh and one component replaced, so the x
                                   // and y tweens can run side by side without overwriting each
                                   // other.
                                   engine::Vector3 scale = scaled->localScale();
                                   scale[axis] = value;
                                   scaled->SetLocalScale(scale);
                               },
                               endValue, duration)
        .SetLink(rect);
}

}  // namespace

UIStepRevealAnimation::UIStepRevealAnimation(const UIStepRevealAnimation& other)
    : engine::Behaviour(other),
      m_uiCoreLayer(other.m_uiCoreLayer),
      useLayerEvents(other.useLayerEvents),
      steps(other.steps),
      autoPlayOnEnable(other.autoPlayOnEnable),
      stepDelay(other.stepDelay),
      fadeDuration(other.fadeDuration),
      slideDistance(other.slideDistance),
      slideInDuration(other.slideInDuration),
      scaleBounceDuration(other.scaleBounceDuration),
      bounceScale(other.bounceScale) {}

void UIStepRevealAnimation::PlayAnim() {
    // Has to come before the poses below; a first capture made after them would take places
    // already lowered by slideDistance.
    CaptureRestPositions();
    CancelMotions();
    // All complete steps are hidden up front, so later blocks are not visible while they wait for
    // their turn.
    for (size_t i = 0; i < steps.size(); ++i) {
        const StepData& step = steps[i];
        if (!step.IsComplete()) continue;
        step.canvasGroup->SetAlpha(0);
        step.rect->transform()->SetLocalScale(engine::Vector3{kPreparedScale});
        step.rect->SetAnchoredPosition(restPositions_[i] + engine::Vector2{0.0f, -slideDistance});
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i].IsComplete()) continue;
        // The wait goes by the index in steps, so an incomplete step still uses up its slot: at
        // 0.18 s apart, step 2 starts after 0.36 s even when step 1 is skipped.
        const float wait = stepDelay * static_cast<float>(i);
        activeMotions_.push_back(
            engine::Tweener::Timer(wait > 0 ? wait : kShortestStepWait).SetLink(this).OnComplete([this, i] {
                RevealStep(i);
            }));
    }
}

void UIStepRevealAnimation::AutoPopulateSteps() {
    steps.clear();
    const engine::Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        const engine::GameObject* child = own->GetChild(i)->gameObject();
        auto* group = child->GetComponent<engine::CanvasGroup>();
        auto* rect = child->GetComponent<engine::RectTransform>();
        if (group && rect) steps.push_back({group, rect});
    }
}

void UIStepRevealAnimation::Reset() {
    m_uiCoreLayer = gameObject()->GetComponentInParent<LayerBase>(true);
    AutoPopulateSteps();
}

void UIStepRevealAnimation::Awake() {
    if (!useLayerEvents) return;
    if (LayerBase* layer = m_uiCoreLayer.Get())
        layer->OnShowLayer().AddListener(engine::Delegate<>::Bind<&UIStepRevealAnimation::PlayAnim>(this));
}

void UIStepRevealAnimation::OnEnable() {
    if (PlaysOnEnable()) PlayAnim();
}

void UIStepRevealAnimation::OnDestroy() {
    if (LayerBase* layer = m_uiCoreLayer.Get())
        layer->OnShowLayer().RemoveListener(engine::Delegate<>::Bind<&UIStepRevealAnimation::PlayAnim>(this));
    CancelMotions();
}

void UIStepRevealAnimation::OnCloned(const engine::CloneMap& clones) {
    m_uiCoreLayer = clones.Remap(m_uiCoreLayer);
    for (StepData& step : steps) {
        step.canvasGroup = clones.Remap(step.canvasGroup);
        step.rect = clones.Remap(step.rect);
    }
}

bool UIStepRevealAnimation::PlaysOnEnable() const {
    // With layer events on and a layer set, the layer's show does the playing and enabling must
    // not start a second reveal. Without a layer, enabling takes over.
    return autoPlayOnEnable && (!useLayerEvents || !m_uiCoreLayer);
}

void UIStepRevealAnimation::CaptureRestPositions() {
    // Captured places are reused, because a replay in mid-slide would otherwise take a displaced
    // position as the place of rest. They are read again only when the number of steps has
    // changed.
    if (restPositionsCaptured_ && restPositions_.size() == steps.size()) return;
    restPositions_.clear();
    for (const StepData& step : steps) {
        const engine::RectTransform* rect = step.rect.Get();
        // A step without a rectangle still gets an entry, which keeps the indexes in line with
        // steps.
        restPositions_.push_back(rect ? rect->anchoredPosition() : engine::Vector2{0.0f});
    }
    restPositionsCaptured_ = true;
}

void UIStepRevealAnimation::CancelMotions() {
    for (engine::Tween& motion : activeMotions_) {
        if (motion.IsActive()) motion.Kill();
    }
    activeMotions_.clear();
}

void UIStepRevealAnimation::RevealStep(size_t index) {
    // This runs from a timer, so the list may have shrunk or the step lost a part since PlayAnim.
    if (index >= steps.size() || !steps[index].IsComplete()) return;
    engine::RectTransform* rect = steps[index].rect.Get();
    const engine::Vector2 rest =
        index < restPositions_.size() ? restPositions_[index] : rect->anchoredPosition();
    activeMotions_.push_back(engine::TweenTargets::Alpha(steps[index].canvasGroup.Get(), 1, fadeDuration)
                                 .SetEase(engine::Ease::OutQuad));
    // The slide starts from the lowered place even if something moved the block while it waited.
    rect->SetAnchoredPosition(rest + engine::Vector2{0.0f, -slideDistance});
    activeMotions_.push_back(
        engine::TweenTargets::AnchoredPosition(rect, rest, slideInDuration).SetEase(engine::Ease::OutBack));
    const float rise = kRiseShare * scaleBounceDuration;
    const float settle = (1 - kRiseShare) * scaleBounceDuration;
    // The rise may end after the rectangle has gone, so the callback keeps a Ref and asks it
    // again.
    engine::Ref<engine::RectTransform> bounced = rect;
    // Both axes rise for the same time, but only the x tween carries the completion, which settles
    // x and y together; a second one on y would start the settling twice.
    activeMotions_.push_back(
        ScaleAxis(rect, 0, bounceScale, rise)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete([this, bounced, settle] {
                engine::RectTransform* target = bounced.Get();
                if (!target) return;
                for (int axis : {0, 1})
                    activeMotions_.push_back(
                        ScaleAxis(target, axis, 1, settle).SetEase(engine::Ease::InOutQuad));
            }));
    activeMotions_.push_back(ScaleAxis(rect, 1, bounceScale, rise).SetEase(engine::Ease::OutQuad));
}

}  // namespace game

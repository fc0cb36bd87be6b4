#pragma once

namespace engine {

class RectTransform;

// Runs the layout passes over rectangle trees: for a root, the horizontal input pass (children first),
// the horizontal placement (self controllers, then the others, parents first), then the same two for
// the vertical axis. Marked roots are rebuilt before the UI is drawn or hit-tested. Main thread only.
class LayoutRebuilder {
public:
    // Marks the layout holding rect for a rebuild: the highest ancestor reached through parents that
    // carry an enabled layout group (rect itself when its parent carries none; nothing when rect then
    // controls no layout either).
    static void MarkLayoutForRebuild(RectTransform& rect);
    // rect's size changed: marks its layout and that of every descendant that stretches with it. Nothing
    // when the layout placing rect made the change: that is its own output. A size a pass changes otherwise
    // (a fitter's) is laid out again at the next rebuild.
    static void MarkResized(RectTransform& rect);
    // Runs the passes over rect and below now; the marked rebuilds stay pending.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Rebuilds every marked root still alive, in the order marked; marks made meanwhile wait.
    static void RebuildPending();
};

}  // namespace engine

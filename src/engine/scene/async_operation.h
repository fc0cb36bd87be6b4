#pragma once

#include <functional>
#include <vector>

namespace engine {

// Progress of a scene load or unload, advanced by the host at the end of each frame.
class AsyncOperation {
public:
    using Callback = std::function<void(AsyncOperation&)>;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // While false, a load stops at progress 0.9 and its scene is not built.
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    // Called once when the operation is done; at once when it already is.
    void AddCompleted(Callback callback);

private:
    friend class SceneRegistry;
    void SetProgress(float progress) { progress_ = progress; }
    void Complete();

    float progress_ = 0.0f;
    bool done_ = false;
    bool allowSceneActivation_ = true;
    std::vector<Callback> completed_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/frame_time.h"
#include "engine/object.h"
#include "engine/scene/behaviour_list.h"
#include "engine/scene/grouped_behaviour_lists.h"
#include "engine/scene/scene_registry.h"

namespace engine {

class AnimatedComponent;
class Behaviour;
class Component;
class GameObject;

// Everything in play: the objects, their scenes, the per-frame lists and the destruction queues.
// One per host.
class World {
public:
    World(std::string firstSceneName, int sceneLoadFrames);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // The world of the current host; throws std::logic_error when there is no host.
    static World& Current();

    SceneRegistry& scenes() { return scenes_; }
    GameObject* NewGameObject(std::string name, Scene* scene);
    size_t objectCount() const { return objects_.size(); }
    size_t updateCount() const { return updates_.size(); }
    size_t lateUpdateCount() const { return lateUpdates_.size(); }

    // Ends object at the end of the frame in which delaySeconds of scaled time have passed.
    void Destroy(Object* object, float delaySeconds);
    // Ends object now (callbacks included); its memory is released at the end of the frame.
    void DestroyImmediate(Object* object);
    // Ends every object of every scene now.
    void DestroyEverything();

    // Frame phases, in the host's order.
    void BeginFrame(double time) { time_ = time; }
    void RunStarts();
    void RunUpdates();
    // Advances the animated components of live objects, in creation order.
    void RunAnimations(const FrameTime& time);
    void RunLateUpdates();
    void RunEndOfFrame();

    // Calls visit for every woken behaviour on a live object, in scene and hierarchy order.
    template <class F>
    void ForEachLiveBehaviour(F&& visit) {
        for (const Ref<Behaviour>& behaviour : CollectLiveBehaviours()) {
            if (behaviour) visit(*behaviour);
        }
    }

private:
    friend class AnimatedComponent;
    friend class Behaviour;

    struct DelayedDestroy {
        Ref<Object> object;
        double due;
    };

    void DestroyTree(GameObject* root);
    void DestroyComponent(Component* component);
    void Release(GameObject* object);
    void RunDueDestroys();
    std::vector<Ref<Behaviour>> CollectLiveBehaviours() const;

    // Declared before the objects so that it outlives every component that removes itself from it.
    SlotList<AnimatedComponent> animations_;
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
    // Ended objects, kept until the end of the frame so that running calls can finish.
    std::vector<std::unique_ptr<Object>> released_;
    GroupedBehaviourLists updates_{&Behaviour::updateSlot_, &Behaviour::updateGroup_};
    GroupedBehaviourLists lateUpdates_{&Behaviour::lateUpdateSlot_, &Behaviour::lateUpdateGroup_};
    std::vector<Ref<Behaviour>> startQueue_;
    // The starts being run; swapped with startQueue_ so that both keep their capacity across frames.
    std::vector<Ref<Behaviour>> startsRunning_;
    std::vector<Ref<Object>> pendingDestroys_;
    std::vector<DelayedDestroy> delayedDestroys_;
    double time_ = 0;
    SceneRegistry scenes_;
};

}  // namespace engine

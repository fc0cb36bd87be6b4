#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "core/pool/clone_component.h"
#include "engine/object.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"

namespace game {

// A screen element's pool for views rebuilt as a whole: BeginSetup, one Get per item, EndSetup. Clones
// only when a pass needs more than the pool owns; leftovers are deactivated, never destroyed. Objects
// destroyed by others are dropped when met. Neither copied nor moved: its waiting tasks know it by address
// and stop touching it once it is gone.
template <class T>
requires std::is_base_of_v<engine::Component, T>
class MonoPool {
public:
    MonoPool(T* pf, engine::Transform* parent) : template_(pf), defaultParent_(parent) {}
    MonoPool(const MonoPool&) = delete;
    MonoPool& operator=(const MonoPool&) = delete;
    ~MonoPool() { *alive_ = false; }

    // Every owned object, bottom of the stack first.
    const std::vector<engine::Ref<T>>& Holder() const { return holder_; }
    // The objects handed out in the current pass, in order.
    const std::vector<engine::Ref<T>>& Data() const { return data_; }

    // Adopts existing objects (items already placed in a layout) as owned and handed out.
    void AddRangeData(const std::vector<T*>& data) {
        for (T* item : data) Own(item);
        data_.insert(data_.end(), data.begin(), data.end());
    }

    // Clones num inactive objects under the default parent, unless num are owned already.
    void InitPool(int num) {
        DropDestroyed(holder_);
        if (static_cast<int>(holder_.size()) >= num) return;
        for (int i = 0; i < num; ++i) {
            T* made = Clone(defaultParent_.Get());
            if (made == nullptr) return;
            made->gameObject()->SetActive(false);
            holder_.emplace_back(made);
        }
    }

    // As InitPool, one clone a frame.
    engine::Task<void> InitPoolAsync(int num) {
        std::shared_ptr<bool> alive = alive_;
        DropDestroyed(holder_);
        if (static_cast<int>(holder_.size()) >= num) co_return;
        for (int i = 0; i < num; ++i) {
            T* made = Clone(defaultParent_.Get());
            if (made == nullptr) co_return;
            made->gameObject()->SetActive(false);
            holder_.emplace_back(made);
            co_await engine::NextFrame();
            if (!*alive) co_return;
        }
    }

    // Starts a pass: the owned objects come out in the order they were cloned.
    void BeginSetup() {
        DropDestroyed(holder_);
        data_.clear();
        freeStack_.assign(holder_.rbegin(), holder_.rend());
    }

    // One object for the pass, attached to parent (else the default parent); nullptr when a clone is
    // needed and the template is gone.
    T* Get(bool isActive = true, engine::Transform* parent = nullptr) {
        engine::Transform* target = TargetParent(parent);
        T* item = PopLive(freeStack_);
        if (item != nullptr) {
            item->transform()->SetParent(target, true);
        } else {
            item = Clone(target);
            if (item == nullptr) return nullptr;
            holder_.emplace_back(item);
        }
        return HandOut(item, isActive);
    }

    // As Get, but the object leaves the pool's ownership until RePoolItem gives it back.
    T* GetFromHolder(bool isActive = true, engine::Transform* parent = nullptr) {
        engine::Transform* target = TargetParent(parent);
        T* item = PopLive(holder_);
        if (item != nullptr) {
            Erase(freeStack_, item);
            item->transform()->SetParent(target, true);
        } else {
            item = Clone(target);
            if (item == nullptr) return nullptr;
        }
        return HandOut(item, isActive);
    }

    // A free object at once, left under its current parent; else a clone under parent (else the default
    // parent) after one frame. Fails when a clone is needed and the template is gone; answers nullptr when
    // the pool or the clone went away during that frame.
    engine::Task<T*> GetAsync(bool isActive = true, engine::Transform* parent = nullptr) {
        std::shared_ptr<bool> alive = alive_;
        T* item = PopLive(freeStack_);
        if (item == nullptr) {
            item = Clone(TargetParent(parent));
            if (item == nullptr) throw std::logic_error("MonoPool: no template to clone");
            holder_.emplace_back(item);
            engine::Ref<T> made = item;
            co_await engine::NextFrame();
            if (!*alive || !made) co_return nullptr;
        }
        co_return HandOut(item, isActive);
    }

    // Ends a pass: owned objects it did not hand out are deactivated.
    void EndSetup() {
        for (const engine::Ref<T>& item : freeStack_) {
            if (item) item->gameObject()->SetActive(false);
        }
    }

    void ReleasePool() {
        for (const engine::Ref<T>& item : holder_) {
            if (item) item->gameObject()->SetActive(false);
        }
    }

    // Calls action with each live object of the pass; a failure stops the walk and reaches the caller.
    void Invoke(const std::function<void(T*)>& action) {
        if (!action) return;
        const std::vector<engine::Ref<T>> items = data_;
        for (const engine::Ref<T>& item : items) {
            if (item) action(item.Get());
        }
    }

    // Forgets one object; it is neither deactivated nor destroyed.
    void ReleaseItem(T* elementToRemove) {
        Erase(holder_, elementToRemove);
        Erase(freeStack_, elementToRemove);
        Erase(data_, elementToRemove);
    }

    // Deactivates an object and owns it (once).
    void RePoolItem(T* elementToRemove) {
        if (!engine::IsAlive(elementToRemove)) return;
        elementToRemove->gameObject()->SetActive(false);
        Own(elementToRemove);
    }

    // Forgets everything; no object is touched.
    void Dispose() {
        holder_.clear();
        freeStack_.clear();
        data_.clear();
    }

private:
    engine::Transform* TargetParent(engine::Transform* parent) const {
        return engine::IsAlive(parent) ? parent : defaultParent_.Get();
    }

    T* Clone(engine::Transform* parent) const {
        if (!template_) return nullptr;
        return static_cast<T*>(CloneComponent(*template_, parent));
    }

    T* HandOut(T* item, bool isActive) {
        data_.emplace_back(item);
        item->gameObject()->SetActive(isActive);
        return item;
    }

    void Own(T* item) {
        if (!engine::IsAlive(item)) return;
        if (std::ranges::none_of(holder_,
                                 [item](const engine::Ref<T>& owned) { return owned.Get() == item; })) {
            holder_.emplace_back(item);
        }
    }

    // Pops from the top until a live object comes out; nullptr when the stack runs empty.
    static T* PopLive(std::vector<engine::Ref<T>>& stack) {
        while (!stack.empty()) {
            engine::Ref<T> top = std::move(stack.back());
            stack.pop_back();
            if (top) return top.Get();
        }
        return nullptr;
    }

    static void DropDestroyed(std::vector<engine::Ref<T>>& items) {
        std::erase_if(items, [](const engine::Ref<T>& item) { return !item; });
    }

    static void Erase(std::vector<engine::Ref<T>>& items, const T* item) {
        std::erase_if(items, [item](const engine::Ref<T>& entry) { return entry.Get() == item; });
    }

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    engine::Ref<T> template_;
    engine::Ref<engine::Transform> defaultParent_;
    std::vector<engine::Ref<T>> holder_;
    std::vector<engine::Ref<T>> freeStack_;
    std::vector<engine::Ref<T>> data_;
};

}  // namespace game

/*
 * Checks that ObjectActionManager keeps one registry per payload type and passes a payload only to
 * callbacks appended under the same key. Recorded text such as "gold:1@3" shows listener, key and
 * value together.
 */
#include "core/object_action_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// Each test uses its own payload type, so each gets a fresh process-wide registry.
template <int Tag>
struct Rect {
    float x = 0;
};

template <class T>
struct Animator {
    std::vector<std::string>* log;
    std::string name;
    void OnChanged(int32_t key, T rect) {
        log->push_back(name + ":" + std::to_string(key) + "@" + std::to_string(int(rect.x)));
    }
    // Makes a new callback on each call. Those from the same animator compare equal, which lets a
    // test append with one and remove with another.
    typename ObjectActionManager<T>::Callback Callback() {
        return ObjectActionManager<T>::Callback::template Bind<&Animator::OnChanged>(this);
    }
};

TEST(ObjectActionManagerTest, ListenersUnderDifferentKeysAreIndependent) {
    using R = Rect<1>;
    auto& manager = ObjectActionManager<R>::Instance();
    EXPECT_EQ(&manager, &ObjectActionManager<R>::Instance());
    std::vector<std::string> log;
    Animator<R> gold{&log, "gold"}, gem{&log, "gem"};
    manager.Append(1, gold.Callback());
    manager.Append(1, gold.Callback());  // equal: one entry
    manager.Append(8, gem.Callback());

    manager.Bind(1, R{3});
    // Nobody listens under key 7, so this payload leaves no trace in the log.
    manager.Bind(7, R{4});
    EXPECT_EQ(log, (std::vector<std::string>{"gold:1@3"}));

    log.clear();
    manager.Remove(1, gold.Callback());  // a fresh equal callback removes it
    manager.Remove(9, gem.Callback());   // no registry: nothing happens
    manager.Remove(8, gold.Callback());  // never appended there
    // One Remove was enough to silence gold although it was appended twice, because the equal
    // callbacks shared one entry.
    manager.Bind(1, R{5});
    manager.Bind(8, R{6});
    EXPECT_EQ(log, (std::vector<std::string>{"gem:8@6"}));
}

TEST(ObjectActionManagerTest, BindStoresNothingForLaterListeners) {
    using R = Rect<2>;
    auto& manager = ObjectActionManager<R>::Instance();
    std::vector<std::string> log;
    Animator<R> late{&log, "late"};
    manager.Bind(1002, R{1});
    manager.Append(1002, late.Callback());
    EXPECT_TRUE(log.empty());
    manager.Bind(1002, R{2});
    EXPECT_EQ(log, (std::vector<std::string>{"late:1002@2"}));
}

}  // namespace
}  // namespace game

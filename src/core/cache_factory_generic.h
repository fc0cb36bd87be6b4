#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "core/data_with_option.h"
#include "core/factory_type_scanner.h"
#include "core/slot_map.h"
#include "engine/platform/static_resets.h"

namespace game {

// Keeps one instance per key, shared by every caller for the life of the process. Classes come from
// ProductList<TBase>; the first class in the list wins a key. Instances are shared pointers, so a caller's
// module stays valid even if Init is run again.
template <class K, class TBase, bool SkipEmptyKeys>
class CachedModules {
    static_assert(std::is_base_of_v<DataWithOption<K>, TBase>,
                  "products carry their key in DataWithOption<K>");

public:
    using ModuleMap = SlotMap<K, std::shared_ptr<TBase>>;

    CachedModules() = delete;

    static std::shared_ptr<TBase> GetModule(const K& key) {
        ValidInit();
        const auto* module = State().registeredModules.Find(key);
        return module != nullptr ? *module : nullptr;
    }

    // The kept instance of exactly the class TModule, or null when that class holds no key.
    template <class TModule>
    static std::shared_ptr<TModule> GetModule() {
        ValidInit();
        const auto& typeDict = *State().typeDict;
        auto found = typeDict.find(std::type_index(typeid(TModule)));
        if (found == typeDict.end()) return nullptr;
        return std::static_pointer_cast<TModule>(*State().registeredModules.Find(found->second));
    }

    // The live map of kept instances.
    static const ModuleMap& GetRegisteredModules() {
        ValidInit();
        return State().registeredModules;
    }

    // Rebuilds both maps in place, so a product constructor that asks the factory sees the maps being built
    // instead of starting another build.
    static void Init() {
        Maps& state = State();
        state.registeredModules.Clear();
        state.typeDict.emplace();
        for (ScannedProduct<TBase>& scanned : FactoryTypeScanner::Scan<TBase>()) {
            K key = scanned.instance->type;
            if constexpr (SkipEmptyKeys) {
                if (key.empty()) continue;
            }
            if (state.registeredModules.Insert(key, std::shared_ptr<TBase>(std::move(scanned.instance)))) {
                state.typeDict->emplace(scanned.product.type, key);
            }
        }
    }

    static void ValidInit() {
        if (!State().typeDict) Init();
    }

private:
    struct Maps {
        ModuleMap registeredModules;
        std::optional<std::unordered_map<std::type_index, K>> typeDict;  // absent until built
    };

    static Maps& State() {
        static Maps maps = [] {
            // Instances an earlier host made are dropped at boot; the next use builds the maps again.
            engine::StaticResets::Register(std::string("CacheFactoryGeneric<") + typeid(TBase).name() + ">",
                                           [] {
                                               State().registeredModules.Clear();
                                               State().typeDict.reset();
                                           });
            return Maps{};
        }();
        return maps;
    }
};

template <class K, class TBase>
class CacheFactoryGeneric : public CachedModules<K, TBase, false> {};

// String keys; a class whose instance has an empty `type` is left out.
template <class TBase>
class CacheFactoryGenericString : public CachedModules<std::string, TBase, true> {};

}  // namespace game

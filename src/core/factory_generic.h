#pragma once

#include <memory>
#include <vector>

#include "core/data_with_option.h"
#include "core/factory_type_scanner.h"
#include "core/slot_map.h"

namespace game {

// Makes a new instance of the class registered for a key. Classes come from ProductList<TBase>; the first
// class in the list wins a key. The registry is built on first use and never changes.
template <class K, class TBase>
class FactoryGeneric {
    static_assert(std::is_base_of_v<DataWithOption<K>, TBase>,
                  "products carry their key in DataWithOption<K>");

public:
    FactoryGeneric() = delete;

    // A new object owned by the caller, or null when no class has the key.
    static std::unique_ptr<TBase> Get(const K& key) {
        auto* const* make = TypeMap().Find(key);
        return make != nullptr ? (*make)() : nullptr;
    }

    static bool Has(const K& key) { return TypeMap().Contains(key); }

    static std::vector<K> Keys() {
        std::vector<K> keys;
        for (const auto& entry : TypeMap()) keys.push_back(entry.first);
        return keys;
    }

private:
    using Maker = std::unique_ptr<TBase> (*)();

    static const SlotMap<K, Maker>& TypeMap() {
        static const SlotMap<K, Maker> typeMap = [] {
            SlotMap<K, Maker> map;
            for (ScannedProduct<TBase>& scanned : FactoryTypeScanner::Scan<TBase>()) {
                map.Insert(scanned.instance->type, scanned.product.make);
            }
            return map;
        }();
        return typeMap;
    }
};

}  // namespace game

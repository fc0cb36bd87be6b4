#pragma once

#include <iterator>
#include <memory>
#include <optional>
#include <span>

#include "core/product_list.h"
#include "engine/scene/guarded_call.h"

namespace game {

// One class of the list (its identity and how to make it) with the instance the scan made of it.
template <class TBase>
struct ScannedProduct {
    ProductEntry<TBase> product;
    std::unique_ptr<TBase> instance;
};

// Walks the product list of TBase in order, making one instance of each class as the consumer advances.
// A class whose construction throws is logged and skipped.
class FactoryTypeScanner {
public:
    template <class TBase>
    class Sequence {
    public:
        using Entries = std::span<const ProductEntry<TBase>>;

        class iterator {
        public:
            using value_type = ScannedProduct<TBase>;
            using difference_type = std::ptrdiff_t;

            iterator() = default;
            explicit iterator(Entries rest) : rest_(rest) { MakeNext(); }

            value_type& operator*() const { return *current_; }
            iterator& operator++() {
                rest_ = rest_.subspan(1);
                MakeNext();
                return *this;
            }
            void operator++(int) { ++*this; }
            friend bool operator==(const iterator& it, std::default_sentinel_t) { return !it.current_; }

        private:
            void MakeNext() {
                current_.reset();
                for (; !rest_.empty(); rest_ = rest_.subspan(1)) {
                    const bool made =
                        engine::GuardedCall("FactoryTypeScanner: making a listed class (skipped)", [this] {
                            current_.emplace(ScannedProduct<TBase>{rest_.front(), rest_.front().make()});
                        });
                    if (made) return;
                }
            }

            Entries rest_;
            mutable std::optional<ScannedProduct<TBase>> current_;
        };

        explicit Sequence(Entries entries) : entries_(entries) {}
        iterator begin() const { return iterator(entries_); }
        std::default_sentinel_t end() const { return {}; }

    private:
        Entries entries_;
    };

    template <class TBase>
    static Sequence<TBase> Scan() {
        return Sequence<TBase>(ProductList<TBase>::Entries());
    }
};

}  // namespace game

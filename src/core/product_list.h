#pragma once

#include <array>
#include <memory>
#include <span>
#include <type_traits>
#include <typeindex>

namespace game {

// A class the keyed factories may make for a product base: concrete, derived from the base (not the base
// itself) and constructible without arguments. Anything else cannot be listed; the compiler refuses it.
template <class C, class TBase>
concept ProductOf = std::is_class_v<C> && !std::is_abstract_v<C> && std::is_base_of_v<TBase, C> &&
                    !std::is_same_v<C, TBase> && std::is_default_constructible_v<C>;

template <class TBase>
struct ProductEntry {
    std::type_index type;
    std::unique_ptr<TBase> (*make)();
};

// The classes of one product base, in declaration order. Each product base declares its list once, after the
// definitions of its product classes:
//     template <> struct ProductList<RunModeBase> : Products<RunModeBase, CampaignMode, ChallengeMode> {};
// The list is a type, so the order never depends on static initialisation across files.
template <class TBase, ProductOf<TBase>... Classes>
struct Products {
    static std::span<const ProductEntry<TBase>> Entries() {
        static const std::array<ProductEntry<TBase>, sizeof...(Classes)> entries{
            ProductEntry<TBase>{typeid(Classes), &Make<Classes>}...};
        return entries;
    }

private:
    template <class C>
    static std::unique_ptr<TBase> Make() {
        return std::make_unique<C>();
    }
};

template <class TBase>
struct ProductList;

}  // namespace game

/*
 * Stores entries in a vector of optional slots, with a hash index from key to slot number and a
 * stack of freed slots. Insert and Erase must keep the three in step: an indexed slot is filled,
 * and an empty slot is on the free stack. For example, A, B and C take slots 0, 1 and 2; after
 * erasing A and then C, a new D takes slot 2 and E slot 0, so iteration gives E, B, D.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// A map whose entries live in slots: a new entry takes the slot freed by the most recent removal, else the
// next unused slot; iteration goes by slot order. Lookup by key is a hash-map step.
template <class K, class V, class Hash = std::hash<K>>
class SlotMap {
public:
    using value_type = std::pair<const K, V>;

    template <bool Const>
    class Iterator {
        using Slots =
            std::conditional_t<Const, const std::vector<std::optional<typename SlotMap::value_type>>,
                               std::vector<std::optional<typename SlotMap::value_type>>>;

    public:
        using value_type = typename SlotMap::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;
        using iterator_category = std::forward_iterator_tag;

        Iterator() = default;
        // Moves on to the first filled slot, so begin() is right even when slot 0 is free, and
        // equals end() when no slot is filled.
        Iterator(Slots* slots, std::size_t position) : slots_(slots), position_(position) { SkipFree(); }
        operator Iterator<true>() const { return Iterator<true>(slots_, position_); }

        reference operator*() const { return *(*slots_)[position_]; }
        pointer operator->() const { return &**this; }
        Iterator& operator++() {
            ++position_;
            SkipFree();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        // Only positions are compared, so both iterators must come from the same map.
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.position_ == b.position_; }

    private:
        void SkipFree() {
            while (position_ < slots_->size() && !(*slots_)[position_]) ++position_;
        }

        Slots* slots_ = nullptr;
        std::size_t position_ = 0;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    // Adds the entry unless the key is present; false when it was.
    bool Insert(const K& key, V value) {
        if (index_.contains(key)) return false;
        std::size_t slot = slots_.size();
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
            // Built in place because the pair's const key rules out assignment.
            slots_[slot].emplace(key, std::move(value));
        } else {
            // Growing the vector may move the entries, which invalidates pointers and references
            // got earlier from Find or an iterator.
            slots_.emplace_back(std::in_place, key, std::move(value));
        }
        index_.emplace(key, slot);
        return true;
    }

    bool Erase(const K& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return false;
        // The slot is emptied but the vector keeps its length, so other entries stay where they
        // are and their slot numbers in the index remain valid.
        slots_[found->second].reset();
        free_.push_back(found->second);
        index_.erase(found);
        return true;
    }

    V* Find(const K& key) {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &slots_[found->second]->second;
    }
    // Casting const away is sound here because the other overload only reads; the result is const
    // again.
    const V* Find(const K& key) const { return const_cast<SlotMap*>(this)->Find(key); }
    bool Contains(const K& key) const { return index_.contains(key); }

    void Clear() {
        slots_.clear();
        free_.clear();
        index_.clear();
    }

    std::size_t Size() const { return index_.size(); }
    bool Empty() const { return index_.empty(); }

    iterator begin() { return iterator(&slots_, 0); }
    // The end is the slot count, not the entry count, since free slots take up positions too.
    iterator end() { return iterator(&slots_, slots_.size()); }
    const_iterator begin() const { return const_iterator(&slots_, 0); }
    const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

private:
    std::vector<std::optional<value_type>> slots_;
    std::vector<std::size_t> free_;
    std::unordered_map<K, std::size_t, Hash> index_;
};

}  // namespace game

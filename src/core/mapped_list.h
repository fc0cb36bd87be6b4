#pragma once

#include <cstddef>
#include <functional>
#include <ranges>
#include <utility>
#include <vector>

#include "core/exceptions.h"
#include "core/key_text.h"
#include "core/nullable.h"
#include "core/slot_map.h"

namespace game {

// A dictionary built once from a list of records and a key selector. Strict about keys: creation fails on a
// duplicate, and the indexer never adds. Entries enumerate in insertion order, a new entry filling the slot
// of the latest removal.
template <class K, class T>
class MappedList {
public:
    using Pair = std::pair<const K, T>;
    using KeySelector = std::function<K(const T&)>;

    // Typed enumeration that cannot be restarted.
    class Enumerator {
    public:
        explicit Enumerator(const MappedList& list) : list_(&list) {}
        bool MoveNext() {
            position_ = started_ ? std::next(position_) : list_->entries_.begin();
            started_ = true;
            return position_ != list_->entries_.end();
        }
        const Pair& Current() const { return *position_; }
        [[noreturn]] void Reset() { throw NotSupportedException(); }

    private:
        const MappedList* list_;
        typename SlotMap<K, T>::const_iterator position_;
        bool started_ = false;
    };

    // list may be null (reported as a missing argument), as in callers that pass an optional source.
    MappedList(const std::vector<T>* list, const KeySelector& keySelecttor) {
        if (list == nullptr) throw ArgumentNullException("list", "List cannot be null");
        if (!keySelecttor) throw ArgumentNullException("keySelecttor", "Key selector cannot be null");
        for (const T& item : *list) {
            if (IsMissing(item)) throw ArgumentException("List contains null items", "list");
            K key = keySelecttor(item);
            if (!entries_.Insert(key, item)) {
                throw ArgumentException("Duplicate key found: " + KeyToText(key), "list");
            }
        }
    }
    MappedList(const std::vector<T>& list, const KeySelector& keySelecttor)
        : MappedList(&list, keySelecttor) {}

    // Reads the value of a present key; the reference may be assigned to replace it.
    T& operator[](const K& key) { return Existing(key); }
    const T& operator[](const K& key) const { return const_cast<MappedList*>(this)->Existing(key); }

    void Add(const K& key, T value) { AddAs(key, std::move(value), "key"); }
    void Add(const Pair& item) { AddAs(item.first, item.second, "item"); }

    bool ContainsKey(const K& key) const { return entries_.Contains(key); }
    bool Contains(const Pair& item) const {
        const T* stored = entries_.Find(item.first);
        return stored != nullptr && *stored == item.second;
    }
    bool TryGetValue(const K& key, T& value) const {
        const T* stored = entries_.Find(key);
        value = stored != nullptr ? *stored : T{};
        return stored != nullptr;
    }

    bool Remove(const K& key) { return entries_.Erase(key); }
    bool Remove(const Pair& item) { return Contains(item) && entries_.Erase(item.first); }
    void Clear() { entries_.Clear(); }

    std::size_t Count() const { return entries_.Size(); }
    bool IsReadOnly() const { return false; }

    // Live views of the keys and values.
    auto Keys() const { return std::views::keys(entries_); }
    auto Values() const { return std::views::values(entries_); }

    // Writes the pairs in enumeration order from arrayIndex on; the array must already hold room for them.
    void CopyTo(std::vector<std::pair<K, T>>* array, int arrayIndex) const {
        if (array == nullptr) throw ArgumentNullException("array", "Array cannot be null");
        if (arrayIndex < 0 || array->size() < static_cast<std::size_t>(arrayIndex) + Count()) {
            throw ArgumentOutOfRangeException("arrayIndex", "Invalid array index");
        }
        std::size_t at = static_cast<std::size_t>(arrayIndex);
        for (const Pair& pair : entries_) (*array)[at++] = pair;
    }

    Enumerator GetEnumerator() const { return Enumerator(*this); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    T& Existing(const K& key) {
        T* stored = entries_.Find(key);
        if (stored == nullptr)
            throw KeyNotFoundException("Key '" + KeyToText(key) + "' not found in the mapped list.");
        return *stored;
    }

    void AddAs(const K& key, T value, const char* paramName) {
        if (!entries_.Insert(key, std::move(value))) {
            throw ArgumentException("Key '" + KeyToText(key) + "' already exists in the mapped list.",
                                    paramName);
        }
    }

    SlotMap<K, T> entries_;
};

}  // namespace game

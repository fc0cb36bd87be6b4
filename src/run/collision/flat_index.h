#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace game {

// Keys to 32-bit values in one open-addressed array (linear probing). Clearing is a raised generation,
// not a sweep; once the array has grown to the largest count seen, adding, removing and clearing
// allocate nothing. Keys need ==; Hash gives a well-mixed size_t.
template <class Key, class Hash>
class FlatIndex {
public:
    static constexpr uint32_t kMissing = UINT32_MAX;

    size_t Count() const { return count_; }

    // Room for count keys without growing.
    void Reserve(size_t count) {
        size_t size = slots_.empty() ? 16 : slots_.size();
        while (count * 2 > size) size *= 2;
        if (size != slots_.size()) Rehash(size);
    }

    void Clear() {
        count_ = 0;
        if (++generation_ != 0) return;
        // The stamps wrapped: every slot must read as empty again.
        for (Slot& slot : slots_) slot.generation = 0;
        generation_ = 1;
    }

    // The value under key, or kMissing.
    uint32_t Find(const Key& key) const {
        if (count_ == 0) return kMissing;
        for (size_t at = Home(key);; at = Next(at)) {
            const Slot& slot = slots_[at];
            if (slot.generation != generation_) return kMissing;
            if (slot.key == key) return slot.value;
        }
    }
    bool Contains(const Key& key) const { return Find(key) != kMissing; }
    // Starts loading the key's home slot, for a Find soon after.
    void Prefetch(const Key& key) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[Home(key)]);
    }

    // Stores value under key when the key is absent. Returns the stored value and whether it was added.
    std::pair<uint32_t, bool> TryAdd(const Key& key, uint32_t value) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        for (size_t at = Home(key);; at = Next(at)) {
            Slot& slot = slots_[at];
            if (slot.generation != generation_) {
                slot = {key, value, generation_};
                ++count_;
                return {value, true};
            }
            if (slot.key == key) return {slot.value, false};
        }
    }

    // Replaces the value of a present key; false when the key is absent.
    bool Assign(const Key& key, uint32_t value) {
        if (count_ == 0) return false;
        for (size_t at = Home(key);; at = Next(at)) {
            Slot& slot = slots_[at];
            if (slot.generation != generation_) return false;
            if (slot.key == key) {
                slot.value = value;
                return true;
            }
        }
    }

    // False when the key is absent. Later keys of the probe run move back, so no marker is left behind.
    bool Remove(const Key& key) {
        if (count_ == 0) return false;
        size_t hole = Home(key);
        for (;; hole = Next(hole)) {
            const Slot& slot = slots_[hole];
            if (slot.generation != generation_) return false;
            if (slot.key == key) break;
        }
        for (size_t at = Next(hole);; at = Next(at)) {
            Slot& slot = slots_[at];
            if (slot.generation != generation_) break;
            const size_t home = Home(slot.key);
            // The entry may fill the hole when its home does not lie in the run between hole and it.
            const bool homeBetween = hole <= at ? (hole < home && home <= at) : (hole < home || home <= at);
            if (homeBetween) continue;
            slots_[hole] = slot;
            hole = at;
        }
        slots_[hole].generation = 0;
        --count_;
        return true;
    }

private:
    struct Slot {
        Key key{};
        uint32_t value = 0;
        // Live when equal to the index's generation.
        uint32_t generation = 0;
    };

    size_t Home(const Key& key) const { return Hash{}(key) & (slots_.size() - 1); }
    size_t Next(size_t at) const { return (at + 1) & (slots_.size() - 1); }

    void Grow() { Rehash(slots_.empty() ? 16 : slots_.size() * 2); }

    void Rehash(size_t size) {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(size, Slot{});
        const uint32_t live = generation_;
        generation_ = 1;
        count_ = 0;
        for (const Slot& slot : old) {
            if (slot.generation == live) (void)TryAdd(slot.key, slot.value);
        }
    }

    std::vector<Slot> slots_;
    size_t count_ = 0;
    uint32_t generation_ = 1;
};

// Mixes a 64-bit value so that its high and low bits all reach the low bits of the result.
constexpr size_t MixBits(uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    return static_cast<size_t>(value);
}

}  // namespace game

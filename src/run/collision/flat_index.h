#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace game {

// Keys to 32-bit values in one open-addressed array (linear probing). Clearing is a raised generation,
// not a sweep. The keys are spread over a power-of-two prefix of the array, no larger than the count needs:
// a clear narrows it to what the count before it would need, an add widens it in place, so a few keys in a
// large reserve still share cache lines. Once the array has grown to the largest count seen, adding,
// removing and clearing allocate nothing. Keys need ==; Hash gives a well-mixed size_t.
template <class Key, class Hash>
class FlatIndex {
public:
    static constexpr uint32_t kMissing = UINT32_MAX;

    size_t Count() const { return count_; }

    // Room for count keys without allocating.
    void Reserve(size_t count) {
        size_t size = slots_.empty() ? kMinimumSlots : slots_.size();
        while (count * 2 > size) size *= 2;
        if (size != slots_.size()) Rehash(size, std::max(used_, kMinimumSlots));
    }

    void Clear() {
        // The next fill is likely the size of the last one: room for it at a quarter full.
        while (used_ > kMinimumSlots && used_ / 2 >= 4 * count_) used_ /= 2;
        count_ = 0;
        NextGeneration();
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

    // Stores value under key when the key is absent. Returns the stored value and whether it was added.
    std::pair<uint32_t, bool> TryAdd(const Key& key, uint32_t value) {
        if ((count_ + 1) * 2 > used_) Grow();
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

    static constexpr size_t kMinimumSlots = 16;

    size_t Home(const Key& key) const { return Hash{}(key) & (used_ - 1); }
    size_t Next(size_t at) const { return (at + 1) & (used_ - 1); }

    // Every slot reads as empty.
    void NextGeneration() {
        if (++generation_ != 0) return;
        // The stamps wrapped: every slot must read as empty again.
        for (Slot& slot : slots_) slot.generation = 0;
        generation_ = 1;
    }

    // Twice the slots in use: within the array when it has them, else in a new array of that size.
    void Grow() {
        const size_t used = used_ == 0 ? kMinimumSlots : used_ * 2;
        if (used > slots_.size()) {
            Rehash(used, used);
            return;
        }
        // The live keys are set aside, then spread over the wider prefix.
        moved_.clear();
        for (size_t at = 0; at < used_; ++at) {
            if (slots_[at].generation == generation_) moved_.push_back(slots_[at]);
        }
        used_ = used;
        count_ = 0;
        NextGeneration();
        for (const Slot& slot : moved_) (void)TryAdd(slot.key, slot.value);
    }

    // A new array of `size` slots with the first `used` in use, the live keys moved over.
    void Rehash(size_t size, size_t used) {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(size, Slot{});
        // An in-place widening sets aside at most half the slots in use.
        moved_.reserve(size / 2);
        const uint32_t live = generation_;
        used_ = used;
        generation_ = 1;
        count_ = 0;
        for (const Slot& slot : old) {
            if (slot.generation == live) (void)TryAdd(slot.key, slot.value);
        }
    }

    std::vector<Slot> slots_;
    // The keys live in slots_[0, used_): a power of two, at least twice the count.
    size_t used_ = 0;
    std::vector<Slot> moved_;
    size_t count_ = 0;
    uint32_t generation_ = 1;
};

// Mixes a 64-bit value so that its high and low bits all reach the low bits of the result. Two rounds: after
// one, the keys of neighbouring cells share few homes in a small array.
constexpr size_t MixBits(uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    value ^= value >> 33;
    return static_cast<size_t>(value);
}

}  // namespace game

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/platform/assert.h"
#include "run/collision/flat_index.h"

namespace game {

// A rectangle of grid cells, both ends included; empty when a minimum exceeds its maximum.
struct CellBox {
    int minX = 0;
    int maxX = -1;
    int minZ = 0;
    int maxZ = -1;

    bool IsEmpty() const { return minX > maxX || minZ > maxZ; }
    int64_t CellCount() const {
        return IsEmpty() ? 0 : (int64_t{maxX} - minX + 1) * (int64_t{maxZ} - minZ + 1);
    }
    bool Contains(int x, int z) const { return minX <= x && x <= maxX && minZ <= z && z <= maxZ; }
};

// Cell coordinates to a cell's place among one grid build's cells. When the build's cells lie in a box no
// larger than the dense room, a place is found by arithmetic in one array; otherwise through a hash
// index. Starting a build is a raised stamp, not a sweep; once reserved, nothing allocates.
class CellDirectory {
public:
    static constexpr uint32_t kMissing = UINT32_MAX;

    // Room for a box of denseCells cells, and for hashedCells cells of a box larger than that.
    // What the build filed stays found.
    void Reserve(size_t denseCells, size_t hashedCells) {
        if (denseCells > dense_.size()) dense_.resize(denseCells);
        hashed_.Reserve(hashedCells);
    }

    // Empty, for cells within the box.
    void Reset(const CellBox& box) {
        box_ = box;
        count_ = 0;
        isDense_ = box.CellCount() <= static_cast<int64_t>(dense_.size());
        if (!isDense_) {
            hashed_.Clear();
            return;
        }
        if (++stamp_ != 0) return;
        // The stamps wrapped: every slot must read as empty again.
        for (Slot& slot : dense_) slot.stamp = 0;
        stamp_ = 1;
    }

    // The places of the box's cells, x outer and z inner, each given to visit(place); a cell met for the
    // first time gets `next`, which then grows, and added(place) is called first. The box must lie in the
    // one given to Reset.
    template <class Added, class Visit>
    void FindOrAddEach(const CellBox& box, uint32_t& next, Added&& added, Visit&& visit) {
        OSTIV_ASSERT(
            box.IsEmpty() || (box_.Contains(box.minX, box.minZ) && box_.Contains(box.maxX, box.maxZ)),
            "a filing's cells lie in the box the directory was reset for");
        if (!isDense_) {
            for (int x = box.minX; x <= box.maxX; ++x) {
                for (int z = box.minZ; z <= box.maxZ; ++z) {
                    const auto [place, isNew] = hashed_.TryAdd(Key(x, z), next);
                    if (isNew) {
                        ++count_;
                        ++next;
                        added(place);
                    }
                    visit(place);
                }
            }
            return;
        }
        // A row of the box is a run of slots.
        const int64_t rowLength = int64_t{box.maxZ} - box.minZ + 1;
        const uint32_t stamp = stamp_;
        for (int x = box.minX; x <= box.maxX; ++x) {
            Slot* row = dense_.data() + DenseIndex(x, box.minZ);
            for (int64_t z = 0; z < rowLength; ++z) {
                Slot& slot = row[z];
                if (slot.stamp != stamp) {
                    slot = {next++, stamp};
                    ++count_;
                    added(slot.place);
                }
                visit(slot.place);
            }
        }
    }

    // The cell's place, kMissing when the build has no such cell.
    uint32_t Find(int x, int z) const {
        if (!isDense_) return hashed_.Find(Key(x, z));
        if (!box_.Contains(x, z)) return kMissing;
        const Slot& slot = dense_[DenseIndex(x, z)];
        return slot.stamp == stamp_ ? slot.place : kMissing;
    }

    size_t Count() const { return count_; }

private:
    struct Slot {
        uint32_t place = 0;
        // Live when equal to the directory's stamp.
        uint32_t stamp = 0;
    };
    struct KeyHash {
        size_t operator()(int64_t key) const { return MixBits(static_cast<uint64_t>(key)); }
    };

    static int64_t Key(int x, int z) {
        return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) |
                                    static_cast<uint32_t>(z));
    }
    size_t DenseIndex(int x, int z) const {
        const int64_t depth = int64_t{box_.maxZ} - box_.minZ + 1;
        return static_cast<size_t>((int64_t{x} - box_.minX) * depth + (int64_t{z} - box_.minZ));
    }

    CellBox box_;
    bool isDense_ = true;
    size_t count_ = 0;
    std::vector<Slot> dense_;
    uint32_t stamp_ = 0;
    FlatIndex<int64_t, KeyHash> hashed_;
};

}  // namespace game

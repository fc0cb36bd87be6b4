#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

#include "data/records/decode_error.h"

namespace game {

// Bounds-checked little-endian cursor over encoded bytes; every failure throws DecodeFailure.
//
// Every list, dictionary and text charges the memory its decoded values take against a budget before any
// of them is built: one byte on disk (an absent record) can stand for hundreds in memory.
class ByteReader {
public:
    static constexpr size_t kDefaultMemoryBudget = size_t{64} << 20;

    explicit ByteReader(std::span<const uint8_t> data, size_t memoryBudget = kDefaultMemoryBudget)
        : data_(data), memoryLeft_(memoryBudget) {}

    [[noreturn]] static void Fail(DecodeErrorCode code, const std::string& message);
    // A record with more members than its type knows; recordType names it in the message (may be null).
    [[noreturn]] static void FailMemberCount(const char* recordType, int known, int found);

    size_t Remaining() const { return data_.size() - position_; }
    uint8_t ReadByte();
    void Skip(size_t count);

    template <typename T>
    requires std::is_arithmetic_v<T> T ReadFixed() {
        Require(sizeof(T));
        if constexpr (std::is_same_v<T, bool>) {
            return data_[position_++] != 0;
        } else {
            T value;
            std::memcpy(&value, data_.data() + position_, sizeof(T));
            position_ += sizeof(T);
            return value;
        }
    }

    // A member length in any of the variable-length forms; values of 2^31 or more fail.
    int64_t ReadVarInt();

    // Either text form; absent for the header -1.
    std::optional<std::string> ReadText();

    // Fails unless `count` items of at least `minSize` bytes each can still follow.
    void RequireCount(int64_t count, size_t minSize, const char* what) const;

    // Takes `count` items of `itemSize` bytes of memory from the budget; fails when it would run out.
    void ChargeMemory(int64_t count, size_t itemSize);

private:
    void Require(size_t count) const;

    std::span<const uint8_t> data_;
    size_t position_ = 0;
    size_t memoryLeft_;
};

}  // namespace game

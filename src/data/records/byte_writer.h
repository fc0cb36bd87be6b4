#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

static_assert(std::endian::native == std::endian::little, "the record encoding assumes a little-endian host");

// Growing little-endian byte buffer that records are encoded into.
class ByteWriter {
public:
    void WriteByte(uint8_t value) { bytes_.push_back(value); }
    void WriteBytes(const void* data, size_t size);
    // Puts the bytes in front of what was written from `position` on.
    void InsertAt(size_t position, const void* data, size_t size);
    void WriteZeros(size_t count) { bytes_.insert(bytes_.end(), count, 0); }

    template <typename T>
    requires std::is_arithmetic_v<T>
    void WriteFixed(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            WriteByte(value ? 1 : 0);
        } else {
            const size_t at = bytes_.size();
            bytes_.resize(at + sizeof(T));
            std::memcpy(bytes_.data() + at, &value, sizeof(T));
        }
    }

    // Member lengths: one byte for -120..127, else 0x86 + int8, 0x84 + int16 or 0x82 + int32.
    void WriteVarInt(int32_t value);
    static constexpr size_t kMaxVarIntSize = 5;
    // The same bytes into `out` (room for kMaxVarIntSize); answers how many.
    static size_t EncodeVarInt(int32_t value, uint8_t* out);

    // Absent: -1; empty: 0; otherwise the UTF-8 form (complemented byte count, UTF-16 length, bytes).
    // A text that is not UTF-8 is written with U+FFFD in place of its malformed sequences.
    void WriteText(const std::optional<std::string>& text);
    // A dictionary key in the same form, with its bytes as they are: repaired, two keys could become one,
    // and a dictionary holding a key twice cannot be read back.
    void WriteKey(std::string_view key);
    // Texts WriteText had to repair so far.
    size_t RepairedTexts() const { return repairedTexts_; }

    size_t Size() const { return bytes_.size(); }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    void WriteTextBytes(std::string_view text);

    std::vector<uint8_t> bytes_;
    size_t repairedTexts_ = 0;
};

}  // namespace game

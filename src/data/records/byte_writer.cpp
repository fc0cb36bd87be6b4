/*
 * Appends values to a growing byte buffer in the forms ByteReader reads back. Texts and keys share
 * one encoding, but texts are repaired and counted first while keys go in untouched.
 */
#include "data/records/byte_writer.h"

#include "data/records/utf_text.h"

namespace game {

void ByteWriter::WriteBytes(const void* data, size_t size) {
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), begin, begin + size);
}

void ByteWriter::InsertAt(size_t position, const void* data, size_t size) {
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.begin() + static_cast<std::ptrdiff_t>(position), begin, begin + size);
}

void ByteWriter::WriteVarInt(int32_t value) {
    uint8_t encoded[kMaxVarIntSize];
    WriteBytes(encoded, EncodeVarInt(value, encoded));
}

size_t ByteWriter::EncodeVarInt(int32_t value, uint8_t* out) {
    // Single bytes stop at -120 because the lower ones are width markers in
    // ByteReader::ReadVarInt.
    if (value >= -120 && value <= 127) {
        out[0] = static_cast<uint8_t>(value);
        return 1;
    }
    // Just -128 to -121 get here, since the rest of the int8 range fits in one byte.
    if (value >= INT8_MIN && value <= INT8_MAX) {
        out[0] = 0x86;
        out[1] = static_cast<uint8_t>(value);
        return 2;
    }
    if (value >= INT16_MIN && value <= INT16_MAX) {
        const auto narrow = static_cast<int16_t>(value);
        // For example, 300 becomes 84 2C 01.
        out[0] = 0x84;
        std::memcpy(out + 1, &narrow, sizeof narrow);
        return 3;
    }
    out[0] = 0x82;
    std::memcpy(out + 1, &value, sizeof value);
    return 5;
}

void ByteWriter::WriteText(const std::optional<std::string>& text) {
    if (!text) {
        WriteFixed<int32_t>(-1);
        return;
    }
    if (std::optional<std::string> repaired = ReplaceInvalidUtf8(*text)) {
        ++repairedTexts_;
        WriteTextBytes(*repaired);
        return;
    }
    WriteTextBytes(*text);
}

void ByteWriter::WriteKey(std::string_view key) {
    WriteTextBytes(key);
}

void ByteWriter::WriteTextBytes(std::string_view text) {
    // An empty text needs its own form: the complement of 0 is -1, which means absent.
    if (text.empty()) {
        WriteFixed<int32_t>(0);
        return;
    }
    // Five bytes give the header -6, so a non-empty text is always below -1.
    WriteFixed<int32_t>(~static_cast<int32_t>(text.size()));
    WriteFixed<int32_t>(static_cast<int32_t>(Utf16Length(text)));
    WriteBytes(text.data(), text.size());
}

}  // namespace game

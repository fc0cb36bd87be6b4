#include "data/records/byte_writer.h"

#include "data/records/utf_text.h"

namespace game {

void ByteWriter::WriteBytes(const void* data, size_t size) {
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), begin, begin + size);
}

void ByteWriter::WriteVarInt(int32_t value) {
    if (value >= -120 && value <= 127) {
        WriteFixed(static_cast<int8_t>(value));
    } else if (value >= INT8_MIN && value <= INT8_MAX) {
        WriteByte(0x86);
        WriteFixed(static_cast<int8_t>(value));
    } else if (value >= INT16_MIN && value <= INT16_MAX) {
        WriteByte(0x84);
        WriteFixed(static_cast<int16_t>(value));
    } else {
        WriteByte(0x82);
        WriteFixed(value);
    }
}

void ByteWriter::WriteText(const std::optional<std::string>& text) {
    if (!text) {
        WriteFixed<int32_t>(-1);
        return;
    }
    if (text->empty()) {
        WriteFixed<int32_t>(0);
        return;
    }
    WriteFixed<int32_t>(~static_cast<int32_t>(text->size()));
    WriteFixed<int32_t>(static_cast<int32_t>(Utf16Length(*text)));
    WriteBytes(text->data(), text->size());
}

}  // namespace game

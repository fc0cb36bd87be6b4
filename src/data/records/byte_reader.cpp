/*
 * Reads numbers and texts from a bounded run of bytes, moving one shared position forward. Lengths
 * and counts are checked against the bytes left before the position moves, and memory is charged
 * before a text is built. Failures leave by exception, so a caller gets no partial value.
 */
#include "data/records/byte_reader.h"

#include "data/records/utf_text.h"

namespace game {

void ByteReader::Fail(DecodeErrorCode code, const std::string& message) {
    throw DecodeFailure(DecodeError{code, message});
}

void ByteReader::FailMemberCount(const char* recordType, int known, int found) {
    std::string message = "invalid member count";
    if (recordType != nullptr) message.append(" of ").append(recordType);
    message.append(": expected at most ").append(std::to_string(known));
    message.append(", found ").append(std::to_string(found));
    Fail(DecodeErrorCode::InvalidMemberCount, message);
}

void ByteReader::Require(size_t count) const {
    // Comparing with what is left, rather than adding count to the position, cannot overflow.
    if (count > Remaining()) Fail(DecodeErrorCode::Truncated, "data ends before the value is complete");
}

void ByteReader::RequireCount(int64_t count, size_t minSize, const char* what) const {
    // A count of -1 passes, as do 0 and anything that fits.
    if (count < -1) Fail(DecodeErrorCode::InvalidCount, std::string("invalid ") + what + " count");
    // Dividing avoids the overflow of count * minSize: with 10 bytes left and items of 4, at most
    // 2 are accepted.
    if (count > 0 && static_cast<uint64_t>(count) > Remaining() / minSize) {
        Fail(DecodeErrorCode::CountBeyondData, std::string(what) + " count exceeds the bytes left");
    }
}

void ByteReader::ChargeMemory(int64_t count, size_t itemSize) {
    if (count <= 0) return;
    const auto items = static_cast<uint64_t>(count);
    // Again a division, so the product below is known to fit; the zero test guards the divisor.
    if (itemSize != 0 && items > memoryLeft_ / itemSize) {
        Fail(DecodeErrorCode::OverMemoryBudget, "the decoded values would exceed the memory budget");
    }
    memoryLeft_ -= static_cast<size_t>(items * itemSize);
}

uint8_t ByteReader::ReadByte() {
    Require(1);
    return data_[position_++];
}

void ByteReader::Skip(size_t count) {
    Require(count);
    position_ += count;
}

int64_t ByteReader::ReadVarInt() {
    // Read as signed, a first byte from -120 to 127 is the value itself, and -121 to -128 select
    // the width that follows. The bytes 84 2C 01 give marker -124 and then the int16 300.
    const auto marker = static_cast<int8_t>(ReadByte());
    int64_t value = 0;
    switch (marker) {
        case -121:
            value = ReadFixed<uint8_t>();
            break;
        case -122:
            value = ReadFixed<int8_t>();
            break;
        case -123:
            value = ReadFixed<uint16_t>();
            break;
        case -124:
            value = ReadFixed<int16_t>();
            break;
        case -125:
            value = ReadFixed<uint32_t>();
            break;
        case -126:
            value = ReadFixed<int32_t>();
            break;
        case -127: {
            const uint64_t wide = ReadFixed<uint64_t>();
            // Checked before the cast: a value above INT64_MAX would turn negative and slip past
            // the final check.
            if (wide > INT32_MAX)
                Fail(DecodeErrorCode::VarIntOutOfRange, "variable-length integer out of range");
            value = static_cast<int64_t>(wide);
            break;
        }
        case -128:
            value = ReadFixed<int64_t>();
            break;
        default:
            return marker;
    }
    // There is no lower limit here, so callers can receive negative values.
    if (value > INT32_MAX) Fail(DecodeErrorCode::VarIntOutOfRange, "variable-length integer out of range");
    return value;
}

std::optional<std::string> ByteReader::ReadText() {
    const auto header = ReadFixed<int32_t>();
    if (header == -1) return std::nullopt;
    if (header == 0) return std::string();
    if (header > 0) {
        // A positive header counts UTF-16 units of two bytes each.
        RequireCount(header, 2, "text");
        // One UTF-16 unit becomes at most three bytes of UTF-8, so this charges the worst case.
        ChargeMemory(header, 3);
        const uint8_t* units = data_.data() + position_;
        position_ += 2 * static_cast<size_t>(header);
        return Utf16LeToUtf8(units, static_cast<size_t>(header));
    }
    // The complement recovers the byte count: -6 stands for 5 bytes.
    const int32_t byteCount = ~header;
    const auto utf16Length = ReadFixed<int32_t>();
    RequireCount(byteCount, 1, "text");
    ChargeMemory(byteCount, 1);
    // The stated UTF-16 length is checked for plausibility and then dropped; the byte count alone
    // sets the size of the text.
    if (utf16Length < 0 || static_cast<uint64_t>(utf16Length) > 3 * static_cast<uint64_t>(Remaining()) + 3) {
        Fail(DecodeErrorCode::TextLengthTooLarge, "text declares an impossible UTF-16 length");
    }
    std::string text(reinterpret_cast<const char*>(data_.data() + position_), static_cast<size_t>(byteCount));
    position_ += static_cast<size_t>(byteCount);
    return text;
}

}  // namespace game

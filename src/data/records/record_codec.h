#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "data/records/value_codec.h"

namespace game {

template <Record R>
std::vector<uint8_t> Encode(const R& record) {
    ByteWriter out;
    WriteRecord(out, &record);
    return out.Take();
}

// An absent record encodes as the single byte 0xFF.
template <Record R>
std::vector<uint8_t> Encode(const std::optional<R>& record) {
    ByteWriter out;
    WriteRecord(out, record ? &*record : nullptr);
    return out.Take();
}

// Either an error, or a record that is absent only when the data starts with 0xFF; never a partial record.
template <Record R>
struct DecodeResult {
    std::optional<R> record;
    std::optional<DecodeError> error;
    bool Ok() const { return !error.has_value(); }
};

// Decodes one record from the start of `bytes`; bytes after its end are ignored.
template <Record R>
DecodeResult<R> Decode(std::span<const uint8_t> bytes) {
    DecodeResult<R> result;
    try {
        ByteReader in(bytes);
        std::optional<R> record;
        ReadRecord(in, record);
        result.record = std::move(record);
    } catch (const DecodeFailure& failure) {
        result.error = failure.Error();
    }
    return result;
}

}  // namespace game

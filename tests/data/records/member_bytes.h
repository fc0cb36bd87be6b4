#pragma once

#include <cstdint>
#include <vector>

#include "data/records/record_codec.h"

namespace game::testing {

// The encoded bytes of each member of a record, in member order (gaps give no bytes).
class MemberBytes {
public:
    template <typename T>
    void Member(const char*, const T& value) {
        ByteWriter out;
        ValueCodec<T>::Write(out, value);
        members.push_back(out.Take());
    }
    void Gap() { members.emplace_back(); }

    std::vector<std::vector<uint8_t>> members;
};

// The bytes each member would have at zero, false or absent.
class ZeroMemberBytes {
public:
    template <typename T>
    void Member(const char*, const T&) {
        ByteWriter out;
        ValueCodec<T>::Write(out, T{});
        members.push_back(out.Take());
    }
    void Gap() { members.emplace_back(); }

    std::vector<std::vector<uint8_t>> members;
};

template <Record R>
std::vector<std::vector<uint8_t>> EncodeMembers(const R& record) {
    MemberBytes visitor;
    R::Describe(visitor, record);
    return visitor.members;
}

template <Record R>
std::vector<std::vector<uint8_t>> EncodeZeroMembers(const R& record) {
    ZeroMemberBytes visitor;
    R::Describe(visitor, record);
    return visitor.members;
}

// Offset of member `index` (0-based) inside a plain record's encoding.
template <Record R>
size_t PlainMemberOffset(const R& record, size_t index) {
    size_t offset = 1;
    const auto members = EncodeMembers(record);
    for (size_t i = 0; i < index; ++i) offset += members[i].size();
    return offset;
}

// A plain record as a writer with only its first `count` members would write it.
template <Record R>
std::vector<uint8_t> EncodePlainPrefix(const R& record, size_t count) {
    std::vector<uint8_t> bytes{static_cast<uint8_t>(count)};
    const auto members = EncodeMembers(record);
    for (size_t i = 0; i < count; ++i) bytes.insert(bytes.end(), members[i].begin(), members[i].end());
    return bytes;
}

// A length-prefixed record as written by a version that knows `extra` further members after its own.
template <Record R>
std::vector<uint8_t> EncodePrefixedWithExtra(const R& record, const std::vector<uint8_t>& extra) {
    const auto members = EncodeMembers(record);
    ByteWriter out;
    out.WriteByte(static_cast<uint8_t>(members.size() + 1));
    for (const auto& member : members) out.WriteVarInt(static_cast<int32_t>(member.size()));
    out.WriteVarInt(static_cast<int32_t>(extra.size()));
    for (const auto& member : members) out.WriteBytes(member.data(), member.size());
    out.WriteBytes(extra.data(), extra.size());
    return out.Take();
}

}  // namespace game::testing

/*
 * Translates values and whole records to and from the save's bytes, with the layout chosen by type
 * at compile time. WriteRecord and ReadRecord handle the leading member count, then pass a member
 * writer or reader to the type's Describe, which calls Member for one value after another. Each
 * value goes through its ValueCodec, and a nested record returns from there to the same two
 * functions. The order of calls in Describe is therefore the format itself. Writer, reader and
 * MemberCounter must all see the same sequence of members and gaps.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "data/records/byte_reader.h"
#include "data/records/byte_writer.h"
#include "data/records/record_types.h"

namespace game {

// Encoding of one value kind: Write, Read, kFixed, kMinSize (and kSize for fixed-size kinds).
template <typename T>
struct ValueCodec;

// Counts the members a record type describes.
class MemberCounter {
public:
    // Name and value are ignored, so the count depends on the calls alone.
    template <typename T>
    void Member(const char*, const T&) {
        ++count_;
    }
    // A member position that holds no value (written with length 0).
    void Gap() { ++count_; }
    int Count() const { return count_; }

private:
    int count_ = 0;
};

// A record type lists its members in encoding order in a static Describe(visitor, record) and names its form.
template <typename R>
concept Record = requires(MemberCounter& counter, R& record) {
    { R::kForm } -> std::convertible_to<RecordForm>;
    // Only the call is tested; a member whose type has no ValueCodec shows up later, when a writer
    // or reader is instantiated.
    R::Describe(counter, record);
};

template <typename T>
concept FixedValue = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <typename T>
struct StoredAs {
    using type = T;
};
// std::underlying_type_t is valid only for enums, so the choice is made by specialization and
// other types never name it.
template <typename T>
requires std::is_enum_v<T>
struct StoredAs<T> {
    using type = std::underlying_type_t<T>;
};

// Numbers and enums take exactly the width of their stored type, with no count or marker: an enum
// over int32_t takes four bytes.
template <FixedValue T>
struct ValueCodec<T> {
    using Stored = typename StoredAs<T>::type;
    static constexpr bool kFixed = true;
    static constexpr size_t kSize = sizeof(Stored);
    static constexpr size_t kMinSize = kSize;
    static void Write(ByteWriter& out, const T& value) { out.WriteFixed(static_cast<Stored>(value)); }
    // An enum number without a named constant is kept as it is, so it survives being read and
    // written again.
    static void Read(ByteReader& in, T& value) { value = static_cast<T>(in.ReadFixed<Stored>()); }
};

template <>
struct ValueCodec<Text> {
    static constexpr bool kFixed = false;
    // The fewest bytes one value can take. Lists and dictionaries pass such minimums to
    // RequireCount along with the count they have read.
    static constexpr size_t kMinSize = 4;
    static void Write(ByteWriter& out, const Text& value) { out.WriteText(value); }
    static void Read(ByteReader& in, Text& value) { value = in.ReadText(); }
};

// Dictionary keys: a text that must be present.
template <>
struct ValueCodec<std::string> {
    static constexpr bool kFixed = false;
    static constexpr size_t kMinSize = 4;
    static void Write(ByteWriter& out, const std::string& value) { out.WriteKey(value); }
    static void Read(ByteReader& in, std::string& value) {
        Text text = in.ReadText();
        // A std::string has no absent state to hold. Fail must not return, since the next line
        // dereferences the text.
        if (!text) ByteReader::Fail(DecodeErrorCode::AbsentKey, "dictionary key is absent");
        value = std::move(*text);
    }
};

// A list is a 32-bit count and then its elements. With int32_t elements, {7, 9} is written as 2,
// 7, 9 in twelve bytes, an empty list as the count 0 alone, and an absent one as -1.
template <typename E>
struct ValueCodec<std::optional<std::vector<E>>> {
    static constexpr bool kFixed = false;
    static constexpr size_t kMinSize = 4;

    static void Write(ByteWriter& out, const std::optional<std::vector<E>>& list) {
        if (!list) {
            out.WriteFixed<int32_t>(-1);
            return;
        }
        out.WriteFixed(static_cast<int32_t>(list->size()));
        for (const E& element : *list) ValueCodec<E>::Write(out, element);
    }

    static void Read(ByteReader& in, std::optional<std::vector<E>>& list) {
        const auto count = in.ReadFixed<int32_t>();
        // The count comes from the data, so both calls must stay ahead of the reserve and the
        // loop. They also have to let -1 through, because absence is handled only afterwards.
        in.RequireCount(count, ValueCodec<E>::kMinSize, "list");
        in.ChargeMemory(count, sizeof(E));
        if (count == -1) {
            list.reset();
            return;
        }
        std::vector<E> elements;
        // A record can be one byte in the data yet much larger in memory, so for elements without
        // a fixed size the vector grows only as they are really read.
        if constexpr (ValueCodec<E>::kFixed) elements.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) ValueCodec<E>::Read(in, elements.emplace_back());
        // Assigned last, so a failure in an element leaves the caller's list as it was.
        list = std::move(elements);
    }
};

// Where key and value of a fixed-size pair sit: natural alignment, size a multiple of the larger width.
template <size_t KeySize, size_t ValueSize>
struct PairLayout {
    // Rounds n up to a multiple of a: AlignUp(4, 8) is (4 + 7) / 8 * 8 = 8.
    static constexpr size_t AlignUp(size_t n, size_t a) { return (n + a - 1) / a * a; }
    // A 4-byte key with an 8-byte value puts the value at 8, and the pair takes 16. An 8-byte key
    // with a 4-byte value also puts it at 8 and takes 16, the last four bytes being padding.
    static constexpr size_t kValueOffset = AlignUp(KeySize, ValueSize);
    static constexpr size_t kSize = AlignUp(kValueOffset + ValueSize, std::max(KeySize, ValueSize));
};

template <typename K, typename V>
struct ValueCodec<std::optional<OrderedMap<K, V>>> {
    using Keys = ValueCodec<K>;
    using Values = ValueCodec<V>;
    static constexpr bool kFixed = false;
    static constexpr size_t kMinSize = 4;
    // Padding is used only when both sides have a fixed size; otherwise key and value follow each
    // other directly.
    static constexpr bool kPacked = Keys::kFixed && Values::kFixed;

    static void Write(ByteWriter& out, const std::optional<OrderedMap<K, V>>& map) {
        if (!map) {
            out.WriteFixed<int32_t>(-1);
            return;
        }
        out.WriteFixed(static_cast<int32_t>(map->Size()));
        for (const auto& [key, value] : *map) {
            Keys::Write(out, key);
            if constexpr (kPacked) {
                using Layout = PairLayout<Keys::kSize, Values::kSize>;
                // Fills the space between key and value, which is nothing when the value already
                // aligns after the key.
                out.WriteZeros(Layout::kValueOffset - Keys::kSize);
                Values::Write(out, value);
                out.WriteZeros(Layout::kSize - Layout::kValueOffset - Values::kSize);
            } else {
                Values::Write(out, value);
            }
        }
    }

    static void Read(ByteReader& in, std::optional<OrderedMap<K, V>>& map) {
        const auto count = in.ReadFixed<int32_t>();
        in.RequireCount(count, EntryMinSize(), "dictionary");
        in.ChargeMemory(count, kEntryMemory);
        if (count == -1) {
            map.reset();
            return;
        }
        std::vector<std::pair<K, V>> entries;
        if constexpr (kPacked) entries.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) {
            auto& [key, value] = entries.emplace_back();
            Keys::Read(in, key);
            if constexpr (kPacked) {
                using Layout = PairLayout<Keys::kSize, Values::kSize>;
                // Padding is stepped over without looking at its content, and the amounts must
                // match those in Write or later entries shift.
                in.Skip(Layout::kValueOffset - Keys::kSize);
                Values::Read(in, value);
                in.Skip(Layout::kSize - Layout::kValueOffset - Values::kSize);
            } else {
                Values::Read(in, value);
            }
        }
        // Duplicates are looked for once over all entries, and an empty result reports one. A
        // dictionary with no entries has to come back present, or the next line would reject it.
        map = OrderedMap<K, V>::FromEntries(std::move(entries));
        if (!map) ByteReader::Fail(DecodeErrorCode::DuplicateKey, "dictionary holds a key twice");
    }

private:
    // The entry itself and the node of the duplicate-key check.
    static constexpr size_t kEntryMemory = sizeof(std::pair<K, V>) + sizeof(K) + 4 * sizeof(void*);

    // A packed entry counts its padding. Otherwise the minimums add up: a text key with a nested
    // record needs at least 4 + 1 = 5 bytes.
    static constexpr size_t EntryMinSize() {
        if constexpr (kPacked) {
            return PairLayout<Keys::kSize, Values::kSize>::kSize;
        } else {
            return Keys::kMinSize + Values::kMinSize;
        }
    }
};

// Cannot be mistaken for a member count, since those stay below kMemberLimit.
inline constexpr uint8_t kAbsentRecordHeader = 0xFF;
inline constexpr int kMemberLimit = 250;

// Counts once per type, on first use, by running Describe over a default-made record, so a record
// type must be default constructible.
template <Record R>
int MemberCount() {
    static const int count = [] {
        MemberCounter counter;
        R probe{};
        R::Describe(counter, probe);
        // The largest count allowed is 249, because ReadRecord rejects a header of 250 or more
        // that is not the absent mark.
        if (counter.Count() >= kMemberLimit)
            throw std::logic_error("a record type must have fewer than 250 members");
        return counter.Count();
    }();
    return count;
}

class PlainMemberWriter {
public:
    explicit PlainMemberWriter(ByteWriter& out) : out_(out) {}
    template <typename T>
    void Member(const char*, const T& value) {
        ValueCodec<T>::Write(out_, value);
    }
    // A gap adds to the member count but no bytes here, and PlainMemberReader passes over it in
    // the same way.
    void Gap() {}

private:
    ByteWriter& out_;
};

// Writes the values in place, noting each member's byte length, then puts the lengths in front of them.
class PrefixedMemberWriter {
public:
    // Must be made after the member-count byte is written and before the first value, because the
    // current size becomes the place where the lengths go.
    explicit PrefixedMemberWriter(ByteWriter& out) : out_(out), valuesStart_(out.Size()) {}
    template <typename T>
    void Member(const char*, const T& value) {
        const size_t before = out_.Size();
        ValueCodec<T>::Write(out_, value);
        // The length is whatever the value added to the buffer. A nested record has already
        // inserted its own lengths by then, so they are included.
        lengths_[count_++] = static_cast<int32_t>(out_.Size() - before);
    }
    void Gap() { lengths_[count_++] = 0; }

    // Call once, after Describe. Until then the buffer holds values without the lengths a reader
    // expects in front of them.
    void Finish() {
        // Sized for the longest encoding of the largest number of members. Collecting the lengths
        // here means the values are moved only once.
        uint8_t encoded[kMemberLimit * ByteWriter::kMaxVarIntSize];
        size_t size = 0;
        for (int i = 0; i < count_; ++i) size += ByteWriter::EncodeVarInt(lengths_[i], encoded + size);
        out_.InsertAt(valuesStart_, encoded, size);
    }

private:
    ByteWriter& out_;
    size_t valuesStart_;
    // Only the first count_ are ever read.
    int32_t lengths_[kMemberLimit];
    int count_ = 0;
};

// Reads the members the data carries; the others are set to zero, false or absent.
class PlainMemberReader {
public:
    PlainMemberReader(ByteReader& in, int carried) : in_(in), carried_(carried) {}
    template <typename T>
    void Member(const char*, T& value) {
        // The index advances even for members that are not carried, so it stays in step with the
        // calls in Describe.
        if (index_++ < carried_) {
            ValueCodec<T>::Read(in_, value);
        } else {
            // This is the type's own empty value and not the initializer in the record: a list
            // declared as present and empty becomes absent.
            value = T{};
        }
    }
    void Gap() { ++index_; }

private:
    ByteReader& in_;
    int carried_;
    int index_ = 0;
};

// A member with length 0 or beyond the stored count is not carried; gaps are skipped by their length. A
// fixed-size member is read only when its stored length is its size: any other length is skipped, so
// the members after it stay in place. A list, text or record must end exactly at its stated length, else
// the decode fails: reading on would shift every later member.
class PrefixedMemberReader {
public:
    // Keeps a reference to `lengths`, so the vector must outlive the reader.
    PrefixedMemberReader(ByteReader& in, const std::vector<int64_t>& lengths) : in_(in), lengths_(lengths) {}
    template <typename T>
    void Member(const char* name, T& value) {
        const int64_t length = index_ < lengths_.size() ? lengths_[index_] : 0;
        ++index_;
        // Cleared before any return, so a member that is missing or skipped does not keep the
        // record's initial value.
        value = T{};
        if (length == 0) return;
        if constexpr (ValueCodec<T>::kFixed) {
            // If an 8-byte member was stored with length 4, those four bytes are skipped, the
            // member stays zero and the next one starts in the right place.
            if (length != static_cast<int64_t>(ValueCodec<T>::kSize)) {
                in_.Skip(static_cast<size_t>(length));
                return;
            }
            ValueCodec<T>::Read(in_, value);
        } else {
            // A text, list or record finds its own end, so the bytes it used are measured and
            // compared with the stated length.
            const size_t before = in_.Remaining();
            ValueCodec<T>::Read(in_, value);
            if (before - in_.Remaining() != static_cast<size_t>(length)) {
                ByteReader::Fail(DecodeErrorCode::LengthMismatch,
                                 std::string("member ") + name + " does not end at its stated length");
            }
        }
    }
    void Gap() {
        if (index_ < lengths_.size()) in_.Skip(static_cast<size_t>(lengths_[index_]));
        ++index_;
    }

private:
    ByteReader& in_;
    const std::vector<int64_t>& lengths_;
    size_t index_ = 0;
};

template <Record R>
void WriteRecord(ByteWriter& out, const R* record) {
    if (record == nullptr) {
        out.WriteByte(kAbsentRecordHeader);
        return;
    }
    // The cast loses nothing, as MemberCount throws for 250 members or more.
    out.WriteByte(static_cast<uint8_t>(MemberCount<R>()));
    if constexpr (R::kForm == RecordForm::Plain) {
        PlainMemberWriter writer(out);
        R::Describe(writer, *record);
    } else {
        PrefixedMemberWriter writer(out);
        R::Describe(writer, *record);
        // Has to follow Describe, which is what fills in the lengths.
        writer.Finish();
    }
}

// The name of a record type that names itself (kTypeName), else null.
template <Record R>
constexpr const char* RecordTypeName() {
    if constexpr (requires { R::kTypeName; }) {
        return R::kTypeName;
    } else {
        return nullptr;
    }
}

template <Record R>
void ReadRecord(ByteReader& in, std::optional<R>& result) {
    const uint8_t header = in.ReadByte();
    if (header == kAbsentRecordHeader) {
        result.reset();
        return;
    }
    // The absent mark 0xFF was handled above, so this rejects 250 to 254.
    if (header >= kMemberLimit) ByteReader::Fail(DecodeErrorCode::InvalidHeader, "invalid object header");
    const int known = MemberCount<R>();
    // Filled locally and moved out at the end, so a failure part way leaves `result` unchanged.
    R record;
    if constexpr (R::kForm == RecordForm::Plain) {
        // Without lengths there is no telling where unknown members end, so whatever follows the
        // record could not be found. Fewer members than known are fine, and the reader clears the
        // rest.
        if (header > known) {
            ByteReader::FailMemberCount(RecordTypeName<R>(), known, header);
        }
        PlainMemberReader reader(in, header);
        R::Describe(reader, record);
    } else {
        // The header is at most 249 here, which keeps this allocation small.
        std::vector<int64_t> lengths(header);
        uint64_t total = 0;
        for (int64_t& length : lengths) {
            length = in.ReadVarInt();
            if (length < 0) ByteReader::Fail(DecodeErrorCode::NegativeLength, "member length is negative");
            total += static_cast<uint64_t>(length);
        }
        if (total > in.Remaining())
            ByteReader::Fail(DecodeErrorCode::LengthBeyondData, "member lengths exceed the data");
        PrefixedMemberReader reader(in, lengths);
        R::Describe(reader, record);
        // Data may carry more members than this type describes. With 11 known and 13 stored, the
        // lengths at index 11 and 12 are skipped so that the value after the record is read from
        // its proper start.
        for (size_t i = static_cast<size_t>(known); i < lengths.size(); ++i)
            in.Skip(static_cast<size_t>(lengths[i]));
    }
    result = std::move(record);
}

// The Record constraint keeps this apart from the optional text, list and dictionary codecs.
template <Record R>
struct ValueCodec<std::optional<R>> {
    static constexpr bool kFixed = false;
    // An absent record is just its one header byte.
    static constexpr size_t kMinSize = 1;
    static void Write(ByteWriter& out, const std::optional<R>& record) {
        WriteRecord(out, record ? &*record : nullptr);
    }
    static void Read(ByteReader& in, std::optional<R>& record) { ReadRecord(in, record); }
};

}  // namespace game

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::json {

// Counts the bytes CompactJsonWriter would write for the same calls, without writing them:
// the same commas, escaping and number forms, and the same failures (a string that is not well-formed
// UTF-8, a non-finite double). A writer templated over either knows a text's exact size before (and
// without) the text. Allocates nothing; containers nest at most 64 deep.
class JsonSizeCounter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);

    void String(std::string_view value);
    void Integer(int64_t value);
    void Double(double value);
    void Boolean(bool value);
    void Null();

    bool Failed() const { return failed_; }
    std::size_t Bytes() const { return bytes_; }

private:
    void BeforeValue();

    void Open();
    void Close();

    std::size_t bytes_ = 0;
    // Per open container, one bit: whether the next entry needs a comma (the innermost lowest).
    uint64_t needsComma_ = 0;
    int depth_ = 0;
    bool afterKey_ = false;
    bool failed_ = false;
};

// The bytes of value as a quoted JSON string; nothing for text that is not well-formed UTF-8.
std::optional<std::size_t> JsonStringSize(std::string_view value);

}  // namespace engine::json

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_message.h"

namespace game {

// What a download request asked for: the bytes from `offset` on, of a file whose whole size and validator
// (ETag or Last-Modified of an earlier answer) may be known already.
struct RangedAsk {
    int64_t offset = 0;
    int64_t knownTotal = 0;  // 0 when unknown
    std::string validator;   // empty when unknown
};

enum class AnswerVerdict {
    NotContent,    // no answer yet, or a status that carries no part of the file
    Append,        // the asked range: written after the bytes on disk
    Rewrite,       // the whole file (200): written from byte 0
    AlreadyWhole,  // nothing left to send (416) and the bytes on disk are the whole file
    Restart,       // the file on the server is not the one on disk: start again from byte 0
    Refuse,        // an answer that cannot be placed in the file: the attempt failed
};

struct AnswerCheck {
    AnswerVerdict verdict = AnswerVerdict::NotContent;
    int64_t total = 0;      // the whole file's size as the answer announces it; 0 when unknown
    std::string validator;  // the answer's strong ETag, else its Last-Modified; empty when none
    std::string reason;     // why the answer leads to a restart or is refused
};

// "bytes first-last/total" or "bytes */total"; total is -1 for "*", first and last -1 for "*".
struct ContentRange {
    int64_t first = -1;
    int64_t last = -1;
    int64_t total = -1;
};
std::optional<ContentRange> ParseContentRange(std::string_view value);

// Decides what an answer to a ranged request means for the file on disk, before any of its bytes is written.
AnswerCheck CheckRangedAnswer(const RangedAsk& ask, int64_t status,
                              const std::vector<engine::HttpHeader>& headers);

}  // namespace game

#pragma once

#include <exception>
#include <string>
#include <utility>

namespace game {

enum class DecodeErrorCode {
    Truncated,           // the data ends before a value is complete
    CountBeyondData,     // a list, dictionary or text count exceeds the bytes left
    InvalidCount,        // a count below -1
    InvalidHeader,       // an object header of 250 to 254
    InvalidMemberCount,  // a plain record with more members than its type knows
    TextLengthTooLarge,  // a UTF-8 text declaring an impossible UTF-16 length
    VarIntOutOfRange,    // a variable-length integer of 2^31 or more
    NegativeLength,      // a member length below 0
    LengthBeyondData,    // member lengths adding up to more than the bytes left
    LengthMismatch,      // a list, text or record member not ending at its stated length
    DuplicateKey,        // a dictionary holding the same key twice
    AbsentKey,           // a dictionary key text that is absent
    OverMemoryBudget,    // the decoded values would take more memory than a decode may use
};

struct DecodeError {
    DecodeErrorCode code = DecodeErrorCode::Truncated;
    std::string message;
};

// Thrown inside the decoder; the public decode catches it and returns the error instead.
class DecodeFailure : public std::exception {
public:
    explicit DecodeFailure(DecodeError error) : error_(std::move(error)) {}
    const DecodeError& Error() const { return error_; }
    const char* what() const noexcept override { return error_.message.c_str(); }

private:
    DecodeError error_;
};

}  // namespace game

#pragma once

#include <exception>
#include <string>
#include <utility>

namespace game {

// Base of the failures raised by the core containers: a message and, for argument failures, the name of the
// parameter at fault (empty when none applies).
class Exception : public std::exception {
public:
    explicit Exception(std::string message, std::string paramName = {})
        : message_(std::move(message)), paramName_(std::move(paramName)) {}

    const std::string& Message() const { return message_; }
    const std::string& ParamName() const { return paramName_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
    std::string paramName_;
};

class ArgumentException : public Exception {
public:
    ArgumentException(std::string message, std::string paramName)
        : Exception(std::move(message), std::move(paramName)) {}
};

// A required argument was missing.
class ArgumentNullException : public ArgumentException {
public:
    ArgumentNullException(std::string paramName, std::string message)
        : ArgumentException(std::move(message), std::move(paramName)) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    ArgumentOutOfRangeException(std::string paramName, std::string message)
        : ArgumentException(std::move(message), std::move(paramName)) {}
};

class KeyNotFoundException : public Exception {
public:
    explicit KeyNotFoundException(std::string message) : Exception(std::move(message)) {}
};

class NotSupportedException : public Exception {
public:
    explicit NotSupportedException(std::string message = "Specified method is not supported.")
        : Exception(std::move(message)) {}
};

}  // namespace game

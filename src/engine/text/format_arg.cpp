/*
 * Turns one format argument into text by visiting the variant with a lambda for each held type.
 * Numbers and date-times get the pattern and culture; an empty argument, truth values and strings
 * ignore both.
 */
#include "engine/text/format_arg.h"

#include "engine/text/format_error.h"
#include "engine/text/number_format.h"

namespace engine {
namespace {

// Inherits from the lambdas passed in and pulls their call operators into one overload set, from
// which std::visit picks by the held type.
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};

}  // namespace

std::string FormatArg::ToText(std::string_view pattern, const Culture& culture) const {
    return std::visit(Overloaded{
                          [](std::monostate) { return std::string(); },
                          [](bool value) { return std::string(value ? "True" : "False"); },
                          [&](int64_t value) { return FormatNumber(value, pattern, culture); },
                          [&](uint64_t value) { return FormatNumber(value, pattern, culture); },
                          [&](float value) { return FormatNumber(value, pattern, culture); },
                          [&](double value) { return FormatNumber(value, pattern, culture); },
                          [](const std::string& value) { return value; },
                          [&](const DateTime& value) { return value.Format(pattern, culture); },
                          [&](const TimeSpan& value) {
                              // A time span has just one form: an empty pattern and "c" both give
                              // it, and anything else throws.
                              if (!pattern.empty() && pattern != "c")
                                  throw FormatError("unsupported time span format");
                              return value.ToString();
                          },
                      },
                      value_);
}

}  // namespace engine

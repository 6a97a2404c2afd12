#pragma once

// What the game's host and the tools share in reading their arguments.
// A mistake throws `std::runtime_error`, which `runProgram` turns into one line and a failing exit.

#include "engine/base/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// A program's arguments, read from left to right.
class CommandLine {
public:
    explicit CommandLine(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

    bool hasMore() const { return next_ < arguments_.size(); }
    /// Steps over the next argument when it is this option.
    bool take(std::string_view option);
    /// Whether the next argument is a plain word rather than an option.
    bool hasValue() const { return hasMore() && !arguments_[next_].starts_with("--"); }
    std::string value();
    /// Fails on the next argument.
    [[noreturn]] void reject() const;

private:
    std::vector<std::string> arguments_;
    std::size_t next_ = 0;
};

double parseNumber(const std::string& text);
unsigned parseUnsigned(const std::string& text);
/// Pixels, as "720x1280".
engine::Size parseSize(const std::string& text);
/// One of the game's languages, as a device names it: "de", "zh-Hant".
std::string parseLanguage(const std::string& text);

/// Answers --help with the usage; otherwise runs the body and returns its exit code.
int runProgram(int argc, char** argv, const char* usage, int (*body)(CommandLine&));

}  // namespace desktop

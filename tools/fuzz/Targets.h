#pragma once

// The readers of what comes from outside, and the layout of any text, each as a function of some bytes. libFuzzer
// drives them in the "fuzz" preset, and a seeded mutator does in the ordinary tests.

#include <span>
#include <string>
#include <vector>

namespace fuzz {

struct Target {
    std::string_view name;
    /// Throws when the reader breaks a promise. Every call starts in a fresh process, with files of its own.
    void (*run)(const std::string& input);
    /// Well-formed inputs to start from.
    std::vector<std::string> (*seeds)();
};

/// "json", "plist", "archive", "cloud" and "text".
std::span<const Target> targets();

/// Pieces that mean something to at least one of the readers.
std::span<const std::string_view> words();

/// Asks the profile what the screens of a sitting would. Throws when the answers leave the game unplayable.
void playASitting();

}  // namespace fuzz

#pragma once

// What a damaged field of a saved profile may change besides itself, and why: the sweep of damaged saves fails on
// any other change.

#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// What a damaged field may change besides itself, as the game takes it up the way it would take up the value it
/// is read as. Every visit comes at the same moment with the same luck, so nothing else changes from one to the next.
struct Consequence {
    std::regex damaged;
    std::regex changes;
    std::string_view why;
};

/// In the order they were found.
const std::vector<Consequence>& consequences();

/// Whether the change follows from damage to that field.
bool follows(const std::string& damaged, const std::string& changed);

using Reason = std::pair<std::string_view, std::string_view>;
/// What a visit may write whatever the profile held, and why.
extern const std::vector<Reason> kRewrittenByAnyVisit;
/// What restoring the cloud copy that the device would send rebuilds, and why.
extern const std::vector<Reason> kRebuiltByARestore;

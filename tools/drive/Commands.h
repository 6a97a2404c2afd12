#pragma once

#include "drive/Driver.h"

namespace drive {

struct Answer {
    bool ok = false;
    /// One line.
    std::string json;
};

/// Runs one line of `drive`'s input.
Answer runCommand(Driver& driver, const std::string& line);

}  // namespace drive

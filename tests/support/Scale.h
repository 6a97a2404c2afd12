#pragma once

#include <cstdlib>

/// A count or a seed that the environment may set, so that the short run of a test is also its long one.
inline int scaled(const char* variable, int inShortRun)
{
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : inShortRun;
}

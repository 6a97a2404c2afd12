/*
 * Formats into a small stack buffer, then once more into a string of the measured length if the
 * text did not fit.
 */
#include "engine/base/Format.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...)
{
    char small[128];
    va_list arguments;
    va_start(arguments, pattern);
    const int length = std::vsnprintf(small, sizeof small, pattern, arguments);
    va_end(arguments);
    if (length < static_cast<int>(sizeof small))
        return length > 0 ? std::string(small, length) : std::string();

    std::string text(length, '\0');
    // The first pass used the argument list up, so it is started again.
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

}  // namespace engine

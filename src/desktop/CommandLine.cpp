/*
 * Reads a program's arguments from left to right and turns their texts into checked numbers, sizes
 * and languages. `runProgram()` is the frame: it readies the process, answers --help, and hands a
 * `CommandLine` to the body, which tries options with `take()`, fetches their arguments with
 * `value()` and can end on `reject()`. A bad argument is reported by throwing, so the body needs
 * no error paths of its own.
 */
#include "desktop/CommandLine.h"

#include "desktop/Machine.h"
#include "toolkit/core/language/QVLanguageHelper.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>

namespace desktop {
namespace {

constexpr unsigned kFewestPixels = 120;
constexpr unsigned kMostPixels = 8192;
constexpr double kLargestNumber = 1e12;

/// Nothing unless the whole text is a T.
template <class T>
std::optional<T> parse(std::string_view text)
{
    T value{};
    // `from_chars` skips no spaces and takes no leading plus, and for unsigned types no minus.
    // Comparing `end` refuses leftovers such as "12px"; empty or overflowing text sets `error`.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Opens /dev/null on each of descriptors 0 to 2 that the caller closed, so that no file, pipe or watch that the
/// program opens later is taken for its standard input, output or error.
void fillStandardDescriptors()
{
    // Goes upwards because `open` returns the lowest free descriptor, which is normally the very
    // one being filled; `dup2` covers the other case.
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF)
            continue;
        const int opened = open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != descriptor) {
            dup2(opened, descriptor);
            close(opened);
        }
    }
}

bool isSide(std::optional<unsigned> pixels)
{
    return pixels && *pixels >= kFewestPixels && *pixels <= kMostPixels;
}

}  // namespace

bool CommandLine::take(std::string_view option)
{
    // Compares the whole argument, so "--size=720x1280" does not match "--size". Without a match
    // the position stays, and the caller can try the next option.
    if (!hasMore() || arguments_[next_] != option)
        return false;
    ++next_;
    return true;
}

std::string CommandLine::value()
{
    // An argument starting with "--" counts as missing, while "-5" is a value. The message names
    // the argument just before, normally the option that `take()` stepped over.
    if (!hasValue())
        throw std::runtime_error((next_ > 0 ? arguments_[next_ - 1] : "the program") + " needs a value");
    return arguments_[next_++];
}

void CommandLine::reject() const
{
    // Needs an argument at the current position, so call it only while `hasMore()` holds.
    throw std::runtime_error("unknown option " + arguments_[next_] + " (try --help)");
}

double parseNumber(const std::string& text)
{
    const auto number = parse<double>(text.starts_with('+') ? text.substr(1) : text);
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too; infinity exceeds the limit.
    if (!number || !(std::abs(*number) <= kLargestNumber))
        throw std::runtime_error("not a number: " + text);
    return *number;
}

unsigned parseUnsigned(const std::string& text)
{
    const auto number = parse<unsigned>(text);
    if (!number)
        throw std::runtime_error("not a whole number from 0 up: " + text);
    return *number;
}

engine::Size parseSize(const std::string& text)
{
    const std::size_t cross = text.find('x');
    // Without an "x" the whole text is read as the width and the height stays empty, which fails
    // below. "720x1280x2" fails as well, because "1280x2" is no number.
    const auto width = parse<unsigned>(text.substr(0, cross));
    const auto height = cross == std::string::npos ? std::nullopt : parse<unsigned>(text.substr(cross + 1));
    if (!isSide(width) || !isSide(height))
        throw std::runtime_error("not a size such as 720x1280, each side from " + std::to_string(kFewestPixels) +
                                 " to " + std::to_string(kMostPixels) + ": " + text);
    return {*width, *height};
}

std::string parseLanguage(const std::string& text)
{
    const std::vector<std::string_view> codes = QVLanguageHelper::getDeviceCodes();
    if (std::ranges::find(codes, text) != codes.end())
        return text;
    std::string list;
    for (const std::string_view code : codes)
        list.append(list.empty() ? "" : " ").append(code);
    throw std::runtime_error("not a language of the game: " + text + " (it speaks " + list + ")");
}

int runProgram(int argc, char** argv, const char* usage, int (*body)(CommandLine&))
{
    // Has to come before anything that opens a descriptor, or that could land on 0, 1 or 2.
    fillStandardDescriptors();
    prepareHeap();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Found anywhere on the line, --help wins before any other argument is looked at, even a wrong
    // one.
    if (std::ranges::count(arguments, "--help") > 0) {
        std::cout << usage;
        return EXIT_SUCCESS;
    }
    try {
        CommandLine line(arguments);
        return body(line);
    } catch (const std::runtime_error& error) {
        std::cerr << std::filesystem::path(argv[0]).filename().string() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace desktop

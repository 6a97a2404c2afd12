// fuzzer --target=NAME --corpus=FOLDER [libFuzzer's options] FOLDER|FILE...
// fuzzer --targets        the names, one a line

#include "engine/io/Files.h"
#include "fuzz/Targets.h"

#include <cstdio>

namespace {

// Set once by LLVMFuzzerInitialize(), which exits when no target matches, so each run finds it
// filled.
const fuzz::Target* chosen = nullptr;

// Gives what follows the name: "json" for "--target=json". A missing option and one without a
// value both come back empty.
std::string_view option(std::span<char*> arguments, std::string_view name)
{
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(name))
            return argument.substr(name.size());
    }
    return {};
}

/// Leaves the seeds in the folder, and beside it the words, in libFuzzer's form of a dictionary.
void prepareCorpus(const std::string& folder)
{
    engine::Files::createFolders(folder);
    int number = 0;
    for (const std::string& seed : chosen->seeds())
        engine::Files::write(folder + "/seed-" + std::to_string(++number), seed);

    std::string dictionary;
    for (const std::string_view word : fuzz::words()) {
        dictionary += '"';
        // Each byte is escaped, so quotes and backslashes need no special case: a newline, 10,
        // becomes \x0a. The byte must be unsigned, or those from 0x80 up could give a negative
        // index.
        for (const unsigned char c : word)
            dictionary += {'\\', 'x', "0123456789abcdef"[c / 16], "0123456789abcdef"[c % 16]};
        dictionary += "\"\n";
    }
    engine::Files::write(folder + ".dict", dictionary);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** values)
{
    const std::span<char*> arguments(*values, *count);
    const bool listing = std::ranges::find(arguments, std::string_view("--targets")) != arguments.end();
    for (const fuzz::Target& target : fuzz::targets()) {
        if (listing)
            std::printf("%.*s\n", static_cast<int>(target.name.size()), target.name.data());
        if (target.name == option(arguments, "--target="))
            chosen = &target;
    }
    // Leaves before the check for a target, since listing needs none.
    if (listing)
        std::exit(0);
    if (!chosen) {
        std::fputs("Give --target=NAME, of those that --targets lists.\n", stderr);
        std::exit(2);
    }
    if (const std::string_view corpus = option(arguments, "--corpus="); !corpus.empty())
        prepareCorpus(std::string(corpus));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    // An exception from a broken promise is not caught here. It ends the process, which libFuzzer
    // reports as a crash with its input.
    chosen->run({bytes, bytes + size});
    return 0;
}

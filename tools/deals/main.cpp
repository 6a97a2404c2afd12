// Lists the compiled-in deals with a winning line for each, or makes the tables anew.

#include "deals/Generator.h"
#include "deals/Search.h"
#include "engine/io/Files.h"

#include <charconv>
#include <iostream>
#include <thread>
#include <utility>

namespace {

using namespace deals;

constexpr std::string_view kUsage = R"(usage: deals list
       deals generate [--seed N] [--threads N] [--into FOLDER]

list      prints each compiled-in deal as TABLE ID CODES MOVES; in the winning line, d is a tap on the
          stock, and 12>3 or 5>2x4 moves one or four cards between stack indexes
generate  remakes the tables, by default those of the source tree from their own seed
)";

struct GenerateOptions {
    std::uint64_t seed = kTableSeed;
    // hardware_concurrency may return 0 when the number is unknown, and the work needs at least
    // one thread.
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string folder = LEVEL_TABLES_FOLDER;
};

// The whole text must be a number that fits the target's type: 12x is refused, and so is -1 for
// the unsigned seed.
bool readNumber(std::string_view text, auto& number)
{
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end();
}

std::optional<GenerateOptions> readOptions(std::span<const std::string_view> words)
{
    GenerateOptions options;
    // Takes the words as pairs of option and value. A repeated option overrides the earlier one,
    // and a last word without a partner is left over for the check at the end.
    for (; words.size() >= 2; words = words.subspan(2)) {
        if (words[0] == "--into")
            options.folder = words[1];
        else if (!(words[0] == "--seed" && readNumber(words[1], options.seed)) &&
                 !(words[0] == "--threads" && readNumber(words[1], options.threads)))
            return std::nullopt;
    }
    // Zero or negative thread counts do parse as an int, so they are turned down here.
    return words.empty() && options.threads > 0 ? std::optional(options) : std::nullopt;
}

int list()
{
    for (const LevelTable* table : kAllLevelTables) {
        for (const LevelData& record : table->records) {
            // Each deal is searched afresh from its codes, in its table's draw mode. The first one
            // without a win ends the listing, after the lines before it have been printed.
            const auto line = searchForWin(Position::dealt(record.codes, table->cardPattern), kGeneratorPatience);
            if (!line) {
                std::cerr << "deals: found no win for level " << record.id << '\n';
                return 1;
            }
            std::cout << table->name << ' ' << record.id << ' ' << toText(record.codes);
            // The first move follows a space and the later ones a comma, since exchange hands back
            // the old separator while storing the new one.
            for (char separator = ' '; const Move& move : *line)
                std::cout << std::exchange(separator, ',') << toText(move);
            std::cout << '\n';
        }
    }
    // Output is buffered, so a failed write, as on a full disk, may only show once it is flushed.
    return std::cout.flush() ? 0 : 1;
}

int generate(const GenerateOptions& options)
{
    for (const auto& [name, records] : generateTables(options.seed, options.threads)) {
        const std::string path = options.folder + "/" + name + ".inc";
        // The folder has to exist before the file can be written. A failure stops here, and tables
        // already written stay.
        if (!engine::Files::createFolders(options.folder) || !engine::Files::write(path, toSource(records))) {
            std::cerr << "deals: cannot write " << path << '\n';
            return 1;
        }
        std::cout << path << ": " << records.size() << " deals\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    if (words.size() == 1 && words[0] == "list")
        return list();
    // Options that cannot be read fall through to the error message at the end.
    if (!words.empty() && words[0] == "generate") {
        if (const auto options = readOptions(std::span(words).subspan(1)))
            return generate(*options);
    }
    if (words.size() == 1 && words[0] == "--help") {
        std::cout << kUsage;
        return 0;
    }
    const bool isKnown = !words.empty() && (words[0] == "list" || words[0] == "generate");
    std::cerr << "deals: "
              << (words.empty() ? "name a command, list or generate"
                  : isKnown     ? std::string(words[0]) + " does not take those options"
                                : "unknown command " + std::string(words[0]))
              << " (try --help)\n";
    // 2 means that the command line was wrong, while 1 means that a command failed in its work.
    return 2;
}

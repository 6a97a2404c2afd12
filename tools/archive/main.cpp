// Opens and makes archive files, for looking into a profile or preparing one.

#include "BuildSettings.h"
#include "toolkit/core/archive/QVJSON.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"

#include <filesystem>
#include <iostream>

namespace {

constexpr char kUsage[] = "usage: archive read FILE              print a profile or configuration archive as JSON\n"
                          "       archive write FILE [--config]  make one from the JSON on standard input\n";

// Returns the exit status for a failed job, so that callers can report and return in one
// expression.
int fail(const std::string& message)
{
    std::cerr << "archive: " << message << '\n';
    return 1;
}

/// Empty for a JSON object.
std::string faultOf(const std::string& json)
{
    QVJSON* reader = QVJSON::create();
    const Object* root = reader->objectWithString(json.c_str());
    // The parser may record several errors; the first one is shown.
    if (!root)
        return reader->errorTrace().front()->localizedDescription();
    // An array parses well but is still refused, as the root must be a dictionary.
    return dynamic_cast<const Dictionary*>(root) ? "" : "an archive holds an object, not an array";
}

// Unlike the game, this never falls back on the backup and never repairs the file.
int readArchive(const std::string& path)
{
    if (!files().exists(path))
        return fail("there is no file " + path);
    // Tries both keys, so the user need not say which kind of archive it is. The text must also
    // parse as an object before it counts as read.
    for (const char* key : {kProfileArchiveKey, kConfigArchiveKey}) {
        // The flush by endl comes before the stream is tested, so a failed write to a full disk or
        // closed pipe gives a failing status.
        if (const auto json = QVKeyedArchiver::readJson(key, path); json && faultOf(*json).empty())
            return std::cout << *json << std::endl ? 0 : fail("cannot print");
    }
    return fail(path + " is damaged, or no archive of this build");
}

int writeArchive(const std::string& path, const char* key)
{
    std::string json(std::istreambuf_iterator<char>(std::cin), {});
    // For input of blanks alone the search yields npos, and npos + 1 wraps to 0, so everything is
    // erased.
    json.erase(json.find_last_not_of(" \t\r\n") + 1);
    // Checked before writing, so bad input leaves an existing file as it was.
    if (const std::string fault = faultOf(json); !fault.empty())
        return fail("bad JSON: " + fault);
    return QVKeyedArchiver::writeJson(json, key, path) ? 0 : fail("cannot write " + path);
}

int run(const std::vector<std::string>& words)
{
    const bool isConfig = words.size() == 3 && words[2] == "--config";
    if ((words.size() == 2 || isConfig) && !words[1].empty()) {
        const std::string path = std::filesystem::absolute(words[1]);
        if (words[0] == "read")
            return readArchive(path);
        if (words[0] == "write")
            return writeArchive(path, isConfig ? kConfigArchiveKey : kProfileArchiveKey);
    }
    if (words == std::vector<std::string>{"--help"}) {
        std::cout << kUsage;
        return 0;
    }
    // Reached only when the words fit no command, so a known command here has the wrong arguments.
    const bool isKnown = !words.empty() && (words[0] == "read" || words[0] == "write");
    fail(words.empty() ? "name a command, read or write (try --help)"
         : isKnown     ? words[0] + " takes one FILE (try --help)"
                       : "unknown command " + words[0] + " (try --help)");
    // Misuse gives 2, unlike the 1 of a job that failed; the result of fail is dropped on purpose.
    return 2;
}

}  // namespace

int main(int count, char** arguments)
{
    const int status = run({arguments + 1, arguments + count});
    // Runs after the work is done, with the status already kept.
    shutdown();
    return status;
}

/*
 * Plans one job for each scene and layout whose name matches, runs them in worker processes, and
 * then joins what they left behind. As the views share no memory with this process, their results
 * come back as files: pictures in the chosen folder, and label texts in a temporary one until they
 * are merged into texts.json. Contact sheets are a second round of jobs, since they read the
 * pictures of the first. The exit code is a success only if no job of either round failed.
 */
#include "desktop/CommandLine.h"
#include "drive/EndingSignals.h"
#include "drive/LayoutFaults.h"
#include "drive/TemporaryFolder.h"
#include "engine/render/Canvas.h"
#include "gallery/ContactSheet.h"
#include "gallery/Gallery.h"
#include "gallery/ViewTexts.h"
#include "gallery/Workers.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace gallery {
namespace {

constexpr const char* kUsage =
    R"(Opens every screen and dialog in both layouts, and writes a picture of each and contact sheets.
Fails on missing content, on a button off the screen, and on a text that leaves its panel, its button or the screen.

  gallery DIR [--language en] [--only WORD] [--check-only]

  --only WORD      only the pictures whose name, such as shell-home-tall, contains WORD
  --check-only     write no pictures; DIR may then be left out

DIR/texts.json holds what the labels of each view drawn read, back to front, with the font size in points as
drawn and the lines as laid out: {"shell-home-full-short": [{"key": "HomeBottomItem_Play", "lines": ["Play"],
"size": 51.5}, ...], ...}. A label that shows no text key has "" for one. A label that wraps also tells the width
its lines may take, in the units of its size, and how many lines its box holds: "width": 375.0, "holds": 2.
)";

// Gives nothing when the file cannot be opened, which keeps a missing file apart from an empty
// one.
std::optional<std::string> readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test brings out a write error that would otherwise surface only in the
    // destructor, where it goes unnoticed.
    if (!(file << text).flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::string jsonText(const nlohmann::ordered_json& json)
{
    // An indent of -1 keeps the value on one line, which the layout of texts.json relies on.
    // Invalid UTF-8 is replaced instead of making `dump` throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

struct Layout {
    const char* name;
    Size size;
};
constexpr Layout kLayouts[] = {{"short", kShortScreen}, {"tall", kTallScreen}};

struct Options {
    std::filesystem::path folder;
    std::string language = "en";
    // Empty matches every name, as `find` then returns 0.
    std::string only;
    bool checkOnly = false;

    /// Where each view leaves its texts, to be gathered in the folder's list; empty for no list.
    std::filesystem::path textsFolder;

    std::string pictureFile(const std::string& name) const { return folder / (name + ".png"); }
    std::filesystem::path textsOfView(const std::string& name) const { return textsFolder / (name + ".json"); }
};

Options readOptions(desktop::CommandLine& line)
{
    Options options;
    while (line.hasMore()) {
        if (line.take("--language"))
            options.language = desktop::parseLanguage(line.value());
        else if (line.take("--only"))
            options.only = line.value();
        else if (line.take("--check-only"))
            options.checkOnly = true;
        else if (line.hasValue() && options.folder.empty())
            options.folder = std::filesystem::absolute(line.value());
        else
            line.reject();
    }
    if (options.folder.empty() && !options.checkOnly)
        throw std::runtime_error("name a folder for the pictures (try --help)");
    return options;
}

std::vector<std::string> visit(const Scene& scene, Size size, const Options& options, const std::string& name)
{
    // Removes the picture of an earlier run, so that a view that crashes now leaves a gap in its
    // contact sheet and not an outdated image.
    if (!options.checkOnly)
        std::filesystem::remove(options.pictureFile(name));
    Driver driver({.size = size, .language = options.language});
    scene.open(driver);
    driver.wait(scene.settleSeconds);

    if (options.checkOnly) {
        Canvas unseen;  // some content is only asked for when it is drawn
        stage().draw(unseen);
    } else {
        driver.shot(options.pictureFile(name));
    }

    // Read after the drawing above, as is the list of missing content below, so that content first
    // asked for while drawing is counted too.
    const std::vector<drive::SeenNode> tree = driver.tree();
    if (!options.textsFolder.empty())
        writeFile(options.textsOfView(name), jsonText(textsOf(tree)));
    std::vector<std::string> faults = drive::findLayoutFaults(tree);
    for (const std::string& content : driver.missing())
        faults.push_back("missing " + content);
    return faults;
}

std::vector<Job> planVisits(const Options& options)
{
    std::vector<Job> jobs;
    for (const Scene& scene : allScenes()) {
        for (const Layout& layout : kLayouts) {
            const std::string name = scene.name + "-" + layout.name;
            // The layout is part of the name that is matched: "shop-wands" picks both layouts,
            // "shop-wands-tall" just one. `bind_front` copies the scene, the options and the name,
            // so the job outlives this loop, but it also misses any later change to the options.
            if (name.find(options.only) != std::string::npos)
                jobs.push_back({name, std::bind_front(visit, scene, layout.size, options, name)});
        }
    }
    // Without this, a mistyped word would run nothing and pass as a success.
    if (jobs.empty())
        throw std::runtime_error("no scene's name contains " + options.only);
    return jobs;
}

std::vector<Job> planContactSheets(const std::vector<Job>& visits, const Options& options)
{
    std::vector<Job> jobs;
    // Takes the visits in runs of ten: 23 visits give sheets of 10, 10 and 3. A failed visit keeps
    // its place, so the sheet a view lands on does not depend on the outcome of others.
    for (std::size_t first = 0; first < visits.size(); first += kPicturesPerSheet) {
        std::vector<std::string> pictures;
        for (std::size_t i = first; i < std::min(first + kPicturesPerSheet, visits.size()); ++i)
            pictures.push_back(options.pictureFile(visits[i].name));
        const std::string name = format("sheet-%zu", jobs.size() + 1);
        // Captures copies and works out the path now, so the job holds no reference to the options
        // or to this loop's locals.
        jobs.push_back({name, [pictures, path = options.pictureFile(name)] {
                            writeContactSheet(pictures, path);
                            return std::vector<std::string>{};
                        }});
    }
    return jobs;
}

/// The texts of the views, in the order in which they were drawn, as one file in the folder: a line for each label.
void gatherTexts(const std::vector<Job>& visits, const Options& options)
{
    std::string texts = "{";
    for (const Job& visit : visits) {
        // A view that crashed left none.
        const std::optional<std::string> view = readFile(options.textsOfView(visit.name));
        if (!view)
            continue;
        // The text starts as a lone "{", so a size above 1 means that an entry precedes this one
        // and needs a comma. Counting visits instead would go wrong when the first view left no
        // file.
        texts += (texts.size() > 1 ? ",\n" : "\n") + jsonText(visit.name) + ": [";
        const nlohmann::ordered_json labels = nlohmann::ordered_json::parse(*view);
        for (std::size_t i = 0; i < labels.size(); ++i)
            texts += (i > 0 ? ",\n  " : "\n  ") + jsonText(labels[i]);
        // A view without labels closes on its own line, as "name": [].
        texts += labels.empty() ? "]" : "\n]";
    }
    writeFile(options.folder / "texts.json", texts + "\n}\n");
}

int visitAll(desktop::CommandLine& line)
{
    Options options = readOptions(line);
    // Declared outside the `if` so that the folder lasts until `gatherTexts` has read it.
    std::optional<drive::TemporaryFolder> textsFolder;
    // Must be set before `planVisits`, whose jobs each take a copy of the options.
    if (!options.folder.empty())
        options.textsFolder = textsFolder.emplace().getPath();
    const std::vector<Job> visits = planVisits(options);
    // Comes after the planning, so that a word matching no scene ends the run before a folder is
    // made.
    if (!options.folder.empty())
        std::filesystem::create_directories(options.folder);

    int failures = runJobs(visits);
    std::printf("%zu views, %d with faults\n", visits.size(), failures);
    // Depends on a folder having been named, not on pictures: with --check-only and a folder,
    // texts.json is still written.
    if (textsFolder)
        gatherTexts(visits, options);
    if (!options.checkOnly) {
        const std::vector<Job> sheets = planContactSheets(visits, options);
        failures += runJobs(sheets);
        std::printf("Pictures and %zu contact sheet(s), from sheet-1.png on, are in %s\n", sheets.size(),
                    options.folder.c_str());
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int run(desktop::CommandLine& line)
{
    // Has to exist before `runJobs`, which uses the current instance without checking for one.
    drive::EndingSignals signals;
    int code = EXIT_FAILURE;
    try {
        code = visitAll(line);
    } catch (const drive::Stopped&) {
    }
    // Flushed first, because a process ended by a signal does not write out its buffered text. By
    // now `visitAll` has unwound, and its temporary folder with it.
    std::fflush(stdout);
    signals.endAsTaken();
    return code;
}

}  // namespace
}  // namespace gallery

int main(int argc, char** argv)
{
    return desktop::runProgram(argc, argv, gallery::kUsage, gallery::run);
}

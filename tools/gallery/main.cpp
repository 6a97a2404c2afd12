#include "desktop/CommandLine.h"
#include "drive/LayoutFaults.h"
#include "engine/render/Canvas.h"
#include "gallery/ContactSheet.h"
#include "gallery/Gallery.h"
#include "gallery/Workers.h"

#include <cstdio>
#include <filesystem>

namespace gallery {
namespace {

constexpr const char* kUsage =
    R"(Opens every screen and dialog in both layouts, and writes a picture of each and contact sheets.
Fails on missing content, on a button off the screen, and on a text that leaves its panel, its button or the screen.

  gallery DIR [--language en] [--only WORD] [--check-only]

  --only WORD      only the pictures whose name, such as shell-home-tall, contains WORD
  --check-only     write no pictures
)";

struct Layout {
    const char* name;
    Size size;
};
constexpr Layout kLayouts[] = {{"short", kShortScreen}, {"tall", kTallScreen}};

struct Options {
    std::filesystem::path folder;
    std::string language = "en";
    std::string only;
    bool checkOnly = false;

    std::string pictureFile(const std::string& name) const { return folder / (name + ".png"); }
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

    std::vector<std::string> faults = drive::findLayoutFaults(driver.tree());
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
            if (name.find(options.only) != std::string::npos)
                jobs.push_back({name, std::bind_front(visit, scene, layout.size, options, name)});
        }
    }
    if (jobs.empty())
        throw std::runtime_error("no scene's name contains " + options.only);
    return jobs;
}

std::vector<Job> planContactSheets(const std::vector<Job>& visits, const Options& options)
{
    std::vector<Job> jobs;
    for (std::size_t first = 0; first < visits.size(); first += kPicturesPerSheet) {
        std::vector<std::string> pictures;
        for (std::size_t i = first; i < std::min(first + kPicturesPerSheet, visits.size()); ++i)
            pictures.push_back(options.pictureFile(visits[i].name));
        const std::string name = format("sheet-%zu", jobs.size() + 1);
        jobs.push_back({name, [pictures, path = options.pictureFile(name)] {
                            writeContactSheet(pictures, path);
                            return std::vector<std::string>{};
                        }});
    }
    return jobs;
}

int run(desktop::CommandLine& line)
{
    const Options options = readOptions(line);
    const std::vector<Job> visits = planVisits(options);
    if (!options.checkOnly)
        std::filesystem::create_directories(options.folder);

    int failures = runJobs(visits);
    std::printf("%zu views, %d with faults\n", visits.size(), failures);
    if (!options.checkOnly) {
        const std::vector<Job> sheets = planContactSheets(visits, options);
        failures += runJobs(sheets);
        std::printf("Pictures and %zu contact sheet(s), from sheet-1.png on, are in %s\n", sheets.size(),
                    options.folder.c_str());
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace gallery

int main(int argc, char** argv)
{
    return desktop::runProgram(argc, argv, gallery::kUsage, gallery::run);
}

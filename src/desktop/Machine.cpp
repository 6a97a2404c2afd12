#include "desktop/Machine.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string packageFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path() / "content";
}

std::string defaultProfileFolder()
{
    if (const fs::path data = variable("XDG_DATA_HOME"); data.is_absolute())
        return data / "redudavuv";
    if (const fs::path home = variable("HOME"); home.is_absolute())
        return home / ".local/share/redudavuv";
    throw std::runtime_error("there is no home folder to keep the profile in; name one with --profile");
}

std::string cloudFolder(const std::string& profileFolder)
{
    return fs::path(profileFolder) / "cloud/";
}

std::string userLanguage()
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = variable(name);
        const std::string language = locale.substr(0, locale.find_first_of("_.@:"));
        if (locale.starts_with("zh_TW") || locale.starts_with("zh_HK") || locale.starts_with("zh_MO"))
            return "zh-Hant";
        if (!language.empty())
            return language == "C" || language == "POSIX" ? "en" : language;
    }
    return "en";
}

// Left to itself, the C library fetches each picture's megabytes from the system in thousands of small pages, and
// returns them afterwards. That can take longer than decoding the picture. Room that is never used costs nothing.
void prepareHeap()
{
    constexpr int kRoom = 256 << 20;
    constexpr std::size_t kMoreThanIsLeft = 1 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TOP_PAD, kRoom);

    // The heap grows by all that room with the first request that does not fit.
    char* const start = static_cast<char*>(sbrk(0));
    void* volatile request = std::malloc(kMoreThanIsLeft);
    madvise(start, static_cast<char*>(sbrk(0)) - start, MADV_HUGEPAGE);
    std::free(request);
}

ProfileLock::ProfileLock(const std::string& folder)
{
    std::error_code seenAtOpen;
    fs::create_directories(folder, seenAtOpen);
    file_ = open((fs::path(folder) / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file_ < 0)
        throw std::runtime_error("cannot write to the profile folder " + folder);
    if (flock(file_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(file_);
        throw std::runtime_error("the game is already running on the profile in " + folder);
    }
}

ProfileLock::~ProfileLock()
{
    close(file_);
}

}  // namespace desktop

/*
 * Resolves names to files under the package root, reads them whole, and makes writes and removals
 * last through a crash. `replace` builds on `write`: it stores a draft beside the target, renames
 * it over the target and then syncs the folder. Failures come back as empty or false results.
 */
#include "engine/io/Files.h"

#include "engine/base/Shared.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace engine {
namespace {

constexpr char kDraftSuffix[] = ".new";

// An empty folder stays empty, since a separator alone would name the root of the file system.
std::string withSeparator(const std::string& folder)
{
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

bool isFile(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

/// A new name is on the disk only once its folder is. Not every file system can be asked.
void syncFolderOf(const std::string& path)
{
    const int folder = open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    fsync(folder);
    close(folder);
}

}  // namespace

void Files::setPackageRoot(const std::string& folder)
{
    std::error_code ignored;
    packageRoot_ = withSeparator(std::filesystem::absolute(folder, ignored));
}

void Files::setWritablePath(const std::string& folder)
{
    std::error_code ignored;
    writablePath_ = withSeparator(std::filesystem::absolute(folder, ignored));
}

std::string Files::find(const std::string& name) const
{
    if (name.starts_with('/'))
        return isFile(name) ? name : "";
    // The first match wins. With the root "/game/" and the search path "hd", "a.png" is tried as
    // "/game/hd/a.png" and then as "/game/a.png".
    for (const std::string& folder : searchPaths_) {
        if (std::string path = packageRoot_ + withSeparator(folder) + name; isFile(path))
            return path;
    }
    return isFile(packageRoot_ + name) ? packageRoot_ + name : "";
}

std::optional<std::string> Files::read(const std::string& name) const
{
    std::FILE* file = std::fopen(find(name).c_str(), "rbe");
    if (!file)
        return {};
    std::string bytes;
    char block[1 << 16];
    while (const size_t count = std::fread(block, 1, sizeof block, file))
        bytes.append(block, count);
    // `fread` returns 0 at the end and on an error alike; only this tells a whole file from a
    // part. An empty file gives an empty string, not nothing.
    const bool failed = std::ferror(file);
    std::fclose(file);
    return failed ? std::nullopt : std::optional(std::move(bytes));
}

bool Files::write(const std::string& path, std::string_view bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file)
        return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The flush must come first, as `fsync` does not see what is still in the stream's buffer.
    const bool stored = written && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // Closes first, so the file is closed even when storing failed.
    return std::fclose(file) == 0 && stored;
}

bool Files::replace(const std::string& path, std::string_view bytes)
{
    // In the same folder, so that the rename stays within one file system and swaps the files in
    // one step.
    const std::string draft = path + kDraftSuffix;
    if (!write(draft, bytes) || std::rename(draft.c_str(), path.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

bool Files::remove(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove(path + kDraftSuffix, ignored);  // a crash inside `replace` leaves one behind
    if (!std::filesystem::remove(path, ignored))
        return false;
    syncFolderOf(path);
    return true;
}

bool Files::createFolders(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // The call's own result is false for folders that already exist, so the error decides.
    return !error;
}

Files& files()
{
    return *shared<Files>();
}

}  // namespace engine

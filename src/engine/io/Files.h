#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Finds the package's files by name, and says where the game may write.
class Files {
public:
    /// The folder of the built content.
    void setPackageRoot(const std::string& folder);
    const std::string& getPackageRoot() const { return packageRoot_; }

    /// Folders inside the package, tried in order before its root.
    void setSearchPaths(std::vector<std::string> folders) { searchPaths_ = std::move(folders); }
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    /// Ends in a separator.
    const std::string& getWritablePath() const { return writablePath_; }
    void setWritablePath(const std::string& folder);

    /// The full path of a package file, or an absolute path as it is. Empty when there is no such file.
    std::string find(const std::string& name) const;
    bool exists(const std::string& name) const { return !find(name).empty(); }
    std::optional<std::string> read(const std::string& name) const;

    /// Writes a whole file and waits until it is on the disk. False on any failure.
    static bool write(const std::string& path, std::string_view bytes);
    /// The same, but a failure or a crash leaves the old file whole.
    static bool replace(const std::string& path, std::string_view bytes);
    /// Removes a file and waits until that is on the disk, so removals reach it in the order they were made.
    /// False when nothing was removed.
    static bool remove(const std::string& path);
    static bool createFolders(const std::string& path);

private:
    std::string packageRoot_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
};

Files& files();

}  // namespace engine

#pragma once

#include <cstdlib>
#include <filesystem>

namespace drive {

/// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "redudavuv-XXXXXX")
    {
        if (!mkdtemp(path_.data()))
            throw std::runtime_error("cannot make the temporary folder " + path_);
        path_ += '/';
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    /// Ends in a separator.
    const std::string& getPath() const { return path_; }

private:
    std::string path_;
};

}  // namespace drive

#pragma once

// Where things are on this computer, and what the process asks of it.

#include <string>

namespace desktop {

/// The built content, beside the running program.
std::string packageFolder();
/// Under $XDG_DATA_HOME.
std::string defaultProfileFolder();
/// Where the stand-in for the Java side keeps a profile's account and its cloud copy.
std::string cloudFolder(const std::string& profileFolder);
/// The user's language as a tag: "en", "zh-Hant".
std::string userLanguage();

/// Has the process keep the memory it frees, in large pages. Call it first, before there are threads.
void prepareHeap();

/// Keeps other instances of the game off a profile for as long as it lives.
class ProfileLock {
public:
    /// Makes the folder. Throws `std::runtime_error` when it cannot, or when the profile is in use.
    explicit ProfileLock(const std::string& folder);
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;
    ~ProfileLock();

private:
    int file_ = -1;
};

}  // namespace desktop

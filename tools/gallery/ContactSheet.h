#pragma once

#include <span>
#include <string>

namespace gallery {

inline constexpr std::size_t kPicturesPerSheet = 10;

/// Sets screenshots side by side at half their size, each under its name. One that does not exist leaves a gap.
void writeContactSheet(std::span<const std::string> pictureFiles, const std::string& path);

}  // namespace gallery

#pragma once

// Calls into Java. The share kit.
// Where Java does not answer, a command does nothing and a question gives its default.

#include "engine/Base.h"
#include "engine/render/Image.h"

void QVShareKitInit();
std::string QVJniShareKitGetShareImageFilePath();
/// The image may be null. Ignored until Java has shown the share screen of the request before.
void QVShareKitSharePlatform(int platform, std::string_view title, std::string_view text, const Image* image,
                             std::string_view link);
/// The same, and the player chooses where.
void QVShareKitShare(std::string_view title, std::string_view text, const Image* image, std::string_view link);

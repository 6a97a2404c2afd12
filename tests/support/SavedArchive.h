#pragma once

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

/// What the profile's file holds now, deciphered, as a reader of the archive sees it. Throws where there is no such
/// file or it cannot be read.
Json savedArchive();

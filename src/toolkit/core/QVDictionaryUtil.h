#pragma once

#include "engine/Base.h"

namespace quorvanti {

/// Typed reads from a property list or from JSON, where a number may well be stored as a text.
/// A key may be a path through nested dictionaries: "Ads/Banner". A null dictionary gives the fallback.
class QVDictionaryUtil {
public:
    static Object* tryToGetObjectValue(const Dictionary* dictionary, std::string_view key);
    static int tryToGetIntValue(const Dictionary* dictionary, std::string_view key, int fallback = 0);
    static float tryToGetFloatValue(const Dictionary* dictionary, std::string_view key);
    static double tryToGetDoubleValue(const Dictionary* dictionary, std::string_view key);
    /// What is no text is read as an integer, so a missing key gives "0".
    static std::string tryToGetStringValue(const Dictionary* dictionary, std::string_view key,
                                           std::string fallback = {});
    static bool tryToGetBoolValue(const Dictionary* dictionary, std::string_view key, bool fallback = false);
    static Dictionary* tryToGetDictionaryValue(const Dictionary* dictionary, std::string_view key);
    static Array* tryToGetArrayValue(const Dictionary* dictionary, std::string_view key, Array* fallback = nullptr);
};

}  // namespace quorvanti

using quorvanti::QVDictionaryUtil;

/*
 * The typed reads get their value from tryToGetObjectValue, which looks up a plain key or walks a
 * path, and then convert what it finds. For an int or a double, numberIn turns a text into a
 * number first, and other boxes are unboxed. The dictionary and array reads only cast, so a value
 * of another type counts as absent.
 */
#include "toolkit/core/QVDictionaryUtil.h"

#include "toolkit/core/QVNumber.h"
#include "toolkit/core/QVStringUtil.h"

namespace quorvanti {
namespace {

/// The value as a number, if it is one or a text; else null.
const QVNumber* numberIn(const Object* value)
{
    const auto* text = dynamic_cast<const String*>(value);
    // A text yields a number even when it holds none, so it never leads to the caller's fallback.
    return text ? QVNumber::create(text) : dynamic_cast<const QVNumber*>(value);
}

}  // namespace

Object* QVDictionaryUtil::tryToGetObjectValue(const Dictionary* dictionary, std::string_view key)
{
    if (!dictionary)
        return nullptr;
    if (key.find('/') == key.npos)
        return dictionary->get(key);

    Object* value = nullptr;
    for (std::string_view step : QVStringUtil::views(key, "/")) {
        // The null check stands before the skip of empty steps: "Ads//Banner" reads like
        // "Ads/Banner", but "Ads/" gives a value only if that value is a dictionary.
        if (!dictionary)
            return nullptr;
        if (step.empty())
            continue;
        value = dictionary->get(step);
        dictionary = dynamic_cast<Dictionary*>(value);
    }
    return value;
}

int QVDictionaryUtil::tryToGetIntValue(const Dictionary* dictionary, std::string_view key, int fallback)
{
    const Object* value = tryToGetObjectValue(dictionary, key);
    const QVNumber* number = numberIn(value);
    return number ? number->intValue() : unbox(value, fallback);
}

float QVDictionaryUtil::tryToGetFloatValue(const Dictionary* dictionary, std::string_view key)
{
    return static_cast<float>(tryToGetDoubleValue(dictionary, key));
}

// A property list boxes its numbers by how they were written, so every box counts.
double QVDictionaryUtil::tryToGetDoubleValue(const Dictionary* dictionary, std::string_view key)
{
    const Object* value = tryToGetObjectValue(dictionary, key);
    if (const QVNumber* number = numberIn(value))
        return number->doubleValue();
    if (const auto* integer = dynamic_cast<const Integer*>(value))
        return integer->getValue();
    // The float read is the fallback of the double read, so either box is found.
    return unbox<double>(value, unbox<float>(value));
}

std::string QVDictionaryUtil::tryToGetStringValue(const Dictionary* dictionary, std::string_view key,
                                                  std::string fallback)
{
    if (!dictionary)
        return fallback;
    const auto* text = dynamic_cast<String*>(tryToGetObjectValue(dictionary, key));
    // A number is written from its int view, so a QVNumber made from 2.5 loses its fraction.
    return text ? text->getValue() : std::to_string(tryToGetIntValue(dictionary, key));
}

bool QVDictionaryUtil::tryToGetBoolValue(const Dictionary* dictionary, std::string_view key, bool fallback)
{
    const Object* value = tryToGetObjectValue(dictionary, key);
    // Texts are settled before numberIn, whose bool view would take "no" or "2" as true. Any
    // spelling but these three is false, without the fallback.
    if (const auto* text = dynamic_cast<const String*>(value))
        return text->getValue() == "true" || text->getValue() == "1" || text->getValue() == "TRUE";
    const QVNumber* number = numberIn(value);
    return number ? number->boolValue() : unbox(value, fallback);
}

Dictionary* QVDictionaryUtil::tryToGetDictionaryValue(const Dictionary* dictionary, std::string_view key)
{
    return dynamic_cast<Dictionary*>(tryToGetObjectValue(dictionary, key));
}

Array* QVDictionaryUtil::tryToGetArrayValue(const Dictionary* dictionary, std::string_view key, Array* fallback)
{
    auto* array = dynamic_cast<Array*>(tryToGetObjectValue(dictionary, key));
    return array ? array : fallback;
}

}  // namespace quorvanti

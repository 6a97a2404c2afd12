/*
 * Writes a tree of dictionaries, arrays, strings, numbers and nulls as JSON, appended piece by
 * piece to json_. appendValue chooses by dynamic type and recurses through appendDictionary and
 * appendArray, which count their depth so that the limit can stop the recursion. A failure at any
 * level ends the whole call, and the text written so far is not returned.
 */
#include "toolkit/core/NumberText.h"
#include "toolkit/core/QVNumber.h"
#include "toolkit/core/archive/QVJSON.h"

namespace quorvanti {
namespace {

constexpr int kDecimals = 6;

std::string textOf(const QVNumber& number)
{
    switch (number.valueType()) {
    case kQVNumberBool:
        return number.boolValue() ? "true" : "false";
    case kQVNumberInt:
    case kQVNumberInt64:
        return std::to_string(number.int64Value());
    default:
        // JSON has no "nan" and no "inf": one of them would cost the whole archive.
        return fixedText(saturated<double>(number.doubleValue()), kDecimals);
    }
}

}  // namespace

std::optional<std::string> QVJsonWriter::stringWithObject(const Object* object)
{
    beginCall();
    // A failed call leaves its partial text behind, so each call has to start by clearing it.
    json_.clear();
    const bool isContainer = dynamic_cast<const Dictionary*>(object) || dynamic_cast<const Array*>(object);
    if (isContainer && appendValue(object))
        return std::move(json_);
    // Reached for a fragment, for null and for a failure deeper down, so this is the outermost
    // error of every failed call.
    addError(kQVJsonFragment, "Not valid type for JSON");
    return std::nullopt;
}

// A null pointer matches none of the casts and fails as unsupported; JSON's null needs a QVNull.
bool QVJsonWriter::appendValue(const Object* value)
{
    if (const auto* number = dynamic_cast<const QVNumber*>(value))
        json_ += textOf(*number);
    else if (const auto* dictionary = dynamic_cast<const Dictionary*>(value))
        return appendDictionary(*dictionary);
    else if (const auto* text = dynamic_cast<const String*>(value))
        appendString(text->getValue());
    else if (const auto* array = dynamic_cast<const Array*>(value))
        return appendArray(*array);
    else if (dynamic_cast<const QVNull*>(value))
        json_ += "null";
    else
        return fail(kQVJsonUnsupported, "JSON serialisation not supported");
    return true;
}

bool QVJsonWriter::appendDictionary(const Dictionary& dictionary)
{
    if (!enterContainer())
        return false;
    json_ += '{';
    bool isEmpty = true;
    for (const auto& [key, value] : dictionary) {
        // The exchange yields true for the first element only, and leaves the flag false for
        // closeContainer once there has been one.
        beginElement(std::exchange(isEmpty, false));
        appendString(key);
        json_ += humanReadable_ ? " : " : ":";
        if (!appendValue(value))
            return fail(kQVJsonUnsupported, format("Unsupported value for key %s in object", key.c_str()));
    }
    closeContainer('}', isEmpty);
    return true;
}

bool QVJsonWriter::appendArray(const Array& array)
{
    if (!enterContainer())
        return false;
    json_ += '[';
    bool isEmpty = true;
    for (const Object* element : array) {
        beginElement(std::exchange(isEmpty, false));
        if (!appendValue(element))
            return false;
    }
    closeContainer(']', isEmpty);
    return true;
}

void QVJsonWriter::appendString(std::string_view text)
{
    constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view kLetters = "\"\\bfnrt";
    // The unsigned cast makes bytes from 128 up plain, so UTF-8 goes through unescaped.
    const auto isPlain = [](char c) { return static_cast<unsigned char>(c) >= ' ' && c != '"' && c != '\\'; };
    json_ += '"';
    for (auto next = text.begin(); next != text.end(); ++next) {
        const auto plain = next;
        next = std::find_if_not(plain, text.end(), isPlain);
        json_.append(plain, next);
        // Leaves before the loop's ++next, which would step past the end.
        if (next == text.end())
            break;
        if (const std::size_t index = kEscaped.find(*next); index != kEscaped.npos)
            json_ += {'\\', kLetters[index]};
        else
            json_ += format("\\u%04x", *next);
    }
    json_ += '"';
}

void QVJsonWriter::beginElement(bool isFirst)
{
    if (!isFirst)
        json_ += ',';
    appendIndent();
}

void QVJsonWriter::closeContainer(char closer, bool isEmpty)
{
    leaveContainer();
    // An empty container is closed at once, as {} or [], whether or not humanReadable_ is set.
    if (!isEmpty)
        appendIndent();
    json_ += closer;
}

void QVJsonWriter::appendIndent()
{
    if (humanReadable_)
        json_.append(2 * depth_, ' ').push_back('\n');
}

}  // namespace quorvanti

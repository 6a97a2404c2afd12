/*
 * Parses JSON by recursive descent over a zero-terminated text, with one cursor, next_, that moves
 * only forward. scanValue chooses by the first character and calls scanObject or scanArray, which
 * come back to it for their contents. When a value cannot be scanned, the innermost method adds an
 * error and callers may add theirs after it, so the trace runs from the cause outwards. Nothing is
 * rolled back on failure; the partly built value is simply not returned.
 */
#include "engine/text/TextLayout.h"
#include "toolkit/core/QVNumber.h"
#include "toolkit/core/Surrogates.h"
#include "toolkit/core/archive/QVJSON.h"

#include <charconv>
#include <cstring>

namespace quorvanti {
namespace {

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

Object* QVJsonParser::objectWithString(const char* text)
{
    beginCall();
    next_ = text;
    Object* value = nullptr;
    if (!text)
        addError(kQVJsonNoInput, "Json string is NULL");
    else if (!scanValue(value))
        return nullptr;
    else if (!scanIsAtEnd())
        addError(kQVJsonTrailingGarbage, "Garbage after JSON");
    else if (!dynamic_cast<Dictionary*>(value) && !dynamic_cast<Array*>(value))
        addError(kQVJsonFragment, "Valid fragment, but not JSON");
    // The branches above that only add an error end here: a bare "5" scans well, but the non-empty
    // trace turns its value into null.
    return errorTrace_.empty() ? value : nullptr;
}

bool QVJsonParser::scanValue(Object*& value)
{
    if (scanIsAtEnd())
        return fail(kQVJsonUnexpectedEnd, "Unexpected end of string");

    const char* start = next_;
    switch (*start) {
    case '{': {
        Dictionary* object = Dictionary::create();
        value = object;
        return scanObject(*object);
    }
    case '[': {
        Array* array = Array::create();
        value = array;
        return scanArray(*array);
    }
    case '"': {
        std::string text;
        if (!scanString(text))
            return false;
        value = String::create(std::move(text));
        return true;
    }
    case 't':
    case 'f':
        value = QVNumber::create(*start == 't');
        return scanWord(*start == 't' ? "true" : "false");
    case 'n':
        value = QVNull::create();
        return scanWord("null");
    case '+':
        return fail(kQVJsonBadNumber, "Leading + disallowed in number");
    }

    if (*start != '-' && !isDigit(*start))
        return fail(kQVJsonBadSyntax, "Unrecognised leading character");
    // scanNumber only checks the form and moves next_; the number is then made from the characters
    // between start and next_.
    if (!scanNumber())
        return false;
    value = QVNumber::create(std::string_view(start, next_));
    return true;
}

bool QVJsonParser::scanWord(std::string_view word)
{
    // The comparison stops at the zero byte, so a text cut short, such as "tr", is a mismatch and
    // is not read past its end.
    if (std::strncmp(next_, word.data(), word.size()) != 0)
        return fail(kQVJsonBadSyntax, "Expected '" + std::string(word) + "'");
    next_ += word.size();
    return true;
}

bool QVJsonParser::scanObject(Dictionary& object)
{
    ++next_;
    if (!enterContainer())
        return false;
    // scanIsAtEnd also skips white space, so accept and scanMember find next_ on the character
    // that matters.
    while (!scanIsAtEnd()) {
        if (accept('}')) {
            leaveContainer();
            return true;
        }
        if (!scanMember(object) || !scanComma('}', "object"))
            return false;
    }
    return fail(kQVJsonUnexpectedEnd, "End of input while parsing object");
}

bool QVJsonParser::scanMember(Dictionary& object)
{
    std::string key;
    if (*next_ != '"' || !scanString(key))
        return fail(kQVJsonBadSyntax, "Object key string expected");
    if (scanIsAtEnd())
        return fail(kQVJsonUnexpectedEnd, "End of input while parsing object");
    if (!accept(':'))
        return fail(kQVJsonBadSyntax, "Expected ':' separating key and value");
    Object* value = nullptr;
    if (!scanValue(value))
        return fail(kQVJsonBadSyntax, format("Object value expected for key: %s", key.c_str()));
    object.set(key, value);
    return true;
}

bool QVJsonParser::scanArray(Array& array)
{
    ++next_;
    if (!enterContainer())
        return false;
    while (!scanIsAtEnd()) {
        if (accept(']')) {
            leaveContainer();
            return true;
        }
        Object* element = nullptr;
        if (!scanValue(element))
            return fail(kQVJsonBadSyntax, "Expected value while parsing array");
        array.add(element);
        if (!scanComma(']', "array"))
            return false;
    }
    return fail(kQVJsonUnexpectedEnd, "End of input while parsing array");
}

bool QVJsonParser::scanComma(char closer, const char* container)
{
    // A missing comma is accepted, so [1 2] reads like [1,2]. After a comma only the closer is
    // refused here, as in [1,]; the second comma of [1,,2] is left for scanValue to reject as a
    // leading character.
    const bool isTrailing = !scanIsAtEnd() && accept(',') && !scanIsAtEnd() && *next_ == closer;
    return !isTrailing || fail(kQVJsonTrailingComma, format("Trailing comma disallowed in %s", container));
}

bool QVJsonParser::scanString(std::string& text)
{
    ++next_;
    while (true) {
        const char* run = next_;
        // The cast keeps the bytes of multi-byte UTF-8 above ' ' where char is signed, so they are
        // copied unchanged. The zero byte is below ' ', which stops the run at the end of the
        // text.
        while (static_cast<unsigned char>(*next_) >= ' ' && *next_ != '"' && *next_ != '\\')
            ++next_;
        text.append(run, next_ - run);

        if (accept('"'))
            return true;
        if (!accept('\\'))
            return fail(kQVJsonControlCharacter, format("Unescaped control character '0x%x'", *next_));
        if (!scanEscape(text))
            return false;
        if (!*next_)
            return fail(kQVJsonUnexpectedEnd, "Unexpected EOF while parsing string");
    }
}

bool QVJsonParser::scanEscape(std::string& text)
{
    if (accept('u')) {
        char32_t character = 0;
        if (!scanUnicode(character))
            return fail(kQVJsonBadUnicode, "Broken unicode character");
        text += encodeUtf8({&character, 1});
        return true;
    }

    // The two lists match by position: 'n' is at index 5, where the meanings have a line feed. At
    // the end of the text the zero byte is looked up, is not found, and fails as an illegal
    // escape.
    constexpr std::string_view kLetters = "\"\\/bfnrt";
    constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
    const std::size_t index = kLetters.find(*next_);
    if (index == kLetters.npos)
        return fail(kQVJsonBadEscape, format("Illegal escape sequence '0x%x'", static_cast<unsigned char>(*next_)));
    text += kMeanings[index];
    ++next_;
    return true;
}

bool QVJsonParser::scanUnicode(char32_t& character)
{
    if (!scanHexQuad(character))
        return fail(kQVJsonBadUnicode, "Missing hex quad");
    if (surrogates::isLow(character))
        return fail(kQVJsonBadUnicode, "Invalid high character in surrogate pair");
    if (!surrogates::isHigh(character))
        return true;

    char32_t low = 0;
    if (!accept('\\') || !accept('u') || !scanHexQuad(low))
        return fail(kQVJsonBadUnicode, "Missing low character in surrogate pair");
    if (!surrogates::isLow(low))
        return fail(kQVJsonBadUnicode, "Invalid low surrogate char");
    character = surrogates::join(character, low);
    return true;
}

bool QVJsonParser::scanHexQuad(char32_t& unit)
{
    constexpr int kDigits = 4;
    unsigned value = 0;
    // strnlen keeps from_chars inside the text when fewer than four characters are left. Parsing
    // stops at the first character that is not a hex digit, so "00g1" ends after two and fails.
    if (std::from_chars(next_, next_ + strnlen(next_, kDigits), value, 16).ptr - next_ != kDigits)
        return fail(kQVJsonBadUnicode, "Missing hex digit in quad");
    next_ += kDigits;
    unit = value;
    return true;
}

bool QVJsonParser::scanNumber()
{
    accept('-');
    // A leading zero must be the whole integer part: 0.5 and -0 pass, 01 fails.
    if (accept('0')) {
        if (isDigit(*next_))
            return fail(kQVJsonBadNumber, "Leading 0 disallowed in number");
    } else if (!scanDigits()) {
        // scanValue comes here only for '-' or a digit, so missing digits mean a lone minus.
        return fail(kQVJsonBadNumber, "No digits after initial minus");
    }
    if (accept('.') && !scanDigits())
        return fail(kQVJsonBadNumber, "No digits after decimal point");
    if (!accept('e') && !accept('E'))
        return true;
    if (!accept('+'))
        accept('-');
    return scanDigits() || fail(kQVJsonBadNumber, "No digits after exponent");
}

bool QVJsonParser::scanDigits()
{
    const char* start = next_;
    while (isDigit(*next_))
        ++next_;
    return next_ != start;
}

// Callers rely on this to move next_ past white space as well as for the answer.
bool QVJsonParser::scanIsAtEnd()
{
    while (isSpace(*next_))
        ++next_;
    return !*next_;
}

// Steps forward only on a match. No caller passes a zero byte, so the cursor cannot leave the text
// this way.
bool QVJsonParser::accept(char expected)
{
    if (*next_ != expected)
        return false;
    ++next_;
    return true;
}

}  // namespace quorvanti

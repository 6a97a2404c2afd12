/*
 * A setter works out all the views of a number at once, so the getters only return stored fields.
 * Integers go through setInteger, floats and doubles through setReal, and a text through readText,
 * which starts from setInteger and then corrects the views that differ.
 */
#include "toolkit/core/QVNumber.h"

#include "toolkit/core/NumberText.h"

#include <charconv>

namespace quorvanti {
namespace {

constexpr std::size_t kFractionDigits = 7;

std::string withShortFraction(std::string_view text)
{
    std::string shortened(text);
    const std::size_t point = text.find('.');
    if (point == text.npos)
        return shortened;
    const std::size_t cut = point + 1 + kFractionDigits;
    // An exponent after the fraction survives the cut: "1.123456789e3" becomes "1.1234567e3".
    // Digits are dropped, not rounded.
    const std::size_t fractionEnd = std::min(text.find_first_not_of("0123456789", point + 1), text.size());
    if (cut < fractionEnd)
        shortened.erase(cut, fractionEnd - cut);
    return shortened;
}

}  // namespace

QVNumber::QVNumber(std::string_view text)
{
    readText(text);
}

QVNumber::QVNumber(const String* text)
{
    if (text)
        readText(text->getValue());
}

void QVNumber::readText(std::string_view text)
{
    long long whole = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, whole);
    if (stop == end && error == std::errc{}) {  // nearly every number of an archive
        setInteger(whole, kQVNumberInt);
    } else {
        // setInteger fills the real views too, so they must be set after it, or the fraction would
        // be lost.
        setInteger(leadingInt64(text), kQVNumberInt);
        double_ = leadingDouble(withShortFraction(text));
        float_ = static_cast<float>(double_);
    }

    // A text's truth depends on its spelling, not its value: "0.0" and "no" are true.
    bool_ = !text.empty() && text != "0" && text != "false";
    if (text == "true" || text == "false")
        type_ = kQVNumberBool;
    else if (int64_ != int_)
        type_ = kQVNumberInt64;
}

void QVNumber::setValue(bool value)
{
    setInteger(value, kQVNumberBool);
}

void QVNumber::setValue(int value)
{
    setInteger(value, kQVNumberInt);
}

void QVNumber::setValue(long long value)
{
    setInteger(value, kQVNumberInt64);
}

void QVNumber::setValue(float value)
{
    setReal(value, kQVNumberFloat);
}

void QVNumber::setValue(double value)
{
    setReal(value, kQVNumberDouble);
}

void QVNumber::setInteger(long long value, QVNumberValueType type)
{
    type_ = type;
    bool_ = value != 0;
    int_ = static_cast<int>(value);
    int64_ = value;
    float_ = static_cast<float>(value);
    double_ = static_cast<double>(value);
}

void QVNumber::setReal(double value, QVNumberValueType type)
{
    type_ = type;
    bool_ = value != 0;
    int_ = saturated<int>(value);
    int64_ = saturated<long long>(value);
    float_ = static_cast<float>(value);
    double_ = value;
}

}  // namespace quorvanti

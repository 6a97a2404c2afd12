#pragma once

#include "engine/Base.h"

namespace quorvanti {

/// The type a number was made from, which decides how it is written.
enum QVNumberValueType : int {
    kQVNumberBool = 0,
    kQVNumberInt = 1,
    kQVNumberFloat = 2,
    kQVNumberDouble = 3,
    kQVNumberInt64 = 4,
};

/// A number that can be read as any type. A float or double beyond an integer view reads as its nearest limit.
class QVNumber : public Object {
public:
    static QVNumber* create() { return make<QVNumber>(); }
    template <class T>
    static QVNumber* create(T value)
    {
        return make<QVNumber>(value);
    }

    QVNumber() = default;
    explicit QVNumber(Number auto value) { setValue(value); }
    /// A text makes a bool or an integer, whose float and double views still hold seven digits of its fraction.
    explicit QVNumber(std::string_view text);
    explicit QVNumber(const String* text);

    void setValue(bool value);
    void setValue(int value);
    void setValue(float value);
    void setValue(double value);
    void setValue(long long value);
    void setValue(long value) { setValue(static_cast<long long>(value)); }

    QVNumberValueType valueType() const { return type_; }
    bool boolValue() const { return bool_; }
    int intValue() const { return int_; }
    float floatValue() const { return float_; }
    double doubleValue() const { return double_; }
    long long int64Value() const { return int64_; }

private:
    void readText(std::string_view text);
    void setInteger(long long value, QVNumberValueType type);
    void setReal(double value, QVNumberValueType type);

    bool bool_ = false;
    int int_ = 0;
    float float_ = 0;
    double double_ = 0;
    long long int64_ = 0;
    QVNumberValueType type_ = kQVNumberInt;
};

/// JSON's null.
class QVNull : public Object {
public:
    static QVNull* create() { return make<QVNull>(); }
};

}  // namespace quorvanti

using quorvanti::QVNull;
using quorvanti::QVNumber;
using quorvanti::QVNumberValueType;
using enum quorvanti::QVNumberValueType;

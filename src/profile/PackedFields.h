#pragma once

#include "toolkit/core/QvUtilityClass.h"

#include <string>
#include <type_traits>

// A cloud string lists its fields once, in a function that takes a `Packer` or an `Unpacker`:
//
//     field(coins_, 0);   // an absent or empty field reads as 0
//     field(leftHanded_); // an absent or empty field leaves the member as it is

class Packer {
public:
    explicit Packer(char separator) : separator_(separator) {}

    template <class T>
    void operator()(const T& member, int /*fallback*/ = 0)
    {
        if constexpr (std::is_same_v<T, bool>)
            QvUtilityClass::appendBool(text_, member, separator_);
        else if constexpr (std::is_same_v<T, float>)
            QvUtilityClass::appendFloat(text_, member, kDecimals, separator_);
        else if constexpr (std::is_same_v<T, IdSet>)
            QvUtilityClass::appendJoinedDict(text_, member, QvUtilityClass::kListSeparator, separator_);
        else
            QvUtilityClass::appendInt(text_, member, separator_);
    }

    /// A record that packs itself, and ends its share with the separator.
    template <class Record>
    void share(const Record* record, std::string (Record::*pack)() const, void (Record::*)(const std::string&))
    {
        text_ += (record->*pack)();
    }

    const std::string& text() const { return text_; }

private:
    static constexpr int kDecimals = 2;

    std::string text_;
    char separator_;
};

class Unpacker {
public:
    /// The text must outlive this.
    Unpacker(std::string_view text, char separator) : tokens_(QvUtilityClass::split(text, separator)) {}

    template <class T>
    void operator()(T& member)
    {
        if constexpr (std::is_same_v<T, bool>)
            member = QvUtilityClass::parseSafeIntToBool(tokens_, position_, member);
        else if constexpr (std::is_same_v<T, float>)
            member = QvUtilityClass::parseSafeFloat(tokens_, position_, member);
        else if constexpr (std::is_same_v<T, IdSet>)
            QvUtilityClass::parseSafeDict(tokens_, position_, member);
        else
            member = static_cast<T>(QvUtilityClass::parseSafeInt(tokens_, position_, member));
    }

    template <class T>
    void operator()(T& member, int fallback)
    {
        member = static_cast<T>(fallback);
        (*this)(member);
    }

    template <class Record>
    void share(Record* record, std::string (Record::*)() const, void (Record::*unpack)(const std::string&))
    {
        (record->*unpack)(QvUtilityClass::parseSafeStr(tokens_, position_));
    }

private:
    QvUtilityClass::Tokens tokens_;
    int position_ = 0;
};

/// Between the fields of a cloud string, and between those of a record's share of it.
constexpr char kBetweenFields = QvUtilityClass::kFieldSeparator, kWithinShare = ';';

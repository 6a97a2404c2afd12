#pragma once

#include "toolkit/core/archive/StoredForm.h"

namespace quorvanti {

/// Writes or reads a record's fields, whichever is going on. `StoredForm` lists the types a field may have.
class Fields {
public:
    enum class Direction { encode, decode };

    Fields(QVCoder& coder, Direction direction) : coder_(coder), direction_(direction) {}

    bool isDecoding() const { return direction_ == Direction::decode; }
    QVCoder& coder() const { return coder_; }

    /// A missing key, or a value of another kind, leaves the member as it is. True when the member was read.
    template <class T>
    bool operator()(std::string_view key, T& member)
    {
        return transfer<StoredForm<NumbersAs::numbers>>(key, member);
    }

    /// A missing key, or a value of another kind, gives the member the fallback.
    template <class T, class Fallback>
    void operator()(std::string_view key, T& member, Fallback fallback)
    {
        if (!(*this)(key, member) && isDecoding())
            member = static_cast<T>(fallback);
    }

    /// For a list or a map whose integers are stored as decimal texts: {"2026_3": "1"}.
    template <class T>
    bool asText(std::string_view key, T& member)
    {
        return transfer<StoredForm<NumbersAs::texts>>(key, member);
    }

private:
    template <class Form, class T>
    bool transfer(std::string_view key, T& member)
    {
        Dictionary& values = *coder_.getEncodeDic();
        if (isDecoding())
            return Form::read(values.get(key), member);
        values.set(key, Form::write(member));
        return false;
    }

    QVCoder& coder_;
    Direction direction_;
};

}  // namespace quorvanti

using quorvanti::Fields;

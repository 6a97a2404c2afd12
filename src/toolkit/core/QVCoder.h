#pragma once

#include "toolkit/core/QVNumber.h"

namespace quorvanti {

class QVCoding;

/// A keyed store of the values that JSON can hold. Records rarely use it by hand: see `QVCoding::archive`.
class QVCoder : public Object {
public:
    /// Over that dictionary, or over a new one.
    static QVCoder* create(Dictionary* values = nullptr) { return make<QVCoder>(values); }
    explicit QVCoder(Dictionary* values) : values_(values ? values : Dictionary::create()) {}

    Dictionary* getEncodeDic() const { return values_; }

    // Writing replaces what the key held. Null is not written.
    void encodeBoolForKey(bool value, std::string_view key) { values_->set(key, QVNumber::create(value)); }
    void encodeIntForKey(int value, std::string_view key) { values_->set(key, QVNumber::create(value)); }
    void encodeInt64ForKey(long long value, std::string_view key) { values_->set(key, QVNumber::create(value)); }
    void encodeFloatForKey(float value, std::string_view key) { values_->set(key, QVNumber::create(value)); }
    void encodeDoubleForKey(double value, std::string_view key) { values_->set(key, QVNumber::create(value)); }
    void encodeStringForKey(const std::string& text, std::string_view key) { values_->set(key, String::create(text)); }
    void encodeDictionaryForKey(const Dictionary* dictionary, std::string_view key);
    void encodeArrayForKey(const Array* array, std::string_view key);
    void encodeObjectForKey(QVCoding* object, std::string_view key);

    // Reading gives the fallback for a missing key and for a value of another kind.
    bool decodeBoolForKey(std::string_view key, bool fallback = false) const;
    int decodeIntForKey(std::string_view key, int fallback = 0) const;
    long long decodeInt64ForKey(std::string_view key, long long fallback = 0) const;
    float decodeFloatForKey(std::string_view key, float fallback = 0) const;
    double decodeDoubleForKey(std::string_view key, double fallback = 0) const;
    std::string decodeStringForKey(std::string_view key, std::string fallback = {}) const;
    Dictionary* decodeDictionaryForKey(std::string_view key, Dictionary* fallback = nullptr) const;
    Array* decodeArrayForKey(std::string_view key, Array* fallback = nullptr) const;
    /// The coder for the nested object's `initWithCoder`; null when the object was not saved.
    QVCoder* decodeObjectForKey(std::string_view key) const { return coderOf(values_->get(key)); }

    /// A copy that JSON can hold: boxed values become numbers, records envelopes, and anything else is dropped.
    static Dictionary* getEncodeDictionary(const Dictionary* source);
    static Array* getEncodeArray(const Array* source);
    /// The envelope {"CodingClass": "QVCoder", "CodingValue": the record's fields}.
    static Dictionary* getObjectDictionary(QVCoding* object);

    /// A copy in which every envelope has become a coder.
    static Dictionary* getDecodeDictionary(const Dictionary* source);
    static Array* getDecodeArray(const Array* source);
    static QVCoder* getDecodeObject(const Dictionary* source);
    /// The same without the copy, for a tree that nothing else uses.
    static void openEnvelopes(Dictionary& tree);

    /// The value itself if it is a coder, a coder over its fields if it is an envelope, else null.
    static QVCoder* coderOf(Object* value);

private:
    RefPtr<Dictionary> values_;
};

}  // namespace quorvanti

using quorvanti::QVCoder;

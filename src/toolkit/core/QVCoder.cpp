/*
 * Turns trees of objects into trees that JSON can hold, and back. Encoding copies containers
 * through `converted` and wraps each record in an envelope, a dictionary with a class name and the
 * record's fields; records within records come back through `getObjectDictionary`. Decoding puts a
 * coder in the place of each envelope, either in a copy (`getDecodeDictionary`) or in the tree
 * itself (`openEnvelopes`). `coderOf` accepts both forms, so a nested record can be read whether
 * or not its envelope has been opened.
 */
#include "toolkit/core/QVCoder.h"

#include "toolkit/core/QVCoding.h"

namespace quorvanti {
namespace {

constexpr char kClassKey[] = "CodingClass";
constexpr char kValueKey[] = "CodingValue";
constexpr char kCoderClass[] = "QVCoder";

template <class T>
bool is(const Object* value)
{
    return dynamic_cast<const T*>(value);
}

// Gives null unless the class name matches and the value is itself a dictionary, so callers use
// the result both as the test and as the fields.
Dictionary* fieldsOfEnvelope(const Dictionary& dictionary)
{
    const auto* className = dictionary.get<String>(kClassKey);
    return className && className->getValue() == kCoderClass ? dictionary.get<Dictionary>(kValueKey) : nullptr;
}

Object* encoded(Object* value)
{
    // These are passed on as they are, so the copy shares them with the source; only containers
    // are built anew.
    if (is<QVNumber>(value) || is<String>(value) || is<QVNull>(value))
        return value;
    if (const auto* array = dynamic_cast<Array*>(value))
        return QVCoder::getEncodeArray(array);
    if (const auto* dictionary = dynamic_cast<Dictionary*>(value))
        return QVCoder::getEncodeDictionary(dictionary);
    if (is<Integer>(value))
        return QVNumber::create(unbox<int>(value));
    if (is<Float>(value))
        return QVNumber::create(unbox<float>(value));
    if (is<Bool>(value))
        return QVNumber::create(unbox<bool>(value));
    // An object that is no record casts to null here, and null comes back for it, which is how
    // unsupported kinds drop out.
    return QVCoder::getObjectDictionary(dynamic_cast<QVCoding*>(value));
}

Object* decoded(Object* value)
{
    if (const auto* dictionary = dynamic_cast<Dictionary*>(value)) {
        // An envelope is a dictionary too, so this test must come first; otherwise it would be
        // copied as plain data and its record never become a coder.
        if (const Dictionary* fields = fieldsOfEnvelope(*dictionary))
            return QVCoder::getDecodeObject(fields);
        return QVCoder::getDecodeDictionary(dictionary);
    }
    const auto* array = dynamic_cast<Array*>(value);
    return array ? QVCoder::getDecodeArray(array) : value;
}

// Calls `convert` on each value, which comes back here for nested containers, so the whole tree is
// walked. Keys stay the same, and a null source gives null rather than an empty copy.
Dictionary* converted(const Dictionary* source, Object* convert(Object*))
{
    if (!source)
        return nullptr;
    Dictionary* copy = Dictionary::create();
    for (const auto& [key, value] : *source)
        copy->set(key, convert(value));
    return copy;
}

Array* converted(const Array* source, Object* convert(Object*))
{
    if (!source)
        return nullptr;
    Array* copy = Array::create();
    copy->items().reserve(source->count());
    for (auto item = source->begin(); item != source->end() && *item; ++item)
        copy->add(convert(*item));
    return copy;
}

// Replaces an envelope at any depth by a coder. {"a": {"CodingClass": "QVCoder", "CodingValue":
// {"x": 1}}} ends as "a" holding a coder over {"x": 1}. Values that are no container stay
// untouched.
void openInPlace(RefPtr<Object>& value)
{
    if (auto* dictionary = dynamic_cast<Dictionary*>(value.get())) {
        Dictionary* fields = fieldsOfEnvelope(*dictionary);
        // The inside is opened before the coder is put around it, because the walk does not look
        // into coders.
        QVCoder::openEnvelopes(fields ? *fields : *dictionary);
        // The new coder takes hold of the fields before the assignment lets go of the envelope
        // that held them.
        if (fields)
            value = QVCoder::create(fields);
    } else if (auto* array = dynamic_cast<Array*>(value.get())) {
        std::ranges::for_each(array->items(), openInPlace);
    }
}

// A null number stands for a missing key or a value of another kind. The member pointer picks the
// view, so one test serves all the numeric readers.
template <class T>
T numberOr(T fallback, const QVNumber* number, T (QVNumber::*view)() const)
{
    return number ? (number->*view)() : fallback;
}

}  // namespace

void QVCoder::encodeDictionaryForKey(const Dictionary* dictionary, std::string_view key)
{
    // What is stored is a converted copy, so entries the caller adds to its dictionary later do
    // not reach the archive.
    values_->set(key, getEncodeDictionary(dictionary));
}

void QVCoder::encodeArrayForKey(const Array* array, std::string_view key)
{
    values_->set(key, getEncodeArray(array));
}

void QVCoder::encodeObjectForKey(QVCoding* object, std::string_view key)
{
    values_->set(key, getObjectDictionary(object));
}

bool QVCoder::decodeBoolForKey(std::string_view key, bool fallback) const
{
    return numberOr(fallback, values_->get<QVNumber>(key), &QVNumber::boolValue);
}

int QVCoder::decodeIntForKey(std::string_view key, int fallback) const
{
    return numberOr(fallback, values_->get<QVNumber>(key), &QVNumber::intValue);
}

long long QVCoder::decodeInt64ForKey(std::string_view key, long long fallback) const
{
    return numberOr(fallback, values_->get<QVNumber>(key), &QVNumber::int64Value);
}

float QVCoder::decodeFloatForKey(std::string_view key, float fallback) const
{
    return numberOr(fallback, values_->get<QVNumber>(key), &QVNumber::floatValue);
}

double QVCoder::decodeDoubleForKey(std::string_view key, double fallback) const
{
    return numberOr(fallback, values_->get<QVNumber>(key), &QVNumber::doubleValue);
}

std::string QVCoder::decodeStringForKey(std::string_view key, std::string fallback) const
{
    return unbox(values_->get(key), std::move(fallback));
}

Dictionary* QVCoder::decodeDictionaryForKey(std::string_view key, Dictionary* fallback) const
{
    // This is the stored dictionary itself, not a copy: changing it changes what the coder holds.
    Dictionary* dictionary = values_->get<Dictionary>(key);
    return dictionary ? dictionary : fallback;
}

Array* QVCoder::decodeArrayForKey(std::string_view key, Array* fallback) const
{
    Array* array = values_->get<Array>(key);
    return array ? array : fallback;
}

Dictionary* QVCoder::getEncodeDictionary(const Dictionary* source)
{
    return converted(source, encoded);
}

Array* QVCoder::getEncodeArray(const Array* source)
{
    return converted(source, encoded);
}

Dictionary* QVCoder::getObjectDictionary(QVCoding* object)
{
    if (!object)
        return nullptr;
    // Each record gets a coder of its own, so its keys cannot clash with those of the record
    // around it.
    QVCoder* coder = create();
    object->encodeWithCoder(coder);

    // Every envelope names the same class, and a text never changes: one copy serves them all.
    static const RefPtr<String> className = String::create(kCoderClass);
    Dictionary* envelope = Dictionary::create();
    envelope->set(kClassKey, className.get());
    // The coder's dictionary goes in without another conversion, since the encode methods have
    // already converted the containers and records put into it.
    envelope->set(kValueKey, coder->values_);
    return envelope;
}

Dictionary* QVCoder::getDecodeDictionary(const Dictionary* source)
{
    return converted(source, decoded);
}

Array* QVCoder::getDecodeArray(const Array* source)
{
    return converted(source, decoded);
}

// Takes the fields from inside an envelope, not the envelope, and leaves them unchanged.
QVCoder* QVCoder::getDecodeObject(const Dictionary* source)
{
    return source ? create(getDecodeDictionary(source)) : nullptr;
}

// The tree stays a dictionary even if it is an envelope itself; its fields are still opened, and
// `coderOf` can then wrap them.
void QVCoder::openEnvelopes(Dictionary& tree)
{
    // Only values change, so the dictionary's index stays true.
    for (const auto& entry : tree)
        openInPlace(const_cast<RefPtr<Object>&>(entry.value));
}

QVCoder* QVCoder::coderOf(Object* value)
{
    if (auto* coder = dynamic_cast<QVCoder*>(value))
        return coder;
    const auto* dictionary = dynamic_cast<Dictionary*>(value);
    // The coder works on the envelope's own fields, uncopied. Envelopes deeper down stay closed
    // until `decodeObjectForKey` brings them here in turn.
    Dictionary* fields = dictionary ? fieldsOfEnvelope(*dictionary) : nullptr;
    return fields ? create(fields) : nullptr;
}

}  // namespace quorvanti

/*
 * Gives the live profile as JSON text. The data source's roots are encoded as for saving,
 * withoutEnvelopes rebuilds that tree recursively with the records unwrapped, and QVJSON writes
 * the result.
 */
#include "drive/Driver.h"

#include "profile/DataSource.h"
#include "toolkit/core/QVCoder.h"
#include "toolkit/core/archive/QVJSON.h"

namespace drive {
namespace {

/// A copy in which every envelope has given way to the fields inside it.
Object* withoutEnvelopes(Object* value)
{
    // Unwrapping comes first, so that the fields of a record pass through the dictionary branch
    // below, where records nested in them are unwrapped in turn.
    if (const QVCoder* record = QVCoder::coderOf(value))
        value = record->getEncodeDic();
    if (const auto* dictionary = dynamic_cast<Dictionary*>(value)) {
        Dictionary* copy = Dictionary::create();
        for (const auto& entry : *dictionary)
            copy->set(entry.key, withoutEnvelopes(entry.value));
        return copy;
    }
    if (const auto* array = dynamic_cast<Array*>(value)) {
        Array* copy = Array::create();
        for (Object* item : *array)
            copy->add(withoutEnvelopes(item));
        return copy;
    }
    // Other values are shared with the source, not copied.
    return value;
}

}  // namespace

std::string Driver::profile() const
{
    Dictionary* saved = QVCoder::getEncodeDictionary(DataSource::sharedDataSource()->getRoots());
    const std::optional<std::string> json = QVJSON::create()->stringWithObject(withoutEnvelopes(saved));
    if (!json)
        throw std::runtime_error("the profile cannot be written as JSON");
    return *json;
}

}  // namespace drive

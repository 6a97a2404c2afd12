/*
 * Turns C++ values into the objects of an archive tree and back, with the overload of `write` or
 * `read` chosen by the field's type. Containers call the same functions for their elements, so
 * nested types resolve by recursion until they reach a scalar, a text or a record, which goes
 * through QVCoder. `NumbersAs` settles how scalars stand at every depth of lists and map values,
 * so reading has to use the choice made for writing. The result of `read` tells a container
 * whether to keep an element.
 */
#pragma once

#include "toolkit/core/EncryptValue.h"
#include "toolkit/core/IdSet.h"
#include "toolkit/core/NumberText.h"
#include "toolkit/core/QVCoder.h"

#include <array>
#include <cmath>
#include <map>
#include <set>

namespace quorvanti {

// With `texts`, a floating-point field does not compile, because `textOf` refuses it.
enum class NumbersAs { numbers, texts };

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// How each type of field stands in an archive. They nest freely.
///
///     bool, int, long, float, double, enum, EncryptValue   a number
///     std::string                                          a text
///     RefPtr<record>                                       an envelope; null is not written; reading makes a new
///                                                          record with `create()`
///     RefPtr<Dictionary>, RefPtr<Array>                    a converted copy
///     std::vector, RefVector, std::array                   a list
///     std::map by text, integer or enum                    a dictionary
///     IdSet, std::set of texts, integers or enums          a dictionary that holds each id as a text under itself
///
/// `read` is false, and changes nothing, when the stored value is of another kind. Such elements are dropped.
template <NumbersAs numbersAs>
struct StoredForm {
    // An enum goes round once more as an int, so an enumerator of value 3 ends as the number 3 or
    // the text "3". As texts, a bool is stored as "1" or "0".
    template <Scalar T>
    static Object* write(T value)
    {
        if constexpr (std::is_enum_v<T>)
            return write(static_cast<int>(value));
        else if constexpr (numbersAs == NumbersAs::texts)
            return String::create(textOf(value));
        else if constexpr (std::is_unsigned_v<T> && !std::same_as<T, bool>)
            return QVNumber::create(static_cast<long long>(value));
        else
            return QVNumber::create(value);
    }
    // The cast pointer doubles as the result: a null or a value of the other kind casts to null,
    // which returns false and leaves `value` alone.
    template <Scalar T>
    static bool read(Object* stored, T& value)
    {
        if constexpr (numbersAs == NumbersAs::texts) {
            const auto* text = dynamic_cast<String*>(stored);
            if (text)
                value = fromText<T>(text->getValue());
            return text;
        } else {
            const auto* number = dynamic_cast<QVNumber*>(stored);
            if (number)
                value = viewOf<T>(*number);
            return number;
        }
    }

    template <class T>
    static Object* write(const EncryptValue<T>& value)
    {
        return write(value.get());
    }
    template <class T>
    static bool read(Object* stored, EncryptValue<T>& value)
    {
        // The scalar overload needs a plain variable to fill. The encrypted one is assigned only
        // after that has worked, so a failed read keeps its old value.
        T plain{};
        if (!read(stored, plain))
            return false;
        value = plain;
        return true;
    }

    static Object* write(const std::string& text) { return String::create(text); }
    static bool read(Object* stored, std::string& text)
    {
        const auto* string = dynamic_cast<String*>(stored);
        if (string)
            text = string->getValue();
        return string;
    }

    template <class T>
    static Object* write(const RefPtr<T>& object)
    {
        if constexpr (std::same_as<T, Dictionary>)
            return QVCoder::getEncodeDictionary(object);
        else if constexpr (std::same_as<T, Array>)
            return QVCoder::getEncodeArray(object);
        else
            return QVCoder::getObjectDictionary(object.get());
    }
    template <class T>
    static bool read(Object* stored, RefPtr<T>& object)
    {
        T* found = nullptr;
        // A Dictionary or Array field takes the stored object itself, not a copy, so a later
        // change to it also shows in the archive tree.
        if constexpr (std::same_as<T, Dictionary> || std::same_as<T, Array>)
            found = dynamic_cast<T*>(stored);
        else
            found = decodeRecord<T>(QVCoder::coderOf(stored));
        if (found)
            object = found;
        return found;
    }

    template <class T>
    static Object* write(const std::vector<T>& list)
    {
        return writeList(list);
    }
    template <class T>
    static bool read(Object* stored, std::vector<T>& list)
    {
        const auto* array = dynamic_cast<Array*>(stored);
        if (!array)
            return false;
        // Cleared only once the kind is known to be right. Dropped elements close the gap: with
        // numbers stored as numbers, the list 1, "x", 3 reads into a vector of ints as 1, 3.
        list.clear();
        for (Object* item : *array) {
            if (T element{}; read(item, element))
                list.push_back(std::move(element));
        }
        return true;
    }

    template <class T, std::size_t size>
    static Object* write(const std::array<T, size>& list)
    {
        return writeList(list);
    }
    template <class T, std::size_t size>
    static bool read(Object* stored, std::array<T, size>& list)
    {
        const auto* array = dynamic_cast<Array*>(stored);
        // Position has meaning here, so an element that cannot be read leaves its slot as it was,
        // and the later ones do not move up. Stored elements beyond `size` are ignored.
        for (std::size_t i = 0; array && i < size; ++i)
            read(array->at(static_cast<int>(i)), list[i]);
        return array;
    }

    template <class Key, class T, class Order>
    static Object* write(const std::map<Key, T, Order>& map)
    {
        Dictionary* dictionary = Dictionary::create();
        for (const auto& [key, value] : map)
            dictionary->set(textOf(key), write(value));
        return dictionary;
    }
    template <class Key, class T, class Order>
    static bool read(Object* stored, std::map<Key, T, Order>& map)
    {
        const auto* dictionary = dynamic_cast<Dictionary*>(stored);
        if (!dictionary)
            return false;
        map.clear();
        for (const auto& entry : *dictionary) {
            // Two stored keys can become one: for int keys, "2147483647" and "3000000000" both end
            // at 2147483647, and the later entry wins.
            if (T value{}; read(entry.value, value))
                map.insert_or_assign(fromText<Key>(entry.key), std::move(value));
        }
        return true;
    }

    static Object* write(const IdSet& ids) { return writeIds(ids); }
    static bool read(Object* stored, IdSet& ids) { return readIds<std::string>(stored, ids); }
    template <class Id, class Order>
    static Object* write(const std::set<Id, Order>& ids)
    {
        return writeIds(ids);
    }
    template <class Id, class Order>
    static bool read(Object* stored, std::set<Id, Order>& ids)
    {
        return readIds<Id>(stored, ids);
    }

private:
    template <class T>
    static std::string textOf(const T& value)
    {
        // The cast to long long below would cut a fraction off without a word, so such types are
        // stopped at compile time.
        static_assert(!std::is_floating_point_v<T>, "only whole numbers are stored as texts");
        if constexpr (Scalar<T>)
            return std::to_string(static_cast<long long>(value));
        else
            return value;
    }

    template <class T>
    static T fromText(const std::string& text)
    {
        if constexpr (Scalar<T>)
            return whole<T>(leadingInt64(text));
        else
            return text;
    }

    template <class T>
    static T viewOf(const QVNumber& number)
    {
        if constexpr (std::same_as<T, bool>)
            return number.boolValue();
        else if constexpr (std::is_floating_point_v<T>)
            return saturated<T>(number.doubleValue());
        else
            return whole<T>(wholeOf(number));
    }

    /// The number's integer part. The int64 view of the text 1e30 reads only up to the 'e'; its double view says more.
    static long long wholeOf(const QVNumber& number)
    {
        // The int64 view is kept if it agrees with the double. For 2.7 both give 2. For
        // 9007199254740993 the double rounds to ...992, but so does the integer when cast for the
        // comparison, and the exact value is returned. For the text 1e30 the views are 1 and 1e30,
        // so the double is used and stops at the largest long long.
        const double real = number.doubleValue();
        const long long integer = number.int64Value();
        return std::trunc(real) == static_cast<double>(integer) ? integer : saturated<long long>(real);
    }

    /// An integer, stopped at the limits of its type: a stored number may be any. An enum is written as an int.
    template <class T>
    static T whole(long long value)
    {
        // This limits the value to an int but does not check that it is one of the enumerators.
        // Whoever reads an enum has to allow for unknown values.
        if constexpr (std::is_enum_v<T>)
            return static_cast<T>(saturated<int>(value));
        else
            return saturated<T>(value);
    }

    template <class T>
    static T* decodeRecord(QVCoder* coder)
    {
        if (!coder)
            return nullptr;
        T* record = nullptr;
        // Chosen only if `create()` takes no arguments and its result converts to `T*`. A
        // `create()` inherited from a base that returns the base's pointer does not qualify, and
        // `make` is used.
        if constexpr (requires { record = T::create(); })
            record = T::create();
        else
            record = make<T>();
        if (record)
            record->initWithCoder(coder);
        return record;
    }

    template <class List>
    static Array* writeList(const List& list)
    {
        Array* array = Array::create();
        // Naming the element type makes the list's declared type choose the overload of `write`,
        // whatever its iterator hands out.
        for (const typename List::value_type& element : list)
            array->add(write(element));
        return array;
    }

    static Dictionary* writeIds(const auto& ids)
    {
        Dictionary* dictionary = Dictionary::create();
        // Ids are texts even where numbers are stored as numbers: the set 5, 8 becomes "5": "5",
        // "8": "8".
        for (const auto& id : ids)
            dictionary->set(textOf(id), String::create(textOf(id)));
        return dictionary;
    }

    template <class Id>
    static bool readIds(Object* stored, auto& ids)
    {
        const auto* dictionary = dynamic_cast<Dictionary*>(stored);
        if (!dictionary)
            return false;
        ids.clear();
        for (const auto& entry : *dictionary) {
            // The id is taken from the value and the key is not looked at. Values that are not
            // texts are skipped.
            if (std::string text; read(entry.value, text))
                ids.insert(fromText<Id>(text));
        }
        return true;
    }
};

}  // namespace quorvanti

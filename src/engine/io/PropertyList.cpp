/*
 * Turns XML property lists into trees of objects and back. Reading recurses from `readValue` into
 * dictionaries and arrays, and a null from any depth travels up, so a bad value refuses the whole
 * list instead of leaving a gap. Writing is lenient: values it has no element for are left out.
 * The last two functions add the file access.
 */
#include "engine/io/PropertyList.h"

#include "engine/base/MissingContent.h"
#include "engine/io/Files.h"

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

namespace engine {
namespace {

// Bounds the recursion. The root is at depth 0, so a value at depth 64 is read and one at 65
// refuses the list.
constexpr int kDeepestNesting = 64;

Object* readValue(pugi::xml_node element, int depth);

// Trims blanks and a leading plus, which `from_chars` does not accept: " +12 " is read as 12.
// Blank text, or a number too large for the type, gives null.
template <class T>
Object* readNumber(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    // When nothing is left, `find_last_not_of` gives `npos`, and adding 1 wraps it to 0.
    text.remove_suffix(text.size() - std::min(text.find_last_not_of(" \t\r\n") + 1, text.size()));
    T value{};
    // All of it, so that "0,5" is refused rather than read as 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? Boxed<T>::create(value) : nullptr;
}

// Leaves out text between the elements, so that keys and values can be paired by position.
std::vector<pugi::xml_node> elementsIn(pugi::xml_node parent)
{
    std::vector<pugi::xml_node> elements;
    std::copy_if(parent.begin(), parent.end(), std::back_inserter(elements),
                 [](pugi::xml_node node) { return node.type() == pugi::node_element; });
    return elements;
}

Dictionary* readDictionary(pugi::xml_node element, int depth)
{
    const auto elements = elementsIn(element);
    // Keys and values alternate, so an odd count means that one lacks its partner.
    if (elements.size() % 2 != 0)
        return nullptr;
    Dictionary* dictionary = Dictionary::create();
    for (size_t i = 0; i < elements.size(); i += 2) {
        Object* value = readValue(elements[i + 1], depth + 1);
        if (!value || std::string_view(elements[i].name()) != "key")
            return nullptr;
        dictionary->set(elements[i].child_value(), value);
    }
    return dictionary;
}

Array* readArray(pugi::xml_node element, int depth)
{
    Array* array = Array::create();
    for (const pugi::xml_node child : elementsIn(element)) {
        Object* value = readValue(child, depth + 1);
        if (!value)
            return nullptr;
        array->add(value);
    }
    return array;
}

Object* readValue(pugi::xml_node element, int depth)
{
    const std::string_view kind = element.name();
    if (depth > kDeepestNesting)
        return nullptr;
    if (kind == "dict")
        return readDictionary(element, depth);
    if (kind == "array")
        return readArray(element, depth);
    if (kind == "string")
        return String::create(element.child_value());
    if (kind == "integer")
        return readNumber<int>(element.child_value());
    if (kind == "real")
        return readNumber<double>(element.child_value());
    if (kind == "true" || kind == "false")
        return Bool::create(kind == "true");
    // Any other element, such as a date, refuses the whole list.
    return nullptr;
}

// `to_chars` ignores the locale and writes the shortest text that reads back as the same value.
// The buffer starts zeroed and its last byte is held back, so the text is always terminated.
template <class T>
bool writeNumber(pugi::xml_node parent, const char* kind, const Object* value)
{
    const auto* number = dynamic_cast<const Boxed<T>*>(value);
    if (!number)
        return false;
    char text[32] = {};
    std::to_chars(text, text + sizeof text - 1, number->getValue());
    return parent.append_child(kind).text().set(text);
}

/// False for an object that a property list cannot hold.
bool writeValue(pugi::xml_node parent, const Object* value)
{
    if (const auto* dictionary = dynamic_cast<const Dictionary*>(value)) {
        pugi::xml_node element = parent.append_child("dict");
        for (const auto& [key, item] : *dictionary) {
            element.append_child("key").text().set(key.c_str());
            // Takes back the key just written. Left alone, it would pair with the next key and
            // make the list unreadable.
            if (!writeValue(element, item))
                element.remove_child(element.last_child());
        }
        return true;
    }
    if (const auto* array = dynamic_cast<const Array*>(value)) {
        const pugi::xml_node element = parent.append_child("array");
        // An item that cannot be written is skipped, so those after it move up by one.
        for (const Object* item : *array)
            writeValue(element, item);
        return true;
    }
    if (const auto* text = dynamic_cast<const String*>(value))
        return parent.append_child("string").text().set(text->getValue().c_str());
    if (const auto* flag = dynamic_cast<const Bool*>(value))
        return parent.append_child(flag->getValue() ? "true" : "false");
    // A float is written as a real and therefore comes back as a double.
    return writeNumber<int>(parent, "integer", value) || writeNumber<float>(parent, "real", value) ||
           writeNumber<double>(parent, "real", value);
}

}  // namespace

Dictionary* parsePropertyList(std::string_view xml)
{
    // The parser forgives a file cut off inside its last tag.
    if (xml.rfind("</plist>") == std::string_view::npos)
        return nullptr;
    pugi::xml_document document;
    // Keeps a string made only of blanks, which the default options would drop.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    if (!document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8))
        return nullptr;
    const pugi::xml_node root = document.child("plist").child("dict");
    return root ? readDictionary(root, 0) : nullptr;
}

std::string formatPropertyList(const Dictionary& root)
{
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    writeValue(list, &root);
    std::ostringstream xml;
    document.save(xml);
    return std::move(xml).str();
}

Dictionary* readPropertyList(const std::string& name)
{
    const auto xml = files().read(name);
    Dictionary* root = xml ? parsePropertyList(*xml) : nullptr;
    // An absolute path fails silently; the caller learns of it only from the null.
    if (!root && !name.starts_with('/'))
        reportMissing("file", name);
    return root;
}

bool writePropertyList(const Dictionary& root, const std::string& path)
{
    return Files::write(path, formatPropertyList(root));
}

}  // namespace engine

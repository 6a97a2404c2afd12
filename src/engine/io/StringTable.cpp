/*
 * Reads a property list straight from its XML into nested maps, using one helper for both levels:
 * rows of the root, then columns of each row.
 */
#include "engine/io/StringTable.h"

#include "engine/io/Files.h"

#include <pugixml.hpp>

namespace engine {
namespace {

void forEachValue(pugi::xml_node dictionary, std::string_view element, auto visit)
{
    for (pugi::xml_node key : dictionary.children("key")) {
        // The value must directly follow its key; a pair of another kind is passed over.
        if (const pugi::xml_node value = key.next_sibling(); value.name() == element)
            visit(key.text().get(), value);
    }
}

}  // namespace

std::optional<StringTable> readStringTable(const std::string& name)
{
    const auto xml = files().read(name);
    pugi::xml_document document;
    if (!xml || !document.load_buffer(xml->data(), xml->size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        return std::nullopt;
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!root)
        return std::nullopt;

    StringTable table;
    forEachValue(root, "dict", [&](const char* key, pugi::xml_node columns) {
        // A row without texts still gets an entry. A repeated row key adds to the same row, where
        // a later text replaces an earlier one.
        auto& row = table[key];
        forEachValue(columns, "string",
                     [&](const char* column, pugi::xml_node text) { row[column] = text.text().get(); });
    });
    return table;
}

}  // namespace engine

/*
 * Keeps the chosen language tag in a shared record and hands it back by reference, or the
 * environment's language while the tag is empty.
 */
#include "engine/text/ReadersLanguage.h"

#include "engine/base/Environment.h"
#include "engine/base/Shared.h"

namespace engine {
namespace {

struct Reader {
    std::string language;
};

}  // namespace

void setReadersLanguage(std::string_view tag)
{
    shared<Reader>()->language = tag;
}

const std::string& readersLanguage()
{
    const std::string& chosen = shared<Reader>()->language;
    return chosen.empty() ? environment().language : chosen;
}

}  // namespace engine

/*
 * Makes sprite frames from whole textures, parts of them or sheets, and finds them by name among
 * the loaded sheets. `loadSheet` has `readSheet` build a complete sheet, which one bad frame is
 * enough to reject, and puts it at the front of `sheets_`. Searches start there, so the sheet
 * loaded last wins when names repeat. Loading a sheet again raises its count, and unloading lowers
 * it until the sheet is dropped at zero.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/base/MissingContent.h"
#include "engine/base/Shared.h"
#include "engine/io/PropertyList.h"

#include <charconv>

namespace engine {
namespace {

/// Whole numbers set apart by spaces; nothing unless all are there and could be lengths in a picture.
template <std::size_t count>
std::optional<std::array<int, count>> readLengths(const Dictionary& entry, std::string_view key)
{
    const std::string text = unbox<std::string>(entry.get(key));
    const char* at = text.c_str();
    std::array<int, count> lengths{};
    for (int& length : lengths) {
        // `from_chars` does not skip spaces itself. At the end of the text it reports an error, so
        // "3 4" gives nothing when four numbers are wanted, while text after the last wanted
        // number is ignored.
        while (*at == ' ')
            ++at;
        const auto [end, error] = std::from_chars(at, text.c_str() + text.size(), length);
        if (error != std::errc{} || length < 0 || length > Image::kMaxSide)
            return {};
        at = end;
    }
    return lengths;
}

SpriteFrame* readFrame(const std::string& name, const Dictionary& entry, Texture* texture)
{
    const auto rect = readLengths<4>(entry, "rect");
    const auto offset = readLengths<2>(entry, "offset");
    const auto size = readLengths<2>(entry, "sourceSize");
    if (!texture || !rect || !offset || !size)
        return nullptr;
    const Rect region{(*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]};
    if (!texture->holds(region))
        return nullptr;
    return make<SpriteFrame>(name, texture, region, Point{(*offset)[0], (*offset)[1]}, Size{(*size)[0], (*size)[1]});
}

/// The texture that a sheet or one of its frames names, or else the fallback.
Texture* textureOf(const Dictionary& entry, const std::string& sheetFile, Texture* fallback = nullptr)
{
    const std::string name = unbox<std::string>(entry.get("texture"));
    return name.empty() ? fallback : textures().load(siblingFile(sheetFile, name));
}

}  // namespace

// The texture must not be null, since its density is read at once; `create` and `readFrame` check
// it beforehand.
SpriteFrame::SpriteFrame(std::string name, Texture* texture, Rect region, Point offset, Size untrimmedSize)
    : name_(std::move(name)), texture_(texture), region_(region), size_(untrimmedSize / texture->getPixelsPerPoint())
{
    // The offset counts from the top of the untrimmed picture, the box from its bottom: with a
    // height of 100, an offset of 10 and a region 60 high, 30 pixels remain below, or 15 points at
    // density 2.
    const Point corner{offset.x, untrimmedSize.height - offset.y - region.size.height};
    box_ = {corner / texture->getPixelsPerPoint(), region.size / texture->getPixelsPerPoint()};
}

SpriteFrame* SpriteFrame::create(Texture* texture)
{
    if (!texture)
        return nullptr;
    const Size size = texture->getPixelSize();
    return make<SpriteFrame>(texture->getKey(), texture, Rect{{}, size}, Point{}, size);
}

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect)
{
    if (!texture)
        return nullptr;
    // The rectangle comes in points and the region is in pixels: a width of 10 at density 2
    // becomes 20.
    const Rect region{rect.origin * texture->getPixelsPerPoint(), rect.size * texture->getPixelsPerPoint()};
    return make<SpriteFrame>(texture->getKey(), texture, region, Point{}, region.size);
}

std::optional<FrameCache::LoadedSheet> FrameCache::readSheet(const std::string& file)
{
    const Dictionary* root = readPropertyList(file);
    const Dictionary* entries = root ? root->get<Dictionary>("frames") : nullptr;
    if (!entries)
        return {};
    // The sheet's own texture has to load even if each frame names another.
    Texture* texture = textureOf(*root, file);
    if (!texture)
        return {};
    LoadedSheet sheet{file, {}};
    for (const auto& [name, value] : *entries) {
        const auto* entry = dynamic_cast<const Dictionary*>(value.get());
        SpriteFrame* frame = entry ? readFrame(name, *entry, textureOf(*entry, file, texture)) : nullptr;
        if (!frame)
            return {};
        sheet.frames[name] = frame;
    }
    return sheet;
}

bool FrameCache::loadSheet(const std::string& file)
{
    if (const auto loaded = std::ranges::find(sheets_, file, &LoadedSheet::file); loaded != sheets_.end()) {
        // Count before rotating: afterwards `loaded` points at another sheet. With A, B, C and C
        // loaded again, the order becomes C, A, B.
        ++loaded->loads;
        std::rotate(sheets_.begin(), loaded, loaded + 1);
        return true;
    }
    std::optional<LoadedSheet> sheet = readSheet(file);
    if (!sheet) {
        reportMissing("sheet", file);
        return false;
    }
    sheets_.insert(sheets_.begin(), std::move(*sheet));
    return true;
}

void FrameCache::unloadSheet(const std::string& file)
{
    const auto loaded = std::ranges::find(sheets_, file, &LoadedSheet::file);
    // A file that is not loaded is ignored, and its count is not touched.
    if (loaded != sheets_.end() && --loaded->loads == 0)
        sheets_.erase(loaded);
}

bool FrameCache::isSheetLoaded(const std::string& file) const
{
    return std::ranges::find(sheets_, file, &LoadedSheet::file) != sheets_.end();
}

SpriteFrame* FrameCache::find(const std::string& name) const
{
    for (const LoadedSheet& sheet : sheets_)
        if (const auto found = sheet.frames.find(name); found != sheet.frames.end())
            return found->second;
    return nullptr;
}

SpriteFrame* FrameCache::get(const std::string& name) const
{
    // Unlike `find`, this reports a name that no loaded sheet has.
    SpriteFrame* frame = find(name);
    if (!frame)
        reportMissing("frame", name);
    return frame;
}

FrameCache& frames()
{
    return *shared<FrameCache>();
}

Sheet::~Sheet()
{
    // Looks for the cache without making one, so a sheet that is destroyed when there is none does
    // nothing.
    if (FrameCache* cache = sharedIfMade<FrameCache>(); cache && isLoaded())
        cache->unloadSheet(file_);
}

}  // namespace engine

#pragma once

#include "engine/base/Object.h"
#include "engine/render/Image.h"

#include <array>
#include <functional>
#include <map>
#include <memory>

namespace engine {

class Canvas;

/// A picture to draw with. It knows its size at once; its pixels are made when it is first drawn, and are kept only
/// by the graphics driver.
class Texture : public Object {
public:
    /// `makePixels` gives an image of that size.
    static Texture* create(Size pixelSize, std::function<Image()> makePixels);
    static Texture* create(Image image);
    /// Shows what was drawn on the canvas.
    static Texture* create(Canvas drawing);

    Texture(Size pixelSize, float pixelsPerPoint);
    ~Texture() override;

    Size getPixelSize() const { return pixelSize_; }
    float getPixelsPerPoint() const { return pixelsPerPoint_; }
    /// In points.
    Size getSize() const { return pixelSize_ / pixelsPerPoint_; }
    /// Whether a region, in pixels, lies wholly inside.
    bool holds(Rect region) const { return Rect{{}, pixelSize_}.united(region) == Rect{{}, pixelSize_}; }
    std::size_t getByteCount() const;
    /// The name it was cached under; empty when it never was.
    const std::string& getKey() const { return key_; }

private:
    friend class Gpu;
    friend class TextureCache;

    Size pixelSize_;
    float pixelsPerPoint_;
    std::string key_;
    std::function<Image()> makePixels_;
    std::unique_ptr<Canvas> drawing_;
};

/// The loaded pictures, by the name they were asked for. Removing one does not disturb those who still hold it.
class TextureCache {
public:
    using CipherKey = std::array<std::uint32_t, 4>;

    /// The key of the ".pvr.ccz" pictures.
    void setCipherKey(const CipherKey& key) { cipherKey_ = key; }
    const CipherKey& getCipherKey() const { return cipherKey_; }

    /// The cached picture, or else the file's. Null, and counted as missing, when that is absent or malformed.
    Texture* load(const std::string& file);
    /// Null when it is not cached.
    Texture* find(const std::string& key) const;
    Texture* add(const std::string& key, Texture* texture);
    /// Caches a PNG, JPEG or WebP file held in memory; null when it is malformed.
    Texture* addEncoded(const std::string& key, std::string bytes);

    void remove(const std::string& key) { textures_.erase(key); }
    void remove(const Texture* texture);
    /// Drops every picture that only the cache holds, and gives the memory that frees back to the system.
    void removeUnused();

    /// What is cached now. It holds nothing, so a reference count of 1 means unused.
    std::map<std::string, Texture*> snapshot() const { return {textures_.begin(), textures_.end()}; }
    std::size_t getTotalBytes() const;

private:
    std::map<std::string, RefPtr<Texture>> textures_;
    CipherKey cipherKey_{};
};

TextureCache& textures();

/// The name of a file that lies in the same folder as another.
std::string siblingFile(const std::string& file, const std::string& name);

}  // namespace engine

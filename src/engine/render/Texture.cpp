/*
 * Makes textures that know their size at once and get their pixels later, and caches them by name.
 * Loading reads the whole file, deciphering it where the magic asks for that, just to measure it;
 * the texture keeps a function that reads and decodes it again once the driver needs the pixels. A
 * texture made from a canvas keeps that canvas instead. The cache holds a reference to its
 * textures, so dropping an unused one destroys it, and the destructor has the Gpu free the upload.
 */
#include "engine/render/Texture.h"

#include "engine/base/MissingContent.h"
#include "engine/base/Shared.h"
#include "engine/io/Files.h"
#include "engine/render/Canvas.h"
#include "engine/render/gl/Gpu.h"
#include "engine/scene/Stage.h"

#include <malloc.h>

#include <charconv>

namespace engine {
namespace {

using CipherKey = TextureCache::CipherKey;

// The container of an enciphered picture; see docs/package-formats.md.
constexpr std::string_view kCipherMagic = "RDTX";
constexpr std::size_t kLengthField = 12, kChecksumField = 16, kCipherHeaderLength = 20;

constexpr float kMostDetail = 4;

std::uint32_t littleEndian(std::string_view bytes, std::size_t at)
{
    // Goes from the last byte down, so the bytes 01 02 00 00 give 0x201. Without the cast a byte
    // above 0x7f could be sign-extended and spoil the higher bits.
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

/// Empty when the file is damaged or the key is wrong.
std::string decipher(std::string_view file, const CipherKey& key)
{
    // The size is tested first, as a shorter file would be read past its end and the subtraction
    // would wrap. A file of 120 bytes must state 100.
    if (file.size() < kCipherHeaderLength || littleEndian(file, kLengthField) != file.size() - kCipherHeaderLength)
        return {};
    std::string payload(file.substr(kCipherHeaderLength));
    auto [x, y, z, w] = key;
    std::uint32_t checksum = 0x811c9dc5;
    for (std::size_t i = 0; i < payload.size(); ++i) {
        // The generator steps once for four bytes and its word is used lowest byte first: byte 6
        // is XORed with bits 16 to 23 of the second word.
        if (i % 4 == 0) {
            const std::uint32_t t = x ^ (x << 11);
            x = std::exchange(y, std::exchange(z, w));
            w ^= (w >> 19) ^ t ^ (t >> 8);
        }
        payload[i] ^= static_cast<char>(w >> (i % 4 * 8));
        // Taken over the deciphered byte, so that a wrong key shows up as a wrong checksum.
        checksum = (checksum ^ static_cast<std::uint8_t>(payload[i])) * 0x01000193;
    }
    return checksum == littleEndian(file, kChecksumField) ? payload : std::string{};
}

std::string readPicture(const std::string& path, const CipherKey& key)
{
    std::string bytes = files().read(path).value_or("");
    return bytes.starts_with(kCipherMagic) ? decipher(bytes, key) : bytes;
}

/// How many of a picture's pixels make an art pixel: one, unless a note beside it says more.
float readDetail(const std::string& file)
{
    const std::string note = files().read(file + ".detail").value_or("");
    float detail = 1;
    // Text that is no number leaves the 1 in place. A note of "2" gives 2, while "0.5" and "9" are
    // out of range and give 1.
    std::from_chars(note.data(), note.data() + note.size(), detail);
    return detail >= 1 && detail <= kMostDetail ? detail : 1;
}

/// The heap may be set to keep what is freed, so that the next picture finds its room at once. Once unused pictures
/// have gone, the pages they held go back to the system, or each screen would add its own to the process's peak.
void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

Texture::Texture(Size pixelSize, float pixelsPerPoint) : pixelSize_(pixelSize), pixelsPerPoint_(pixelsPerPoint) {}

Texture::~Texture()
{
    // Uploads are keyed by address: one left behind would be taken for that of a later texture
    // made at the same place.
    if (Gpu* gpu = sharedIfMade<Gpu>())
        gpu->forget(*this);
}

Texture* Texture::create(Size pixelSize, std::function<Image()> makePixels)
{
    Texture* texture = make<Texture>(pixelSize, stage().getContentScale());
    texture->makePixels_ = std::move(makePixels);
    return texture;
}

Texture* Texture::create(Image image)
{
    const Size size{image.width, image.height};
    return create(size, [image = std::move(image)] { return image; });
}

Texture* Texture::create(Canvas drawing)
{
    Texture* texture = make<Texture>(drawing.getPixelSize(), drawing.getPixelsPerPoint());
    texture->drawing_ = std::make_unique<Canvas>(std::move(drawing));
    return texture;
}

std::size_t Texture::getByteCount() const
{
    return static_cast<std::size_t>(pixelSize_.width) * static_cast<std::size_t>(pixelSize_.height) * sizeof(Color);
}

Texture* TextureCache::load(const std::string& file)
{
    if (Texture* cached = find(file))
        return cached;
    const std::optional<Size> size = Image::measure(readPicture(file, cipherKey_));
    if (!size) {
        reportMissing("picture", file);
        return nullptr;
    }
    // Path and key are captured by value, since this may run much later and on another thread; a
    // key set meanwhile does not affect it.
    Texture* texture = Texture::create(
        *size, [path = files().find(file), key = cipherKey_] { return Image::decode(readPicture(path, key)); });
    // With a content scale of 2 and a detail of 2, a picture 400 pixels wide measures 100 points.
    texture->pixelsPerPoint_ *= readDetail(file);
    return add(file, texture);
}

Texture* TextureCache::find(const std::string& key) const
{
    const auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second.get();
}

Texture* TextureCache::add(const std::string& key, Texture* texture)
{
    if (texture) {
        texture->key_ = key;
        textures_[key] = texture;
    }
    return texture;
}

Texture* TextureCache::addEncoded(const std::string& key, std::string bytes)
{
    const std::optional<Size> size = Image::measure(bytes);
    if (!size)
        return nullptr;
    return add(key, Texture::create(*size, [bytes = std::move(bytes)] { return Image::decode(bytes); }));
}

void TextureCache::remove(const Texture* texture)
{
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeUnused()
{
    // The one reference left is the cache's own. The entries must go before the heap is trimmed,
    // or there would be nothing to give back.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
    returnFreedMemory();
}

std::size_t TextureCache::getTotalBytes() const
{
    std::size_t total = 0;
    for (const auto& [key, texture] : textures_)
        total += texture->getByteCount();
    return total;
}

TextureCache& textures()
{
    return *shared<TextureCache>();
}

std::string siblingFile(const std::string& file, const std::string& name)
{
    // "ui/home.plist" and "home.png" give "ui/home.png"; without a slash the name stands alone.
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? name : file.substr(0, slash + 1) + name;
}

}  // namespace engine

/*
 * Reads PNG, JPEG and WebP bytes into premultiplied pixels, and writes images as PNG or JPEG.
 * `decode` first has `measure` check the signature, the end of the file and the size, then
 * allocates the pixels and lets the decoder for that format fill them. The limit on the size is
 * thus applied before memory is taken for the picture. A failure at any of these steps gives an
 * empty image.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>
#include <webp/decode.h>

#include <memory>
#include <span>

namespace engine {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The libraries below are given `Color` arrays as raw bytes in the order red, green, blue, alpha,
// so its layout must stay as it is.
constexpr int kBytesPerPixel = sizeof(Color);
static_assert(kBytesPerPixel == 4);

const std::uint8_t* dataOf(std::string_view bytes)
{
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length)
{
    std::uint32_t value = 0;
    // A length that runs past the end is cut, but `substr` throws when `at` itself lies beyond it,
    // so callers check the size first. The bytes 1 and 2 give 258.
    for (const std::uint8_t byte : bytes.substr(at, length))
        value = value << 8 | byte;
    return value;
}

bool isWebp(std::string_view bytes)
{
    // Other RIFF files, such as WAV, pass here too and are turned down by `WebPGetInfo`.
    return bytes.starts_with("RIFF");
}

Size measureWebp(std::string_view bytes)
{
    int width = 0;
    int height = 0;
    if (!WebPGetInfo(dataOf(bytes), bytes.size(), &width, &height))
        return {};
    // RIFF stores its length with the lowest byte first, hence the swap, and leaves out the first
    // 8 bytes: a length of 1000 needs 1008 bytes.
    const std::size_t length = __builtin_bswap32(bigEndian(bytes, 4, 4));
    return length + 8 <= bytes.size() ? Size{width, height} : Size{};
}

Size measurePng(std::string_view bytes)
{
    // The signature takes 8 bytes and the header chunk 25, with the width at 16 and the height at
    // 20.
    constexpr std::size_t kHeaderLength = 33;
    if (bytes.size() < kHeaderLength || !bytes.ends_with("IEND\xae\x42\x60\x82"sv))
        return {};
    return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

Size measureJpeg(std::string_view bytes)
{
    constexpr std::uint32_t kBaselineFrame = 0xffc0, kProgressiveFrame = 0xffc2;
    if (!bytes.ends_with("\xff\xd9"sv))
        return {};
    // Starts after the opening marker and steps from segment to segment. A segment's length
    // includes its own two bytes but not the marker, so one at 2 with length 16 is followed by one
    // at 20.
    for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        // In a frame segment the height comes before the width, after the marker, the length and
        // one byte of precision.
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame)
            return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    }
    return {};
}

bool decodeWebp(std::string_view bytes, Image& image)
{
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        return false;
    config.output.colorspace = MODE_rgbA;  // premultiplied
    // The decoder writes straight into the image's pixels, which must therefore already have the
    // file's size.
    config.output.is_external_memory = true;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(image.pixels.data()), image.width * kBytesPerPixel,
                            image.pixels.size() * kBytesPerPixel};
    return WebPDecode(dataOf(bytes), bytes.size(), &config) == VP8_STATUS_OK;
}

bool decodePngOrJpeg(std::string_view bytes, Image& image)
{
    // `true` makes the loader close the stream; the bytes themselves are only borrowed.
    const Surface stored(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), true),
                         SDL_FreeSurface);
    // The copy below reads as many colours as the image has pixels, so a surface of another size
    // would be read out of step or past its end.
    if (!stored || stored->w != image.width || stored->h != image.height)
        return false;
    // Most pictures load as four bytes a pixel already; a converted copy would be a third picture in memory at once.
    const bool isRgba =
        stored->format->format == SDL_PIXELFORMAT_RGBA32 && stored->pitch == image.width * kBytesPerPixel;
    const Surface converted(isRgba ? nullptr : SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0),
                            SDL_FreeSurface);
    const SDL_Surface* rgba = isRgba ? stored.get() : converted.get();
    if (!rgba)
        return false;
    std::ranges::transform(std::span(static_cast<const Color*>(rgba->pixels), image.pixels.size()),
                           image.pixels.begin(), [](Color pixel) {
                               // Red 200 at alpha 128 becomes about 100; opaque pixels need no
                               // multiplication.
                               return pixel.a == 255 ? pixel : pixel.a == 0 ? kTransparent : premultiplied(pixel);
                           });
    return true;
}

Color straightened(Color color)
{
    // Red 100 at alpha 128 gives 199, so a little precision is lost on the way. An alpha of zero
    // cannot be divided by and has no colour to bring back.
    return color.a == 0 ? color
                        : Color{color.r * 255 / color.a, color.g * 255 / color.a, color.b * 255 / color.a, color.a};
}

}  // namespace

Image::Image(int width, int height, Color fill) : width(width), height(height), pixels(width * height, fill) {}

std::optional<Size> Image::measure(std::string_view bytes)
{
    Size size;
    if (isWebp(bytes))
        size = measureWebp(bytes);
    else if (bytes.starts_with("\x89PNG\r\n\x1a\n"sv))
        size = measurePng(bytes);
    else if (bytes.starts_with("\xff\xd8"sv))
        size = measureJpeg(bytes);
    // An unknown or truncated file arrives here with an empty size and fails the first test. The
    // upper limit also keeps the pixel count, at most 8192 * 8192, within an int.
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kMaxSide)
        return {};
    return size;
}

Image Image::decode(std::string_view bytes)
{
    const std::optional<Size> size = measure(bytes);
    if (!size)
        return {};
    Image image(static_cast<int>(size->width), static_cast<int>(size->height));
    if (!(isWebp(bytes) ? decodeWebp(bytes, image) : decodePngOrJpeg(bytes, image)))
        return {};
    return image;
}

bool Image::isOpaque() const
{
    return std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 255; });
}

bool Image::savePng(const std::string& path) const
{
    if (isEmpty())
        return false;
    // PNG stores straight colours, so a copy is converted. The surface borrows that copy's memory,
    // which must outlive it.
    std::vector<Color> straight = pixels;
    for (Color& pixel : straight)
        if (pixel.a < 255)
            pixel = straightened(pixel);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 8 * kBytesPerPixel,
                                                             width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

bool Image::saveOpaque(const std::string& path) const
{
    constexpr int kJpegQuality = 90;
    if (isEmpty())
        return false;
    std::vector<std::uint8_t> bytes;
    // A premultiplied colour without its alpha is the colour as seen over black: white at alpha
    // 128 is written as a mid grey.
    for (const Color pixel : pixels)
        bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b});
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    // The comparison heeds case, so a path ending in ".JPG" is written as PNG.
    if (path.ends_with(".jpg") || path.ends_with(".jpeg"))
        return surface && IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality) == 0;
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine

/*
 * Turns a canvas's batches into OpenGL ES calls, for the window, for an image in memory or for a
 * texture that was itself given as a canvas. Textures come first: those not yet held are decoded
 * or drawn and entered in uploads_, where the drawing then looks them up by address. The drawing
 * starts from the last batch known to hide what came before it and takes the rest in order,
 * changing clips and programs only where they differ from the previous batch. All of it needs a
 * current context, and release() must run while that still exists.
 */
#include "engine/render/gl/Gpu.h"

#include "engine/base/MissingContent.h"
#include "engine/scene/Stage.h"

#include <GLES2/gl2.h>

#include <future>

namespace engine {
namespace {

constexpr std::size_t kBytesWorthAThread = 256 * 1024;
/// Longer than a pop-up is small: making the smaller copies of a whole sheet would stall its first frame.
constexpr int kSmallFramesBeforeMipmaps = 15;

// Rounds the edges and not the size, so that neighbours stay neighbours: spans from 0 to 10.5 and
// from 10.5 to 20 become 11 and 9 pixels, with no gap or overlap. The position must be declared
// before the size, which is computed from it.
struct PixelBox {
    int x, y, width, height;

    explicit PixelBox(Rect rect)
        : x(std::lround(rect.left())), y(std::lround(rect.bottom())), width(std::lround(rect.right()) - x),
          height(std::lround(rect.top()) - y)
    {
    }
};

bool hasContext()
{
    return glGetString(GL_VERSION) != nullptr;
}

// Leaves the new texture bound. Null data reserves the room with undefined contents, to be drawn
// into. The filter is set because the driver's default expects mipmaps, and the clamping because
// ES 2 demands it for sizes that are no power of two.
GLuint createTexture(Size pixels, const Color* data)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const PixelBox box({{}, pixels});
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, box.width, box.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    return name;
}

/// Sends the drawing into a texture for as long as it lives.
class Framebuffer {
public:
    Framebuffer(GLuint texture, Size pixels)
    {
        const PixelBox box({{}, pixels});
        // Remembered because these nest: a texture's canvas can use another texture that has to be
        // drawn first.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &enclosing_);
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, box.width, box.height);
        glGenFramebuffers(1, &name_);
        glBindFramebuffer(GL_FRAMEBUFFER, name_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    }
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, enclosing_);
        glDeleteFramebuffers(1, &name_);
        glDeleteRenderbuffers(1, &stencil_);
    }

private:
    GLint enclosing_ = 0;
    GLuint name_ = 0;
    GLuint stencil_ = 0;
};

void setEnabled(GLenum feature, bool enabled)
{
    if (enabled)
        glEnable(feature);
    else
        glDisable(feature);
}

void clear(Color ground, bool withStencil)
{
    const Color color = premultiplied(ground);
    // The scissor and colour mask left by the last batch would limit the clearing too, so both are
    // lifted first. The ground is premultiplied to suit the blend function used in the drawing.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT | (withStencil ? GL_STENCIL_BUFFER_BIT : 0));
}

// The driver gets pointers into the canvas's own corner array and reads them at each glDrawArrays,
// so that array must stay in place until the drawing is done. Colour bytes are normalised: 255
// arrives in the shader as 1.
void pointAtCorners(const Canvas::Corner& first)
{
    constexpr GLsizei kStride = sizeof(Canvas::Corner);
    glVertexAttribPointer(Program::kPosition, 3, GL_FLOAT, false, kStride, &first.position);
    glVertexAttribPointer(Program::kTexCoord, 2, GL_FLOAT, false, kStride, &first.texCoord);
    glVertexAttribPointer(Program::kColor, 4, GL_UNSIGNED_BYTE, true, kStride, &first.color);
    for (const unsigned attribute : {Program::kPosition, Program::kTexCoord, Program::kColor})
        glEnableVertexAttribArray(attribute);
}

void applyClips(const Canvas::State& state, const Transform& pointsToPixels)
{
    const PixelBox scissor(pointsToPixels.apply(state.scissor));
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor.x, scissor.y, scissor.width, scissor.height);

    const bool paints = state.effect == Canvas::Effect::paint;
    // A shape that raises the stencil at level 0 turns 0 into 1, and what is then painted at level
    // 1 shows only there. Since only pixels equal to the level pass, overlapping triangles raise a
    // pixel once. Lowering at level 1 turns 1 back into 0. The test has to be on for both, as the
    // stencil is not written without it.
    setEnabled(GL_STENCIL_TEST, !paints || state.stencilLevel > 0);
    glStencilFunc(GL_EQUAL, state.stencilLevel, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : state.effect == Canvas::Effect::raiseStencil ? GL_INCR : GL_DECR);
    glColorMask(paints, paints, paints, paints);
}

/// What has a name was loaded from a file, and any thread can decode that. A text needs the fonts, and has none.
bool isLargePicture(const Texture& texture)
{
    return !texture.getKey().empty() && texture.getByteCount() >= kBytesWorthAThread;
}

/// Whether the batch begins with an upright quad that paints every pixel.
bool fillsCanvas(const Canvas::Batch& batch, const Canvas& canvas)
{
    const Rect whole{{}, canvas.getSize()};
    if (batch.cornerCount < 6 || batch.state != Canvas::State{whole, 0, Canvas::Effect::paint, {}})
        return false;
    const auto at = [&](int corner) {
        const auto [x, y, w] = canvas.getCorners()[batch.firstCorner + corner].position;
        return Point{x, y} / w;
    };
    // The quad is two triangles, 0-1-2 and 3-4-5, that share the edge between corners 1 and 2;
    // corners 0 and 5 are the opposite ends.
    const Point low = at(0), high = at(5);
    const bool isQuad =
        at(1) == Point{high.x, low.y} && at(2) == Point{low.x, high.y} && at(3) == at(2) && at(4) == at(1);
    // A pixel is painted when its middle is covered, half a pixel in from the canvas's edge.
    // Allowing a quarter leaves room for rounding: at 2 pixels per point the quad may fall 0.125
    // points short.
    const Rect pixelMiddles = whole.grown(-0.25f / canvas.getPixelsPerPoint());
    return isQuad && low.x <= pixelMiddles.left() && low.y <= pixelMiddles.bottom() && high.x >= pixelMiddles.right() &&
           high.y >= pixelMiddles.top();
}

}  // namespace

bool Gpu::acquireContext()
{
    // A context that failed to come about still fills offscreen_, so it is not tried again until
    // release().
    if (!hasContext() && !offscreen_)
        offscreen_.emplace();
    return hasContext();
}

void Gpu::release()
{
    // Textures and programs are deleted through the context, so the offscreen one goes last.
    for (const auto& [texture, upload] : uploads_)
        glDeleteTextures(1, &upload.name);
    uploads_.clear();
    programs_.clear();
    offscreen_.reset();
}

void Gpu::forget(const Texture& texture)
{
    if (const auto entry = uploads_.extract(&texture))
        glDeleteTextures(1, &entry.mapped().name);
}

void Gpu::drawToWindow(const Canvas& canvas, Rect viewport)
{
    // Counts window drawings only; staysSmall() measures its runs in them.
    ++frame_;
    uploadTextures(canvas);
    draw(canvas, {viewport, false, kBlack});
}

Image Gpu::drawToImage(const Canvas& canvas, Size pixels, Rect viewport, Color ground)
{
    uploadTextures(canvas);
    const PixelBox box({{}, pixels});
    Image image(box.width, box.height);
    const GLuint texture = createTexture(pixels, nullptr);
    {
        const Framebuffer framebuffer(texture, pixels);
        // The image's top row is the driver's lowest, so the viewport is turned over: in an image
        // 100 pixels high, one from 10 to 40 starts at row 60.
        draw(canvas, {{{viewport.left(), pixels.height - viewport.top()}, viewport.size}, true, ground});
        // Has to happen while the framebuffer is still bound.
        glReadPixels(0, 0, box.width, box.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    }
    glDeleteTextures(1, &texture);
    return image;
}

void Gpu::uploadTextures(const Canvas& canvas)
{
    // The large files are decoded side by side, while this thread sees to the rest.
    std::map<const Texture*, std::future<Image>> decoding;
    for (const Canvas::Batch& batch : canvas.getBatches()) {
        const Texture* texture = batch.texture;
        if (texture && texture->makePixels_ && isLargePicture(*texture) && !holds(*texture) &&
            !decoding.contains(texture))
            decoding[texture] = std::async(std::launch::async, texture->makePixels_);
    }
    for (const Canvas::Batch& batch : canvas.getBatches()) {
        if (batch.texture && !holds(*batch.texture) && !decoding.contains(batch.texture))
            uploads_.emplace(batch.texture, upload(*batch.texture));
    }
    for (auto& [texture, pixels] : decoding) {
        // Drawing a texture's canvas in the loop above may have uploaded the same picture by way
        // of a nested call.
        if (!holds(*texture))
            uploads_.emplace(texture, upload(*texture, pixels.get()));
    }
}

Gpu::Upload Gpu::upload(Texture& texture)
{
    const std::unique_ptr<Canvas> drawing = std::move(texture.drawing_);
    if (!drawing)
        return upload(texture, texture.makePixels_ ? texture.makePixels_() : Image{});
    // The inner canvas's textures must be held before it is drawn. This recurses for canvases
    // within canvases.
    uploadTextures(*drawing);
    const Size pixels = texture.getPixelSize();
    const GLuint name = createTexture(pixels, nullptr);
    const Framebuffer framebuffer(name, pixels);
    draw(*drawing, {{{}, pixels}, true, kTransparent});
    return {name};
}

Gpu::Upload Gpu::upload(const Texture& texture, Image image)
{
    // A single pixel takes the place of a picture that gave none, so that drawing finds an entry
    // and the loss is reported once and not in every frame.
    if (image.isEmpty()) {
        reportMissing("picture", texture.getKey());
        image = Image(1, 1);
    }
    return {createTexture({image.width, image.height}, image.pixels.data()), image.isOpaque()};
}

void Gpu::draw(const Canvas& canvas, const Target& target)
{
    const float ySign = target.topRowFirst ? -1 : 1;
    const PixelBox viewport(target.viewport);
    // A point covers exactly the canvas's density, so that what was aligned to pixels stays so.
    const float density = canvas.getPixelsPerPoint();
    // The driver's space runs from -1 to 1. With a density of 2 and a viewport 800 pixels wide the
    // scale is 0.005, so x = 400 points gives 2, and the offset of -1 brings it to the right edge.
    const Point scale{2 * density / viewport.width, 2 * density * ySign / viewport.height};
    const Transform pointsToPixels =
        Transform::translation({viewport.x, viewport.y + (target.topRowFirst ? viewport.height : 0)}) *
        Transform::scaling(density, density * ySign);

    const std::span<const Canvas::Batch> batches = batchesThatShow(canvas);
    clear(target.ground, std::ranges::any_of(batches, [](const auto& batch) { return batch.state.stencilLevel > 0; }));
    const Canvas::Batch* previous = nullptr;
    const Program* programInUse = nullptr;
    for (const Canvas::Batch& batch : batches) {
        // True for the first batch and again after a command, whose changes to the driver's state
        // have to be overwritten.
        if (!previous) {
            glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            if (!canvas.getCorners().empty())
                pointAtCorners(canvas.getCorners().front());
        }
        if (!previous || previous->state != batch.state)
            applyClips(batch.state, pointsToPixels);
        previous = &batch;
        if (batch.command) {
            batch.command();
            previous = nullptr;  // it may have changed anything
            programInUse = nullptr;
            continue;
        }
        const Program& program = programFor(batch);
        // The projection is kept by the program itself, so it is set when the program changes. The
        // pointer stays good while others are added, as a map does not move its elements.
        if (std::exchange(programInUse, &program) != &program)
            program.use(scale, {-1, -ySign});
        program.setUniforms(batch.uniforms);
        if (batch.state.alphaThreshold)
            program.setUniforms({{"u_threshold", *batch.state.alphaThreshold}});
        bindTexture(batch, canvas.isLive());
        setEnabled(GL_BLEND, needsBlending(batch));
        glDrawArrays(GL_TRIANGLES, batch.firstCorner, batch.cornerCount);
    }
}

std::span<const Canvas::Batch> Gpu::batchesThatShow(const Canvas& canvas) const
{
    const std::span batches = canvas.getBatches();
    std::size_t first = 0;
    // Stops at the first command, since what it draws or relies on cannot be known here. Of a
    // text, an opaque background and a button, the last two remain. Asking about blending requires
    // the textures to be uploaded already.
    for (std::size_t i = 0; i < batches.size() && !batches[i].command; ++i) {
        if (!needsBlending(batches[i]) && fillsCanvas(batches[i], canvas))
            first = i;
    }
    return batches.subspan(first);
}

void Gpu::bindTexture(const Canvas::Batch& batch, bool isLive)
{
    if (!batch.texture)
        return;
    Upload& upload = uploads_.at(batch.texture);
    glBindTexture(GL_TEXTURE_2D, upload.name);
    // A canvas that is not live gets its mipmaps at once; a live one waits until the texture has
    // been small for some time. Once made they are kept.
    if (batch.minified && !upload.hasMipmaps && (!isLive || staysSmall(upload))) {
        glGenerateMipmap(GL_TEXTURE_2D);
        upload.hasMipmaps = true;
    }
    const bool usesMipmaps = batch.minified && upload.hasMipmaps;
    // The filter belongs to the texture and starts as GL_LINEAR, in step with the flag, so the
    // driver is told only of changes.
    if (std::exchange(upload.usesMipmaps, usesMipmaps) != usesMipmaps)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, usesMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

bool Gpu::staysSmall(Upload& upload) const
{
    // A gap of a frame or more starts a new run; a second batch in the same frame does not. Small
    // from frame 100 on, a texture gets its mipmaps in frame 115.
    if (std::exchange(upload.lastSmallFrame, frame_) < frame_ - 1)
        upload.firstSmallFrame = frame_;
    stage().requestRedraw();  // so that the count goes on when all else has come to rest
    return frame_ - upload.firstSmallFrame >= kSmallFramesBeforeMipmaps;
}

const Program& Gpu::programFor(const Canvas::Batch& batch)
{
    if (!batch.texture)
        return program(Program::kPlainSource);
    // The threshold goes before a batch's own shader, which is then not used.
    if (batch.state.alphaThreshold)
        return program(Program::kAlphaTestSource);
    if (batch.shader) {
        // A program that failed to link stays cached, so it is not compiled again; the batch falls
        // back to the plain textured one.
        if (const Program& custom = program(batch.shader->getSource()); custom.isLinked())
            return custom;
        reportMissing("file", "a shader that compiles");
    }
    return program(Program::kTexturedSource);
}

const Program& Gpu::program(std::string_view source)
{
    const auto found = programs_.find(source);
    return found != programs_.end() ? found->second : programs_.emplace(source, source).first->second;
}

bool Gpu::needsBlending(const Canvas::Batch& batch) const
{
    // A custom shader's output cannot be foreseen, so it counts as translucent.
    return batch.translucentCorners || batch.shader || (batch.texture && !uploads_.at(batch.texture).opaque);
}

}  // namespace engine

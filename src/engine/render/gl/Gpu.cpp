#include "engine/render/gl/Gpu.h"

#include "engine/base/MissingContent.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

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
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT | (withStencil ? GL_STENCIL_BUFFER_BIT : 0));
}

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
    setEnabled(GL_STENCIL_TEST, !paints || state.stencilLevel > 0);
    glStencilFunc(GL_EQUAL, state.stencilLevel, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : state.effect == Canvas::Effect::raiseStencil ? GL_INCR : GL_DECR);
    glColorMask(paints, paints, paints, paints);
}

}  // namespace

bool Gpu::acquireContext()
{
    if (!hasContext() && !offscreen_)
        offscreen_.emplace();
    return hasContext();
}

void Gpu::release()
{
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
        draw(canvas, {{{viewport.left(), pixels.height - viewport.top()}, viewport.size}, true, ground});
        glReadPixels(0, 0, box.width, box.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    }
    glDeleteTextures(1, &texture);
    return image;
}

void Gpu::uploadTextures(const Canvas& canvas)
{
    for (const Canvas::Batch& batch : canvas.getBatches())
        if (batch.texture && !uploads_.contains(batch.texture))
            uploads_.emplace(batch.texture, upload(*batch.texture));
}

Gpu::Upload Gpu::upload(Texture& texture)
{
    const Size pixels = texture.getPixelSize();
    if (const std::unique_ptr<Canvas> drawing = std::move(texture.drawing_)) {
        uploadTextures(*drawing);
        const GLuint name = createTexture(pixels, nullptr);
        const Framebuffer framebuffer(name, pixels);
        draw(*drawing, {{{}, pixels}, true, kTransparent});
        return {name};
    }
    Image image = texture.makePixels_ ? texture.makePixels_() : Image{};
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
    const Point scale{2 * density / viewport.width, 2 * density * ySign / viewport.height};
    const Transform pointsToPixels =
        Transform::translation({viewport.x, viewport.y + (target.topRowFirst ? viewport.height : 0)}) *
        Transform::scaling(density, density * ySign);

    const std::vector<Canvas::Batch>& batches = canvas.getBatches();
    clear(target.ground, std::ranges::any_of(batches, [](const auto& batch) { return batch.state.stencilLevel > 0; }));
    const Canvas::Batch* previous = nullptr;
    const Program* programInUse = nullptr;
    for (const Canvas::Batch& batch : batches) {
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
        if (std::exchange(programInUse, &program) != &program)
            program.use(scale, {-1, -ySign});
        program.setUniforms(batch.uniforms);
        if (batch.state.alphaThreshold)
            program.setUniforms({{"u_threshold", *batch.state.alphaThreshold}});
        bindTexture(batch);
        setEnabled(GL_BLEND, needsBlending(batch));
        glDrawArrays(GL_TRIANGLES, batch.firstCorner, batch.cornerCount);
    }
}

void Gpu::bindTexture(const Canvas::Batch& batch)
{
    if (!batch.texture)
        return;
    Upload& upload = uploads_.at(batch.texture);
    glBindTexture(GL_TEXTURE_2D, upload.name);
    if (std::exchange(upload.usesMipmaps, batch.minified) == batch.minified)
        return;
    if (!std::exchange(upload.hasMipmaps, true))
        glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, batch.minified ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

const Program& Gpu::programFor(const Canvas::Batch& batch)
{
    if (!batch.texture)
        return program(Program::kPlainSource);
    if (batch.state.alphaThreshold)
        return program(Program::kAlphaTestSource);
    if (batch.shader) {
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
    return batch.translucentCorners || batch.shader || (batch.texture && !uploads_.at(batch.texture).opaque);
}

}  // namespace engine

// The yardstick: a plain window that draws a background and 104 card-sized quads, as fast as it can, until it is
// killed.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 720, kHeight = 1280;
constexpr int kCardWidth = 96, kCardHeight = 147;
constexpr int kCardCount = 104;
// The seventh column starts at 612 and ends at 708, inside the width of 720. Rows are closer than
// a card is high, so cards overlap as in a real deal.
constexpr int kColumns = 7, kColumnStep = 102, kRowStep = 48;
constexpr int kCornersPerQuad = 6;

constexpr const char* kVertexShader = R"(
attribute vec4 corner;
varying vec2 texel;
void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); texel = corner.zw; })";

constexpr const char* kFragmentShader = R"(
precision highp float;
varying vec2 texel;
uniform sampler2D picture;
void main() { gl_FragColor = texture2D(picture, texel); })";

// Matches the shader's four-part attribute: xy is the position, zw the place in the texture. The
// fields must stay four tightly packed floats, because the attribute is set up with a stride of 0.
struct Corner {
    float x, y, u, v;
};

SDL_Window* openWindow()
{
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_Init(SDL_INIT_VIDEO);
    // The attributes are read when the window and context are made, so they must be set before
    // that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window))
        return nullptr;
    // Acts on the current context, so it has to follow the context's creation. Zero lets frames
    // follow each other without waiting for the display.
    SDL_GL_SetSwapInterval(0);
    return window;
}

void attachShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

void useProgram()
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // A binding takes effect at the next link, so it must come before it. Index 0 is the one that
    // main feeds.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
}

GLuint makeTexture(int width, int height, std::uint32_t color)
{
    const std::vector<std::uint32_t> pixels(width * height, color);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default filter wants mipmaps. With just one level the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // OpenGL ES 2 requires clamping for sizes that are not powers of two, such as 96 by 147.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return name;
}

/// In pixels from the bottom left.
void addQuad(std::vector<Corner>& corners, int left, int bottom, int width, int height)
{
    const auto at = [&](float u, float v) {
        // Maps pixels to the range from -1 to 1: x = 360 gives 360 * 2 / 720 - 1 = 0. The float u
        // and v keep the divisions from being whole-number ones.
        return Corner{(left + u * width) * 2 / kWidth - 1, (bottom + v * height) * 2 / kHeight - 1, u, v};
    };
    // Two triangles that share the diagonal, since there is no index buffer.
    corners.insert(corners.end(), {at(0, 0), at(1, 0), at(0, 1), at(0, 1), at(1, 0), at(1, 1)});
}

std::vector<Corner> layOutBackgroundAndCards()
{
    std::vector<Corner> corners;
    addQuad(corners, 0, 0, kWidth, kHeight);
    // Card 8 falls in column 1 of row 1, at left 102 and bottom 1280 - 294 - 48 = 938. The last,
    // card 103, is in row 14 with its bottom at 314, still inside the window.
    for (int card = 0; card < kCardCount; ++card)
        addQuad(corners, card % kColumns * kColumnStep, kHeight - 2 * kCardHeight - card / kColumns * kRowStep,
                kCardWidth, kCardHeight);
    return corners;
}

}  // namespace

int main()
{
    SDL_Window* window = openWindow();
    if (!window) {
        SDL_Log("No window: %s", SDL_GetError());
        return EXIT_FAILURE;
    }
    useProgram();
    const GLuint background = makeTexture(kWidth, kHeight, 0xff3f6917);
    const GLuint card = makeTexture(kCardWidth, kCardHeight, 0xfff0f8ff);
    const std::vector<Corner> corners = layOutBackgroundAndCards();
    // No buffer is bound, so each draw call reads this memory directly. The vector must live, and
    // not be resized, as long as the loop runs.
    glVertexAttribPointer(0, 4, GL_FLOAT, false, 0, corners.data());
    glEnableVertexAttribArray(0);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    while (!SDL_QuitRequested()) {
        // The background covers the whole window, so it needs neither blending nor a clear before
        // it.
        glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, background);
        glDrawArrays(GL_TRIANGLES, 0, kCornersPerQuad);
        glEnable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, card);
        // The cards share a texture and go in one call: 624 corners, after the background's 6.
        glDrawArrays(GL_TRIANGLES, kCornersPerQuad, kCardCount * kCornersPerQuad);
        SDL_GL_SwapWindow(window);
    }
}

/*
 * Compiles and links a fragment shader with the one shared vertex shader, and sets the uniforms of
 * the result. A caller checks that the program linked, calls use() to make it current and set the
 * projection, and only then sets further uniforms, since these go to whichever program is in use.
 */
#include "engine/render/gl/Program.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

// The division by w is left to the driver, which then keeps the picture of a turned card in perspective.
constexpr std::string_view kVertexSource = R"(
attribute vec3 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position.xy * u_projection.xy + u_projection.zw * a_position.z, 0.0, a_position.z);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// Put before fragment shaders only: in ES 2 they have no default precision for floats, while
// vertex shaders do.
constexpr std::string_view kPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

}  // namespace

const std::string_view Program::kPlainSource = R"(
varying vec4 v_color;
void main() { gl_FragColor = v_color; })";

// The bias prefers the sharper of two mipmaps.
const std::string_view Program::kTexturedSource = R"(
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord, -0.5) * v_color; })";

// Ignores the corner colour. Discarded pixels leave the stencil alone as well, so a picture's
// outline can serve as a mask. An alpha equal to the threshold is discarded, so 0 still drops what
// is fully transparent.
const std::string_view Program::kAlphaTestSource = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_threshold;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
    if (gl_FragColor.a <= u_threshold)
        discard;
})";

Program::Program(std::string_view fragmentSource) : name_(glCreateProgram())
{
    attach(GL_VERTEX_SHADER, "", kVertexSource);
    attach(GL_FRAGMENT_SHADER, kPrecision, fragmentSource);
    // Locations take effect at linking, so they are bound before it. Being the same for all
    // programs, they let the corner pointers survive a change of program.
    glBindAttribLocation(name_, kPosition, "a_position");
    glBindAttribLocation(name_, kTexCoord, "a_texCoord");
    glBindAttribLocation(name_, kColor, "a_color");
    glLinkProgram(name_);
    GLint status = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &status);
    // A shader that did not compile makes the linking fail, so this one check covers both.
    linked_ = status == GL_TRUE;
    if (linked_)
        projection_ = glGetUniformLocation(name_, "u_projection");
}

Program::~Program()
{
    glDeleteProgram(name_);
}

void Program::attach(unsigned kind, std::string_view prelude, std::string_view source) const
{
    const std::string text = std::string(prelude).append(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(name_, shader);
    // Only marks the shader; it goes when the program it is attached to is deleted.
    glDeleteShader(shader);
}

void Program::use(Point scale, Point offset) const
{
    glUseProgram(name_);
    glUniform4f(projection_, scale.x, scale.y, offset.x, offset.y);
}

void Program::setUniforms(const ShaderProgram::Uniforms& uniforms) const
{
    for (const auto& [name, value] : uniforms) {
        // A name the shader does not use gives -1, which the driver silently ignores.
        const GLint location = glGetUniformLocation(name_, name.c_str());
        if (const Point* point = std::get_if<Point>(&value))
            glUniform2f(location, point->x, point->y);
        else
            glUniform1f(location, std::get<float>(value));
    }
}

}  // namespace engine

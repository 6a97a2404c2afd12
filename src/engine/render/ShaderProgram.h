#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

#include <map>
#include <string>
#include <variant>

namespace engine {

/// A GLSL ES 1.00 fragment shader and the values of its uniforms. The shader may declare
///
///     varying vec2 v_texCoord;  varying vec4 v_color;  uniform sampler2D u_texture;
///
/// whose colours, like its result, are premultiplied. It is compiled when first drawn with; one that does not compile
/// is counted as missing, and the plain picture is drawn.
class ShaderProgram : public Object {
public:
    using Uniforms = std::map<std::string, std::variant<float, Point>>;

    static ShaderProgram* create(std::string fragmentSource) { return make<ShaderProgram>(std::move(fragmentSource)); }
    /// Null, and counted as missing, when there is no such file.
    static ShaderProgram* createWithFile(const std::string& file);
    explicit ShaderProgram(std::string fragmentSource) : source_(std::move(fragmentSource)) {}

    void setUniform(const std::string& name, float value);
    void setUniform(const std::string& name, Point value);

    const std::string& getSource() const { return source_; }
    const Uniforms& getUniforms() const { return uniforms_; }

private:
    std::string source_;
    Uniforms uniforms_;
};

}  // namespace engine

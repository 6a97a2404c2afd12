#pragma once

#include "engine/render/ShaderProgram.h"

namespace engine {

/// A fragment shader, linked in the driver with the one vertex shader.
class Program {
public:
    enum Attribute : unsigned { kPosition, kTexCoord, kColor };

    static const std::string_view kPlainSource;
    static const std::string_view kTexturedSource;
    /// Leaves out what is no more opaque than the uniform `u_threshold`.
    static const std::string_view kAlphaTestSource;

    explicit Program(std::string_view fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    bool isLinked() const { return linked_; }
    /// Makes it the one to draw with. A point lands at `point * scale + offset` of the driver's square.
    void use(Point scale, Point offset) const;
    /// Of the program in use.
    void setUniforms(const ShaderProgram::Uniforms& uniforms) const;

private:
    void attach(unsigned kind, std::string_view prelude, std::string_view source) const;

    unsigned name_;
    int projection_ = -1;
    bool linked_ = false;
};

}  // namespace engine

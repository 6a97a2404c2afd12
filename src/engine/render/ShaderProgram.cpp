/*
 * Loads shader source from a file and keeps uniform values by name; setting one requests a redraw,
 * so that a picture already on screen is drawn again with the new value.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/base/MissingContent.h"
#include "engine/io/Files.h"
#include "engine/scene/Stage.h"

namespace engine {

ShaderProgram* ShaderProgram::createWithFile(const std::string& file)
{
    if (std::optional<std::string> source = files().read(file))
        return create(std::move(*source));
    reportMissing("file", file);
    return nullptr;
}

void ShaderProgram::setUniform(const std::string& name, float value)
{
    uniforms_[name] = value;
    stage().requestRedraw();
}

void ShaderProgram::setUniform(const std::string& name, Point value)
{
    uniforms_[name] = value;
    stage().requestRedraw();
}

}  // namespace engine

#pragma once

#include <string>

namespace engine {

// A named way of drawing that a front end binds before it draws a graphic or a sprite: the shader it
// picks by name and the texture it samples (empty: the graphic's own sprite). Shared, read-only once made.
class Material {
public:
    Material(std::string name, std::string mainTexture)
        : name_(std::move(name)), mainTexture_(std::move(mainTexture)) {}

    const std::string& name() const { return name_; }
    const std::string& mainTexture() const { return mainTexture_; }

private:
    std::string name_;
    std::string mainTexture_;
};

}  // namespace engine

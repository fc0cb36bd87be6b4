#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/fx/shader.h"
#include "engine/platform/math.h"

namespace engine {

// A named way of drawing that a front end binds before it draws a graphic or a sprite: the shader it
// picks by name, the texture it samples (empty: the graphic's own sprite), named values, keywords and the
// render queue. A material shared by many graphics is read-only by convention; one made for a single
// graphic (an instance: a copy or a new material of a shader) is changed freely. Main thread only.
class Material {
public:
    // A float, a colour or vector, or a texture's name.
    using Value = ShaderValue;

    Material(std::string name, std::string mainTexture)
        : name_(std::move(name)), mainTexture_(std::move(mainTexture)) {}
    // A material of shader: it has the shader's properties from the start, at their declared defaults
    // (zero for those without one).
    Material(std::shared_ptr<const Shader> shader, std::string name);
    // A copy of other with every value and keyword; a fresh, undestroyed material.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& mainTexture() const { return mainTexture_; }
    const std::shared_ptr<const Shader>& shader() const { return shader_; }

    // Copies every value, keyword and the main texture of other; the shader and name stay.
    void CopyPropertiesFromMaterial(const Material& other);

    // Set when it has a value of that name or its shader reads it.
    bool HasProperty(std::string_view property) const;
    void SetFloat(std::string_view property, float value) { Set(property, value); }
    // 0 when unset or not a float.
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, Vector4 value) { Set(property, value); }
    void SetVector(std::string_view property, Vector4 value) { Set(property, value); }
    // Zero when unset or not a colour or vector.
    Vector4 GetColor(std::string_view property) const;
    Vector4 GetVector(std::string_view property) const { return GetColor(property); }
    // A texture by name (a render texture's name for one drawn at run time); empty for none.
    void SetTexture(std::string_view property, std::string texture) { Set(property, std::move(texture)); }
    // Empty when unset or not a texture.
    std::string_view GetTexture(std::string_view property) const;
    const std::map<std::string, Value, std::less<>>& values() const { return values_; }

    // A property's process-wide id: the same name always gives the same id. Ids are looked up once and
    // then used in place of the name.
    static int PropertyToID(std::string_view property);
    // The name behind an id; empty for an id never handed out.
    static std::string_view PropertyName(int id);
    bool HasProperty(int id) const { return HasProperty(PropertyName(id)); }
    void SetFloat(int id, float value) { SetFloat(PropertyName(id), value); }
    float GetFloat(int id) const { return GetFloat(PropertyName(id)); }
    void SetVector(int id, Vector4 value) { SetVector(PropertyName(id), value); }
    void SetColor(int id, Vector4 value) { SetColor(PropertyName(id), value); }
    Vector4 GetVector(int id) const { return GetVector(PropertyName(id)); }

    // Shader passes by name (their light-mode tag): all are on until switched off.
    void SetShaderPassEnabled(std::string_view pass, bool enabled);
    bool GetShaderPassEnabled(std::string_view pass) const { return !disabledPasses_.contains(pass); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    void SetKeyword(std::string_view keyword, bool on);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::set<std::string, std::less<>>& keywords() const { return keywords_; }

    // The queue set, else the shader's, else the transparent queue.
    int renderQueue() const;
    // -1 gives the shader's queue back.
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    // Rises at every change of a value or keyword, so users can tell it changed (a label's padding).
    uint64_t version() const { return version_; }

    // Ends the material at the end of the current frame: until then it reads as alive, afterwards
    // IsDestroyed holds and graphics draw with their default instead. Holders still release it.
    void Destroy();
    bool IsDestroyed() const;

private:
    void Set(std::string_view property, Value value);

    std::string name_;
    std::string mainTexture_;
    std::shared_ptr<const Shader> shader_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> keywords_;
    std::set<std::string, std::less<>> disabledPasses_;
    int renderQueue_ = -1;
    uint64_t version_ = 0;
    // The frame in which Destroy ran, -1 while alive.
    int64_t destroyedInFrame_ = -1;
};

// A material that is set and not destroyed.
inline bool IsAlive(const Material* material) {
    return material != nullptr && !material->IsDestroyed();
}

}  // namespace engine

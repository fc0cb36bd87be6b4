#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/content/component_types.h"
#include "engine/fx/mesh.h"
#include "engine/object.h"
#include "engine/platform/math.h"

namespace engine {

class GameObject;
class TemplateTheme;
class Transform;

// Named object templates read from content, kept outside every scene (asleep, never found by name, never
// unloaded with a scene) until the host ends, and the animator controllers they use. A template is a
// hierarchy: components by registered type name with their fields, an animator naming a controller, and
// child objects (sockets) with their local poses. Instantiate clones one into the creation scene, where
// the copy wakes. Main thread, under a host; the templates end with the host.
//
// File JSON: {"meshes": [mesh...] (see fx/mesh.h), "controllers": [controller...] (see
//             anim::AnimatorController), "templates": [node...]}, where a node is
//   {"name", "active": true, "layer": 0, "position": [x, y, z], "rotation": [x, y, z] (Euler degrees),
//    "scale": [x, y, z], "components": [{"type": "<registered name>", "theme": "<style>", "fields":
//    {...}}...], "children": [node...]}
// and the engine's own types are "Animator", with the fields "controller" (a controller's name), "speed"
// and "applyRootMotion", and "MeshRenderer" (fx/mesh_renderer_content.h). Fields that point at objects of the
// same template are ObjectLinks (object_link.h). A component's "theme" names a style of the library's theme
// (template_theme.h), whose fields lie beneath its own; its colours may name the theme's palette colours.
class TemplateLibrary {
public:
    struct LoadReport {
        int loaded = 0;  // templates and controllers added
        // One line per refused template or controller, naming it and the member at fault.
        std::vector<std::string> errors;
    };

    explicit TemplateLibrary(ComponentTypes types);
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;
    ~TemplateLibrary();

    // Reads a file's meshes, its controllers, then its templates. A template, controller or mesh with an
    // error is refused whole and logged; the others are kept. A later entry of a name already held
    // replaces it.
    LoadReport Load(const nlohmann::json& document, std::string_view source);
    // Load for a file; an unreadable file or malformed JSON is one error.
    LoadReport LoadFile(const std::filesystem::path& path);
    // Every "*.json" of the folder, in name order, meshes and controllers of all files before any template.
    LoadReport LoadFolder(const std::filesystem::path& folder);
    // The theme of the templates loaded after it.
    void SetTheme(std::shared_ptr<const TemplateTheme> theme);
    // A library of the component types registerTypes adds, holding the folder's templates (LoadFolder).
    static std::shared_ptr<TemplateLibrary> FromFolder(const std::filesystem::path& folder,
                                                       void (*registerTypes)(ComponentTypes&),
                                                       std::shared_ptr<const TemplateTheme> theme = nullptr);

    // The template's root object; nullptr for a name not held.
    GameObject* Find(std::string_view name) const;
    anim::AnimatorControllerPtr FindController(std::string_view name) const;
    // The mesh of that name, shared with the templates that draw it; none for a name not held.
    std::shared_ptr<const Mesh> FindMesh(std::string_view name) const;
    std::vector<std::string> TemplateNames() const;
    // The component types its templates may name.
    const ComponentTypes& componentTypes() const { return types_; }

    // A woken copy of the template, named "<name>(Clone)", at that world pose under parent (nullptr: a
    // root of the creation scene); nullptr, logged, for a name not held.
    GameObject* Instantiate(std::string_view name, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr) const;

private:
    void LoadMeshes(const nlohmann::json& document, std::string_view source, LoadReport& report);
    void LoadControllers(const nlohmann::json& document, std::string_view source, LoadReport& report);
    void LoadTemplates(const nlohmann::json& document, std::string_view source, LoadReport& report);
    static void Refuse(LoadReport& report, std::string_view source, const std::string& error);

    ComponentTypes types_;
    std::shared_ptr<const TemplateTheme> theme_;  // never null
    std::map<std::string, anim::AnimatorControllerPtr, std::less<>> controllers_;
    std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> meshes_;
    std::map<std::string, Ref<GameObject>, std::less<>> templates_;
};

}  // namespace engine

/*
 * Turns JSON documents into meshes, animator controllers and object templates held by name, and
 * clones the templates on request. Loading runs in that order because component readers look up
 * controllers and meshes by name while a template is being built. BuildNode creates a template's
 * tree recursively and collects the components whose links must wait; LoadTemplates resolves those
 * once the tree is whole, and only then stores the root. Each entry is read under its own try
 * block, so a json::FieldError becomes one line of the LoadReport and the next entry still loads.
 */
#include "engine/content/template_library.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>

#include "engine/anim/animator.h"
#include "engine/content/template_theme.h"
#include "engine/fx/mesh_renderer_content.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/host.h"
#include "engine/platform/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

using json::FieldContext;

// The plain members of a node, read through Describe; BuildNode takes "components" and "children"
// from the JSON itself. The optional pose members tell "absent" apart from a given zero, so an
// absent one leaves the new transform as it was created.
struct NodeFields {
    std::string name;
    bool active = true;
    int layer = 0;
    std::optional<Vector3> position;
    std::optional<Vector3> rotation;  // Euler degrees
    std::optional<Vector3> scale;
    template <class V>
    static void Describe(V& v, NodeFields& n) {
        v.Required("name", n.name);
        v.Member("active", n.active);
        v.Member("layer", n.layer);
        v.Member("position", n.position);
        v.Member("rotation", n.rotation);
        v.Member("scale", n.scale);
    }
};

// Only the controller must be given; the other members keep the defaults set here when content
// leaves them out.
struct AnimatorFields {
    std::string controller;
    float speed = 1.f;
    bool applyRootMotion = false;
    template <class V>
    static void Describe(V& v, AnimatorFields& a) {
        v.Required("controller", a.controller);
        v.Member("speed", a.speed);
        v.Member("applyRootMotion", a.applyRootMotion);
    }
};

// The list member of node, or nullptr when it is absent; anything but a list is a field error.
const nlohmann::json* ListMember(const nlohmann::json& node, const char* name, FieldContext& context) {
    const auto found = node.find(name);
    if (found == node.end()) return nullptr;
    if (!found->is_array()) {
        // Adds the member's name to the error path, which otherwise would stop at the node.
        FieldContext::Step step(context, name);
        context.Fail("expected a list");
    }
    // Points into node, so it is valid only while the document lives and is not changed.
    return &*found;
}

// A component whose links wait for the whole template, with the path of its fields for errors.
struct PendingLinks {
    // Not owned: the component belongs to the tree under construction, so the list must be used
    // before that tree can be destroyed.
    Component* component;
    ComponentTypes::ResolveFunction resolve;
    // Kept as text because the steps of the building context have been left by the time links are
    // resolved. The second component of the first child of "Door" has
    // "Door.children[0].components[1].fields".
    std::string fieldsPath;
};

// Builds one node (at path, for errors) and its children under parent in the template scene; throws
// json::FieldError.
GameObject* BuildNode(const nlohmann::json& node, Transform* parent, const ComponentTypes& types,
                      const TemplateTheme& theme, Scene* scene, FieldContext& context,
                      const std::string& path, std::vector<PendingLinks>& pending) {
    // A throw from here on leaves a partly built object in the scene; it is already parented when
    // its fields are applied, so destroying the caller's holder removes it too.
    NodeFields fields;
    json::ValueReader<NodeFields>::Read(node, fields, context);
    GameObject* object = GameObject::Create(fields.name, scene);
    if (parent) object->transform()->SetParent(parent, false);
    object->SetLayer(fields.layer);
    object->SetActive(fields.active);
    Transform& transform = *object->transform();
    // Each part is applied on its own: a node giving just "scale" keeps the position and rotation
    // it was created with.
    if (fields.position) transform.SetLocalPosition(*fields.position);
    if (fields.rotation) transform.SetLocalRotation(VectorMath::Euler(*fields.rotation));
    if (fields.scale) transform.SetLocalScale(*fields.scale);

    if (const nlohmann::json* components = ListMember(node, "components", context)) {
        FieldContext::Step list(context, "components");
        for (std::size_t i = 0; i < components->size(); ++i) {
            FieldContext::Step item(context, i);
            const nlohmann::json& entry = (*components)[i];
            std::string type, style;
            json::FieldReader<nlohmann::json> reader(entry, context);
            reader.Required("type", type);
            reader.Member("theme", style);
            // A style named by the component wins. Without one, a style that has the type's own
            // name is used if the theme has it, so a "MeshRenderer" style reaches each
            // MeshRenderer that names no other.
            if (style.empty() && theme.HasStyle(type)) style = type;
            const ComponentTypes::Type* registered = types.Find(type);
            if (registered == nullptr) {
                // Lets the error point at the "type" member and not at the whole component entry.
                FieldContext::Step step(context, "type");
                context.Fail("no component type named '" + type + "'");
            }
            const auto found = entry.find("fields");
            // Stays in force to the end of the loop body, so errors from the theme and from the
            // component's reader both fall under "fields".
            FieldContext::Step step(context, "fields");
            // Absent fields become an empty object instead of skipping the step, so a style alone
            // can supply them and the reader still runs.
            const nlohmann::json themed =
                theme.Apply(style, found == entry.end() ? nlohmann::json::object() : *found, context);
            Component* added = registered->add(*object, themed, context);
            // Links cannot be resolved here: they may name children, and this node's children are
            // built only after its components.
            if (registered->resolveLinks != nullptr) {
                pending.push_back({added, registered->resolveLinks,
                                   path + ".components[" + std::to_string(i) + "].fields"});
            }
        }
    }
    if (const nlohmann::json* children = ListMember(node, "children", context)) {
        FieldContext::Step list(context, "children");
        for (std::size_t i = 0; i < children->size(); ++i) {
            FieldContext::Step item(context, i);
            // The path is extended by hand alongside the context's steps, since pending needs it
            // as a string that outlasts them.
            BuildNode((*children)[i], object->transform(), types, theme, scene, context,
                      path + ".children[" + std::to_string(i) + "]", pending);
        }
    }
    return object;
}

// The text of a list member's "name", for naming an entry in errors before it is read.
std::string EntryName(const nlohmann::json& entry, const std::string& fallback) {
    // The fallback, such as "templates[2]", serves entries that are not objects or whose name is
    // absent, not a string or empty. LoadTemplates also uses the result as the key it stores a
    // template under.
    if (entry.is_object()) {
        const auto name = entry.find("name");
        if (name != entry.end() && name->is_string() && !name->get_ref<const std::string&>().empty())
            return name->get<std::string>();
    }
    return fallback;
}

}  // namespace

// Starts with a default-built theme so that BuildNode can use theme_ without a null test. The
// Animator and SkinnedMeshRenderer readers registered below capture this, so a copy of the type
// registry must not be used to add them after the library has gone.
TemplateLibrary::TemplateLibrary(ComponentTypes types)
    : types_(std::move(types)), theme_(std::make_shared<const TemplateTheme>()) {
    types_.Register("Animator",
                    [this](GameObject& object, const nlohmann::json& fields, FieldContext& context) {
                        AnimatorFields read;
                        json::ValueReader<AnimatorFields>::Read(fields, read, context);
                        // Looked up while the component is built, so the controller must have been
                        // loaded before the template.
                        anim::AnimatorControllerPtr controller = FindController(read.controller);
                        if (!controller) {
                            FieldContext::Step step(context, "controller");
                            context.Fail("no controller named '" + read.controller + "'");
                        }
                        auto* animator = object.AddComponent<anim::Animator>();
                        // Fail throws, so the lines below can use animator without another test.
                        if (animator == nullptr) context.Fail("the component could not be added");
                        animator->SetController(std::move(controller));
                        animator->SetSpeed(read.speed);
                        animator->SetApplyRootMotion(read.applyRootMotion);
                        return animator;
                    });
    types_.Register("MeshRenderer", &AddMeshRendererFromContent);
    // The third argument is the link resolver; having one is what makes BuildNode put this
    // component on its pending list.
    types_.Register(
        "SkinnedMeshRenderer",
        [this](GameObject& object, const nlohmann::json& fields, FieldContext& context) {
            return AddSkinnedMeshRendererFromContent(
                object, fields, context, [this](std::string_view name) { return FindMesh(name); });
        },
        &ComponentTypes::ResolveDescribedLinks<SkinnedMeshRenderer>);
}

TemplateLibrary::~TemplateLibrary() {
    // The templates end with the host, so without a current one there is nothing left to destroy.
    if (Host::Current() == nullptr) return;
    for (auto& [name, root] : templates_) DestroyImmediate(root.Get());
}

void TemplateLibrary::SetTheme(std::shared_ptr<const TemplateTheme> theme) {
    // Null is ignored and the present theme stays, which keeps theme_ non-null and lets FromFolder
    // pass on its default argument. Templates already built are not restyled.
    if (theme) theme_ = std::move(theme);
}

void TemplateLibrary::Refuse(LoadReport& report, std::string_view source, const std::string& error) {
    Log::Error("Templates from '{}': {}; left out", source, error);
    report.errors.push_back(error);
}

TemplateLibrary::LoadReport TemplateLibrary::Load(const nlohmann::json& document, std::string_view source) {
    LoadReport report;
    if (!document.is_object()) {
        Refuse(report, source, "expected an object with \"controllers\" and \"templates\"");
        return report;
    }
    LoadMeshes(document, source, report);
    LoadControllers(document, source, report);
    LoadTemplates(document, source, report);
    return report;
}

void TemplateLibrary::LoadMeshes(const nlohmann::json& document, std::string_view source,
                                 LoadReport& report) {
    // An absent list is no error. One of the wrong type costs a single report line, and Load still
    // goes on to the other kinds.
    const auto list = document.find("meshes");
    if (list == document.end()) return;
    if (!list->is_array()) return Refuse(report, source, "meshes: expected a list");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        FieldContext context(json::NullMember::Rejected,
                             EntryName(entry, "meshes[" + std::to_string(i) + "]"));
        try {
            std::shared_ptr<const Mesh> mesh = Mesh::Read(entry, context);
            // std::move is only a cast here; the pointer is moved inside the assignment, after
            // mesh->name() has given the key.
            meshes_[mesh->name()] = std::move(mesh);
            ++report.loaded;
        } catch (const json::FieldError& error) {
            Refuse(report, source, std::string("mesh ") + error.what());
        }
    }
}

void TemplateLibrary::LoadControllers(const nlohmann::json& document, std::string_view source,
                                      LoadReport& report) {
    const auto list = document.find("controllers");
    if (list == document.end()) return;
    if (!list->is_array()) return Refuse(report, source, "controllers: expected a list");
    for (std::size_t i = 0; i < list->size(); ++i) {
        try {
            anim::AnimatorControllerPtr controller = anim::AnimatorController::Read((*list)[i]);
            // Replaces the pointer held under the name. Templates built earlier are not rebuilt,
            // so only those loaded afterwards look up the new controller.
            controllers_[controller->name()] = controller;
            ++report.loaded;
        } catch (const json::FieldError& error) {
            Refuse(report, source, std::string("controller ") + error.what());
        }
    }
}

void TemplateLibrary::LoadTemplates(const nlohmann::json& document, std::string_view source,
                                    LoadReport& report) {
    const auto list = document.find("templates");
    if (list == document.end()) return;
    if (!list->is_array()) return Refuse(report, source, "templates: expected a list");
    // Needs a current World, but is reached only when the document has a list of templates.
    Scene* scene = World::Current().scenes().TemplateScene();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& node = (*list)[i];
        const std::string name = EntryName(node, "templates[" + std::to_string(i) + "]");
        FieldContext context(json::NullMember::Rejected, name);
        // Built as a child of a holder, so a refused template goes with it whole.
        GameObject* holder = GameObject::Create("(loading)", scene);
        try {
            std::vector<PendingLinks> pending;
            GameObject* root =
                BuildNode(node, holder->transform(), types_, *theme_, scene, context, name, pending);
            // The tree is complete now, so a link can reach any node of it. Each gets a fresh
            // context that starts at the saved path, since the steps of the first context have
            // been left.
            for (const PendingLinks& links : pending) {
                FieldContext linkContext(json::NullMember::Rejected, links.fieldsPath);
                links.resolve(*links.component, *root, linkContext);
            }
            // Detached so that destroying the holder below spares it. This comes after the links
            // are resolved, so a failing link still leaves the new tree under the holder.
            root->transform()->SetParent(nullptr, false);
            // The old template goes only once its successor is complete. If "Door" is held and a
            // second "Door" has a bad link, the throw skips these lines and the first stays in
            // use.
            if (auto old = templates_.find(name); old != templates_.end())
                DestroyImmediate(old->second.Get());
            templates_[name] = Ref<GameObject>(root);
            ++report.loaded;
        } catch (const json::FieldError& error) {
            Refuse(report, source, std::string("template ") + error.what());
        }
        // Reached after success, when the holder no longer has the root, and after a caught error,
        // when it takes the unfinished tree with it.
        DestroyImmediate(holder);
    }
}

TemplateLibrary::LoadReport TemplateLibrary::LoadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    // A file that did not open also parses to a discarded value without throwing, so both failures
    // end in the one error below.
    const nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
    if (!file.is_open() || document.is_discarded()) {
        LoadReport report;
        Refuse(report, path.string(), "not a readable JSON file");
        return report;
    }
    return Load(document, path.string());
}

TemplateLibrary::LoadReport TemplateLibrary::LoadFolder(const std::filesystem::path& folder) {
    LoadReport report;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // The error_code form yields an empty range when the folder cannot be opened, and the reason
    // is tested after the loop. Subfolders are not entered, and the extension match is
    // case-sensitive.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (error) {
        Refuse(report, folder.string(), "the folder cannot be read: " + error.message());
        return report;
    }
    // Directory order is unspecified; sorting settles which entry wins a repeated name. With
    // "Door" in both a.json and b.json, the one from b.json is kept.
    std::sort(files.begin(), files.end());
    // Parsed once and kept, because the three passes below each need every document. A file that
    // fails is reported and the rest go on.
    std::vector<std::pair<std::filesystem::path, nlohmann::json>> documents;
    for (const auto& path : files) {
        std::ifstream file(path);
        nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
        if (document.is_discarded() || !document.is_object()) {
            Refuse(report, path.string(), "not a readable JSON object");
            continue;
        }
        documents.emplace_back(path, std::move(document));
    }
    // Whole passes let a template in a.json use a controller from b.json. If both files define the
    // controller "Walk", templates in either get the one from b.json, as it was stored last before
    // any template was built.
    for (const auto& [path, document] : documents) LoadMeshes(document, path.string(), report);
    for (const auto& [path, document] : documents) LoadControllers(document, path.string(), report);
    for (const auto& [path, document] : documents) LoadTemplates(document, path.string(), report);
    return report;
}

std::shared_ptr<TemplateLibrary> TemplateLibrary::FromFolder(const std::filesystem::path& folder,
                                                             void (*registerTypes)(ComponentTypes&),
                                                             std::shared_ptr<const TemplateTheme> theme) {
    ComponentTypes types;
    // Called without a test, so registerTypes must not be null.
    registerTypes(types);
    auto library = std::make_shared<TemplateLibrary>(std::move(types));
    // Set before loading, because styles are applied while templates are built.
    library->SetTheme(std::move(theme));
    // The report is not passed on; refused entries show in the log.
    library->LoadFolder(folder);
    return library;
}

GameObject* TemplateLibrary::Find(std::string_view name) const {
    // The map's std::less<> comparator lets a string_view be looked up without building a string.
    const auto found = templates_.find(name);
    return found == templates_.end() ? nullptr : found->second.Get();
}

anim::AnimatorControllerPtr TemplateLibrary::FindController(std::string_view name) const {
    const auto found = controllers_.find(name);
    // The caller shares ownership, so the controller outlives a later replacement under the same
    // name.
    return found == controllers_.end() ? nullptr : found->second;
}

std::shared_ptr<const Mesh> TemplateLibrary::FindMesh(std::string_view name) const {
    const auto found = meshes_.find(name);
    return found == meshes_.end() ? nullptr : found->second;
}

std::vector<std::string> TemplateLibrary::TemplateNames() const {
    std::vector<std::string> names;
    for (const auto& [name, root] : templates_) {
        // A name whose Ref no longer holds an object is left out. The rest come in the map's
        // sorted order.
        if (root) names.push_back(name);
    }
    return names;
}

GameObject* TemplateLibrary::Instantiate(std::string_view name, Vector3 position, Quaternion rotation,
                                         Transform* parent) const {
    GameObject* original = Find(name);
    if (original == nullptr) {
        Log::Error("Instantiate: no template named '{}'", name);
        return nullptr;
    }
    // The qualification is needed: inside the class, the plain name finds this member and hides
    // the free function.
    return engine::Instantiate(*original, position, rotation, parent);
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A named shader as materials refer to it: the properties it reads (so a material of it answers
// HasProperty for them from the start) and the render queue it draws in by default. The drawing itself is
// the front end's; headless runs only keep the names. Shaders are registered at set-up and found by name.
// Main thread only.
class Shader {
public:
    // Transparent geometry, where the UI draws.
    static constexpr int kTransparentQueue = 3000;

    Shader(std::string name, std::vector<std::string> properties, int renderQueue = kTransparentQueue)
        : name_(std::move(name)), properties_(std::move(properties)), renderQueue_(renderQueue) {}

    const std::string& name() const { return name_; }
    const std::vector<std::string>& properties() const { return properties_; }
    bool HasProperty(std::string_view property) const;
    int renderQueue() const { return renderQueue_; }

    // Makes shader findable under its name, replacing one of the same name.
    static void Register(std::shared_ptr<const Shader> shader);
    // The shader registered under name, or nullptr.
    static std::shared_ptr<const Shader> Find(std::string_view name);

private:
    std::string name_;
    std::vector<std::string> properties_;
    int renderQueue_;
};

}  // namespace engine

/*
 * Looks up linked templates by name and, on a miss, throws or records the problem as missing_
 * says.
 */
#include "engine/content/template_link_resolver.h"

#include "engine/content/template_library.h"

namespace engine {

GameObject* TemplateLinkResolver::FindTemplate(const std::string& name) {
    GameObject* found = library_.Find(name);
    if (found == nullptr) Problem("no template '" + name + "'");
    return found;
}

void TemplateLinkResolver::Problem(const std::string& problem) {
    if (missing_ == MissingTemplate::Refused) context_.Fail(problem);
    // The FieldError is built for its text and is not thrown.
    problems_.push_back(json::FieldError(context_.Path(), problem).what());
}

}  // namespace engine

#pragma once

#include <string>
#include <vector>

namespace engine {

// Opens an address in the platform's handler for it (store app, browser).
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Throws when no handler takes the address.
    virtual void OpenURL(const std::string& url) = 0;
};

// Local opener: records the addresses it opened; throws for those whose scheme it is told to refuse.
class SandboxUrlOpener final : public UrlOpener {
public:
    std::vector<std::string> refusedSchemes;

    void OpenURL(const std::string& url) override;

    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace engine

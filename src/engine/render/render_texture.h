#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class RenderTextureFormat { ARGB32, Default };
enum class TextureWrapMode { Repeat, Clamp };
enum class FilterMode { Point, Bilinear };

// What a render texture is made of.
struct RenderTextureDescriptor {
    int width = 256;
    int height = 256;
    // Bits of the depth buffer; 0 for none.
    int depthBufferBits = 0;
    RenderTextureFormat colorFormat = RenderTextureFormat::ARGB32;
    int msaaSamples = 1;
    bool bindMS = false;
    bool useMipMap = false;
    // Colour is converted to and from sRGB on write and read; false keeps the values linear.
    bool sRGB = false;

    friend bool operator==(const RenderTextureDescriptor&, const RenderTextureDescriptor&) = default;
};

// A picture cameras and passes draw into. State only: the size, format, sampling and whether it exists on
// the device (a front end may lose it; Create makes it again). The process-wide active render target is
// the one a pass draws into when it names none. Main thread only.
class RenderTexture {
public:
    explicit RenderTexture(const RenderTextureDescriptor& descriptor, std::string name = {})
        : descriptor_(descriptor), name_(std::move(name)) {}
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    ~RenderTexture();

    const RenderTextureDescriptor& descriptor() const { return descriptor_; }
    int width() const { return descriptor_.width; }
    int height() const { return descriptor_.height; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    FilterMode filterMode = FilterMode::Bilinear;

    // Makes it on the device; true when it exists afterwards.
    bool Create();
    bool IsCreated() const { return created_; }
    // Frees the device copy (a lost device does the same); the texture can be created again.
    void Release();
    // Times it was cleared since creation (what a front end would fill with clearColor).
    int clearCount() const { return clearCount_; }
    void Clear() { ++clearCount_; }

    // The target passes and blits draw into when they name none; null for the screen.
    static RenderTexture* active();
    static void SetActive(RenderTexture* texture);

private:
    RenderTextureDescriptor descriptor_;
    std::string name_;
    bool created_ = false;
    int clearCount_ = 0;
};

}  // namespace engine

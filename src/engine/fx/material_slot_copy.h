#pragma once

#include <memory>

#include "engine/fx/material.h"
#include "engine/object.h"

namespace engine {

class Renderer;

// A renderer's own copy of the shared material in one of its slots, so that one renderer's values change
// without touching the material its siblings share. Take puts a fresh copy into the slot; Release puts the
// original back when the renderer still exists and still holds the copy there, and destroys the copy.
// Destroying the holder releases. Main thread only.
class MaterialSlotCopy {
public:
    MaterialSlotCopy() = default;
    MaterialSlotCopy(const MaterialSlotCopy&) = delete;
    MaterialSlotCopy& operator=(const MaterialSlotCopy&) = delete;
    ~MaterialSlotCopy() { Release(); }

    // False, changing nothing, while a copy is held, or when the renderer lacks the slot or its material.
    bool Take(Renderer& renderer, int slot);
    void Release();

    bool IsHeld() const { return copy_ != nullptr; }
    // The private copy; null while none is held.
    Material* Copy() const { return copy_.get(); }
    // The shared material the copy replaced; null while none is held.
    const std::shared_ptr<Material>& Original() const { return original_; }
    Renderer* Target() const { return renderer_.Get(); }

private:
    Ref<Renderer> renderer_;
    int slot_ = 0;
    std::shared_ptr<Material> original_;
    std::shared_ptr<Material> copy_;
};

}  // namespace engine

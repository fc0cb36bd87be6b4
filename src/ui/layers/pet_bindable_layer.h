#pragma once

namespace game {

// A screen that shows one pet's data (the shard bar); the layer manager binds it to the pet it is opened for.
class PetBindableLayer {
public:
    virtual ~PetBindableLayer() = default;
    virtual void Bind(int petId) = 0;
};

}  // namespace game

/*
 * Keeps the single link table that Get returns to each caller.
 */
#include "pets/pet_system_links.h"

namespace game {

PetSystemLinks& PetSystemLinks::Get() {
    static PetSystemLinks links;
    return links;
}

}  // namespace game

#pragma once

#include "core/combat/damage_info.h"

namespace game {

// Anything a hit can land on: the hero, every enemy and boss. What the receiver does with the record is
// its own; it must accept any record, including one of 0 damage.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void TakeDamage(DamageInfo info) = 0;
};

}  // namespace game

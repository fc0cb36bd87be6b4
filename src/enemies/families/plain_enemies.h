#pragma once

#include "enemies/base_enemy_control.h"

namespace game {

// Stage enemies that fight by the contract as it stands: the base melee hit with the default or the named
// attack state. Each is its own class so content names its kind.
class EnemyEliteBearkin final : public BaseEnemyControl {};
class EnemyEliteBonescythe final : public BaseEnemyControl {};
class EnemyEliteChainmace final : public BaseEnemyControl {};
class EnemyEliteFishy final : public BaseEnemyControl {};
class EnemyEliteHeartstone final : public BaseEnemyControl {};
class EnemyEliteKarik final : public BaseEnemyControl {};
class EnemyEliteLancer final : public BaseEnemyControl {};
class EnemyEliteOrc final : public BaseEnemyControl {};
class EnemyEliteRibbelly final : public BaseEnemyControl {};
class EnemyEliteTuskKnight final : public BaseEnemyControl {};
class EnemyNormalBrock final : public BaseEnemyControl {};
class EnemyNormalCleric final : public BaseEnemyControl {};
class EnemyNormalCurtle final : public BaseEnemyControl {};
class EnemyNormalDreadfang final : public BaseEnemyControl {};
class EnemyNormalEarWig final : public BaseEnemyControl {};
class EnemyNormalFrogy final : public BaseEnemyControl {};
class EnemyNormalFrostSpirit final : public BaseEnemyControl {};
class EnemyNormalIceBat final : public BaseEnemyControl {};
class EnemyNormalLanceSoldier final : public BaseEnemyControl {};
class EnemyNormalLavaGoblin final : public BaseEnemyControl {};
class EnemyNormalMagmatail final : public BaseEnemyControl {};
class EnemyNormalMushroomV2 final : public BaseEnemyControl {};
class EnemyNormalSnake final : public BaseEnemyControl {};
class EnemyNormalTwinblade final : public BaseEnemyControl {};

}  // namespace game

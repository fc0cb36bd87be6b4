#pragma once

#include <any>

#include "engine/scene/behaviour.h"
#include "ui/lists/i_data_loader.h"

namespace game {

// The sample list's data loaders: each waits one frame and binds nothing, showing that a loader may be
// asynchronous and that the list never waits for it.
class TestElement final : public engine::Behaviour, public IDataLoader {
public:
    engine::Task<void> SetupData(std::any data) override;
};

class TestElement2 final : public engine::Behaviour, public IDataLoader {
public:
    engine::Task<void> SetupData(std::any data) override;
};

}  // namespace game

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace engine::testing {

using Log = std::vector<std::string>;

// Writes "tag:Hook" for every lifecycle callback.
class Recorder : public Behaviour {
public:
    Recorder(Log* log, std::string tag) : log_(log), tag_(std::move(tag)) {}

    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

    const std::string& tag() const { return tag_; }

private:
    void Write(const char* hook) { log_->push_back(tag_ + ":" + hook); }

    Log* log_;
    std::string tag_;
};

// A fresh host per test, and a log to record into.
class SceneTest : public ::testing::Test {
protected:
    Log TakeLog() {
        Log taken;
        taken.swap(log);
        return taken;
    }

    Log log;  // outlives the host, whose end still records OnDestroy
    Host host;
};

}  // namespace engine::testing

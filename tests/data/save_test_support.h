#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "data/local_database_manager.h"
#include "data/records/player_data.h"
#include "data/records/player_data_codec.h"
#include "engine/platform/persistent_files.h"
#include "engine/tasks/task.h"
#include "engine/test_host.h"

namespace game::testing {

// The outcome of a task once it has run to its end.
template <class T>
struct Finished {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
};

template <>
struct Finished<void> {
    std::exception_ptr error;
    bool done = false;
};

template <class T>
engine::Task<void> Watch(engine::Task<T> task, std::shared_ptr<Finished<T>> out) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            out->value = co_await std::move(task);
        }
    } catch (...) {
        out->error = std::current_exception();
    }
    out->done = true;
}

// Starts watching a task; the result fills in as the host steps.
template <class T>
std::shared_ptr<Finished<T>> Start(engine::Task<T> task) {
    auto out = std::make_shared<Finished<T>>();
    Watch(std::move(task), out).Forget();
    return out;
}

// Steps the host until the predicate holds or the wall-clock bound has passed; saves finish on the
// writer thread, so their end is waited for in real time. False when the bound passed first.
inline bool StepUntilInWallTime(engine::TestHost& host, const std::function<bool()>& predicate,
                                std::chrono::milliseconds bound = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        host.Step();
        if (!predicate()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// Steps the host until the task has finished.
template <class T>
Finished<T> RunToEnd(engine::TestHost& host, engine::Task<T> task) {
    auto out = Start(std::move(task));
    EXPECT_TRUE(StepUntilInWallTime(host, [&] { return out->done; })) << "the task did not finish";
    return *out;
}

inline PlayerData RecordNamed(const std::string& name) {
    PlayerData record;
    record.NickName = name;
    return record;
}

// The record a save file decodes to; absent when missing, unreadable or holding none.
inline std::optional<PlayerData> RecordInFile(const std::string& name) {
    auto bytes = engine::PersistentFiles::ReadBytes(name);
    if (!bytes) return std::nullopt;
    auto decoded = DecodePlayerData(*bytes);
    return decoded.Ok() ? decoded.record : std::nullopt;
}

inline std::optional<std::string> NickIn(const std::string& name) {
    auto record = RecordInFile(name);
    if (!record) return std::nullopt;
    return record->NickName;
}

}  // namespace game::testing

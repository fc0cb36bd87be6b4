/*
 * Keeps each post in memory instead of sending it, and hands the stored completions their result
 * when the test calls CompleteAll; one mutex guards the list, so a worker may post from another
 * thread.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "analytics_sdk/event_http_client.h"

namespace game::testing {

// Records posts and completes them only when the test says so.
class ScriptedEventHttpClient : public IEventHttpClient {
public:
    struct Post {
        std::string apiEndpoint;
        std::string apiKey;
        EventPayloadBatchPtr payload;
        bool resolveCountry = false;
        Completion onCompleted;
        bool completed = false;
    };

    void PostAsync(std::string_view apiEndpoint, std::string_view apiKey, EventPayloadBatchPtr payload,
                   bool resolveCountry, Completion onCompleted) override {
        std::lock_guard guard(lock_);
        posts_.push_back({std::string(apiEndpoint), std::string(apiKey), std::move(payload), resolveCountry,
                          std::move(onCompleted)});
    }
    void Dispose() override {}

    size_t PostCount() const {
        std::lock_guard guard(lock_);
        return posts_.size();
    }
    Post PostAt(size_t index) const {
        std::lock_guard guard(lock_);
        // Returned by value, since a reference could be invalidated when a later post makes the
        // vector grow.
        return posts_.at(index);
    }
    // Completes every post not yet completed with this result.
    void CompleteAll(const HttpPostResult& result) {
        // Callbacks are collected under the lock and run after it is released: one that posts
        // again would otherwise lock the mutex twice. Its new post waits for the next CompleteAll.
        std::vector<Completion> pending;
        {
            std::lock_guard guard(lock_);
            for (Post& post : posts_) {
                if (post.completed) continue;
                post.completed = true;
                pending.push_back(post.onCompleted);
            }
        }
        for (const Completion& completion : pending) completion(result);
    }

private:
    mutable std::mutex lock_;
    std::vector<Post> posts_;
};

}  // namespace game::testing

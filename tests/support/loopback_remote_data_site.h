#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/remote_data/remote_versions_json.h"
#include "support/loopback_http_server.h"

namespace game::testing {

// How the site answers a request for a file.
enum class SiteFault {
    NotFound,    // 404
    WrongBytes,  // the file with its last byte changed, so its hash no longer matches
    Stall,       // held until ReleaseStalls (or the site goes), then served
    Drop,        // half the body, then the connection is closed
};

// A remote data site on 127.0.0.1: serves a folder of version folders written by the exporter, and can
// answer chosen files with a fault.
class LoopbackRemoteDataSite {
public:
    static constexpr int kAlways = -1;

    explicit LoopbackRemoteDataSite(std::filesystem::path folder);
    ~LoopbackRemoteDataSite();

    // "http://127.0.0.1:<port>/"
    std::string RootUrl() const { return server_.BaseUrl(); }
    const std::filesystem::path& folder() const { return folder_; }

    // A small version description: master version N, enemy 3 with health 10 * N, and the given stages of one
    // wave of five of that enemy (multiplier N).
    static nlohmann::json SampleVersion(int masterVersion, const std::vector<int>& stages);

    // Exports a version folder (see ExportVersionFolder) below the site's folder.
    RemoteVersionsData Publish(const std::string& versionPath, const nlohmann::json& description);
    // Puts these bytes under the name in a published version folder and lists them with their hash.
    void Replace(const std::string& versionPath, const std::string& fileName,
                 const std::vector<uint8_t>& bytes);

    // The next `times` requests for a file of that name (in any folder) answer with the fault.
    void SetFault(const std::string& fileName, SiteFault fault, int times = kAlways);
    void ClearFaults();
    void ReleaseStalls();

    int RequestsFor(const std::string& fileName) const;
    // Request targets (path and query) in the order they came.
    std::vector<std::string> Targets() const;
    // Names of the requested files, in order, keeping those that start with the prefix.
    std::vector<std::string> RequestedNames(const std::string& prefix = "") const;
    int StalledNow() const;
    int StallsEnded() const;

private:
    struct Fault {
        SiteFault kind;
        int remaining;
    };

    void Serve(const httplib::Request& request, httplib::Response& response);
    std::optional<SiteFault> TakeFault(const std::string& fileName);
    void Stall();

    std::filesystem::path folder_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    int releases_ = 0;
    bool closing_ = false;
    int stalledNow_ = 0;
    int stallsEnded_ = 0;
    std::map<std::string, Fault> faults_;
    std::vector<std::string> targets_;
    std::vector<std::string> names_;
    LoopbackHttpServer server_;
};

}  // namespace game::testing

/*
 * Answers HTTP requests on the loopback address with files from a folder, and can spoil chosen
 * answers. The test's thread publishes version folders and sets faults, while requests reach Serve
 * on the server's side, where each is recorded, matched to a file, given at most one fault and
 * answered. The mutex guards the faults, the request records and the stall counters that both
 * sides use; the files in the folder are not under it. Publish has to come before Replace, which
 * edits an existing manifest.
 */
#include "support/loopback_remote_data_site.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "config/remote_data/remote_data_codec.h"
#include "config/remote_data/remote_data_export.h"
#include "engine/platform/persistent_files.h"

namespace game::testing {
namespace {

using engine::PersistentFiles;

// A stall that no one releases ends by itself after this time, so a forgotten ReleaseStalls delays
// an answer but does not hold its handler forever.
constexpr std::chrono::seconds kMaxStall{10};

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

LoopbackRemoteDataSite::LoopbackRemoteDataSite(std::filesystem::path folder) : folder_(std::move(folder)) {
    server_.server().Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response);
    });
    // Comes last because requests may arrive at once and Serve uses the other members; server_ is
    // declared after them, so they are already built.
    server_.Start();
}

// Wakes stalled handlers before the members go. server_ is declared last and so is destroyed
// first, while the mutex and the condition variable its handlers use still exist. The flag is set
// under the mutex, so a handler about to wait cannot miss it.
LoopbackRemoteDataSite::~LoopbackRemoteDataSite() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    released_.notify_all();
}

nlohmann::json LoopbackRemoteDataSite::SampleVersion(int masterVersion, const std::vector<int>& stages) {
    // These values grow with the version, so a test can tell which version was loaded: version 2
    // gives boss base health 200, enemy health 20 and stage multiplier 2.
    nlohmann::json description = {
        {"master_version", masterVersion},
        {"min_app_version", "1.0"},
        {"stage_db", {{"BossBaseHealth", 100 * masterVersion}}},
        {"segments", {{"Rules", nlohmann::json::array()}}},
        {"enemies", {{"Enemies", {{{"ID", 3}, {"Health", 10 * masterVersion}}}}}},
        {"stages", nlohmann::json::array()},
    };
    for (int stage : stages) {
        description["stages"].push_back(
            {{"StageID", stage},
             {"StageMultiplier", masterVersion},
             {"Waves", {{{"WaveID", "W1"}, {"Enemies", {{{"EnemyID", 3}, {"EnemyCount", 5}}}}}}}});
    }
    return description;
}

RemoteVersionsData LoopbackRemoteDataSite::Publish(const std::string& versionPath,
                                                   const nlohmann::json& description) {
    return ExportVersionFolder(description, folder_ / versionPath);
}

void LoopbackRemoteDataSite::Replace(const std::string& versionPath, const std::string& fileName,
                                     const std::vector<uint8_t>& bytes) {
    const auto version = folder_ / versionPath;
    const auto text = PersistentFiles::ReadText(version / "Remote_Versions.json");
    // The manifest is read first, so a folder that was never published throws before any byte is
    // written.
    if (!text || !PersistentFiles::WriteBytes(version / fileName, bytes))
        throw std::runtime_error("no published folder " + versionPath);
    RemoteVersionsData manifest = *ParseRemoteVersions(*text);
    // Hash and size come from the new bytes, so the manifest agrees with the replaced file, unlike
    // with SiteFault::WrongBytes, where the manifest keeps the old hash.
    const RemoteFileInfo entry{fileName, RemoteDataCodec::Sha256Hex(bytes),
                               static_cast<int64_t>(bytes.size())};
    // A name is listed once: a known file has its entry overwritten, a new one is appended.
    auto listed = std::find_if(manifest.files.begin(), manifest.files.end(),
                               [&](const RemoteFileInfo& file) { return file.name == fileName; });
    if (listed == manifest.files.end()) {
        manifest.files.push_back(entry);
    } else {
        *listed = entry;
    }
    PersistentFiles::WriteText(version / "Remote_Versions.json", ToJson(manifest));
}

void LoopbackRemoteDataSite::SetFault(const std::string& fileName, SiteFault fault, int times) {
    std::lock_guard lock(mutex_);
    // Takes the place of an earlier fault for this name, together with whatever count it had left.
    faults_[fileName] = {fault, times};
}

void LoopbackRemoteDataSite::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

void LoopbackRemoteDataSite::ReleaseStalls() {
    {
        std::lock_guard lock(mutex_);
        // A counter and not a flag: it frees the answers waiting now, and a request that stalls
        // later waits for the next release.
        ++releases_;
    }
    released_.notify_all();
}

int LoopbackRemoteDataSite::RequestsFor(const std::string& fileName) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count(names_.begin(), names_.end(), fileName));
}

std::vector<std::string> LoopbackRemoteDataSite::Targets() const {
    std::lock_guard lock(mutex_);
    return targets_;
}

std::vector<std::string> LoopbackRemoteDataSite::RequestedNames(const std::string& prefix) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    std::copy_if(names_.begin(), names_.end(), std::back_inserter(names),
                 [&](const std::string& name) { return name.starts_with(prefix); });
    return names;
}

int LoopbackRemoteDataSite::StalledNow() const {
    std::lock_guard lock(mutex_);
    return stalledNow_;
}

int LoopbackRemoteDataSite::StallsEnded() const {
    std::lock_guard lock(mutex_);
    return stallsEnded_;
}

// A positive count is used up by one per request and then stays at 0, which means no fault: with
// 2, two requests fail and the third is served. kAlways is negative, so it is never counted down.
std::optional<SiteFault> LoopbackRemoteDataSite::TakeFault(const std::string& fileName) {
    std::lock_guard lock(mutex_);
    const auto found = faults_.find(fileName);
    if (found == faults_.end() || found->second.remaining == 0) return std::nullopt;
    if (found->second.remaining > 0) --found->second.remaining;
    return found->second.kind;
}

void LoopbackRemoteDataSite::Stall() {
    std::unique_lock lock(mutex_);
    ++stalledNow_;
    // Remembers the count at entry, so only a later release ends this wait: entering at 1, it
    // wakes at 2. The wait gives up the mutex, which lets other requests and the counters' readers
    // go on.
    const int releases = releases_;
    released_.wait_for(lock, kMaxStall, [&] { return closing_ || releases_ != releases; });
    --stalledNow_;
    ++stallsEnded_;
}

void LoopbackRemoteDataSite::Serve(const httplib::Request& request, httplib::Response& response) {
    const std::string name = NameOf(request.path);
    {
        // Recorded before the answer is made, so a test sees a request that is still stalled, and
        // one that ends in 404 counts too.
        std::lock_guard lock(mutex_);
        targets_.push_back(request.target);
        names_.push_back(name);
    }
    // Without its leading slash the path is relative; joined with the slash, it would replace
    // folder_ instead of extending it.
    const std::string relative = request.path.substr(1);
    std::optional<std::vector<uint8_t>> bytes;
    // The bytes are read before a stall, so a held answer carries the file as it was when the
    // request came. A path with ".." is not read and ends in 404.
    if (relative.find("..") == std::string::npos) bytes = PersistentFiles::ReadBytes(folder_ / relative);
    const std::optional<SiteFault> fault = TakeFault(name);
    if (fault == SiteFault::Stall) Stall();
    if (!bytes || fault == SiteFault::NotFound) {
        response.status = 404;
        return;
    }
    std::string body(bytes->begin(), bytes->end());
    // XOR with a nonzero value always changes the byte and leaves the length alone, so the size
    // still matches the manifest and the hash does not.
    if (fault == SiteFault::WrongBytes && !body.empty()) body.back() = static_cast<char>(body.back() ^ 0x5A);
    if (fault == SiteFault::Drop) {
        // Announces the full length but sends half, 50 of 101 bytes, and returning false breaks
        // off the answer. The body is captured by copy because the provider runs after Serve has
        // returned.
        response.set_content_provider(body.size(), "application/octet-stream",
                                      [body](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
        return;
    }
    response.set_content(body, "application/octet-stream");
}

}  // namespace game::testing

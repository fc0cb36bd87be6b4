/*
 * Carries out file operations on paths resolved against one process-wide root. Public methods
 * resolve their paths first and then go through the helpers above them, which log failures and
 * tell the change hook about a write, rename or deletion before it happens. Durable writing is
 * built in layers: WriteFile can flush a file's data, Rename swaps a finished file into place, and
 * SyncFolderAt flushes the folder entry. The mutex guards the root alone, not the files or the
 * hook.
 */
#include "engine/platform/persistent_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <utility>

#include "engine/platform/data_folder.h"
#include "engine/platform/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// An empty root means none has been set or asked for yet.
struct RootHolder {
    std::mutex mutex;
    std::optional<fs::path> root;
};

RootHolder& TheRoot() {
    static RootHolder holder;
    return holder;
}

PersistentFiles::ChangeHook& TheChangeHook() {
    static PersistentFiles::ChangeHook hook;
    return hook;
}

// Runs ahead of the system call, so a hook that stops the process leaves the disk as it was before
// that change.
void BeforeChange(FileChange change, const fs::path& path) {
    if (const auto& hook = TheChangeHook()) hook(change, path);
}

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

bool EnsureParent(const fs::path& path) {
    fs::path parent = path.parent_path();
    // A bare file name has no parent part; it lies in the working folder, and there is nothing to
    // create.
    if (parent.empty()) return true;
    std::error_code error;
    fs::create_directories(parent, error);
    // An error counts only if the folder is still not there: another process may have created it
    // in the meantime.
    if (error && !fs::is_directory(parent)) {
        Log::Error("Cannot create folder {}: {}", parent.string(), error.message());
        return false;
    }
    return true;
}

// Writes the whole file through a descriptor, optionally forcing it to the disk before closing.
bool WriteFile(const fs::path& path, std::span<const uint8_t> bytes, bool sync) {
    if (!EnsureParent(path)) return false;
    BeforeChange(FileChange::Write, path);
    // O_TRUNC empties an existing file at once, so a failure from here on leaves it empty or
    // partly written; WriteAtomic avoids that by aiming at a temporary file. O_CLOEXEC keeps the
    // descriptor from programs started by exec.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Cannot open {} for writing: {}", path.string(), std::strerror(errno));
        return false;
    }
    size_t written = 0;
    // One write may take fewer bytes than offered. With 10 bytes of which the first call takes 6,
    // the next starts at offset 6 and offers 4.
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        // A signal interrupted the call before anything was written, so the same range is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too; otherwise a call that makes no progress would loop forever.
        if (n <= 0) {
            Log::Error("Cannot write {}: {}", path.string(), std::strerror(errno));
            ::close(fd);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    if (sync && ::fsync(fd) != 0) {
        Log::Error("Cannot flush {}: {}", path.string(), std::strerror(errno));
        ::close(fd);
        return false;
    }
    // Some file systems report a delayed write error only on close, so its result decides success
    // as well.
    if (::close(fd) != 0) {
        Log::Error("Cannot close {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    return true;
}

// Makes a rename inside folder survive a power cut; a failure only weakens that guarantee.
void SyncFolderAt(const fs::path& folder) {
    // The parent of a bare name is empty, which stands for the working folder. O_DIRECTORY makes
    // the open fail on anything that is not a folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Follows symbolic links. A missing or unreachable path answers false rather than throwing.
bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Takes the place of an existing file at the target in one step, but works only within one file
// system.
bool Rename(const fs::path& from, const fs::path& to) {
    BeforeChange(FileChange::Rename, to);
    std::error_code error;
    fs::rename(from, to, error);
    if (error) Log::Error("Cannot rename {} to {}: {}", from.string(), to.string(), error.message());
    return !error;
}

bool CopyFile(const fs::path& from, const fs::path& to) {
    BeforeChange(FileChange::Write, to);
    std::error_code error;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    if (error) Log::Error("Cannot copy {} to {}: {}", from.string(), to.string(), error.message());
    return !error;
}

// Keeps the current content of path under backup while path stays in place.
bool KeepBackup(const fs::path& path, const fs::path& backup) {
    // A hard link cannot be made over an existing name, so the older backup has to go first.
    if (!PersistentFiles::Delete(backup)) return false;
    BeforeChange(FileChange::Write, backup);
    std::error_code error;
    // The link gives the same content a second name. When path is later renamed over, the backup
    // name still leads to the old content. Where links are not supported, a real copy is made.
    fs::create_hard_link(path, backup, error);
    return !error || CopyFile(path, backup);
}

}  // namespace

void PersistentFiles::SetRoot(const Path& root) {
    // Taken from the working folder now: a later change of it, or a caller joining a name to Root() and
    // resolving the result, must not move the data folder.
    std::error_code error;
    Path absolute = fs::absolute(root, error);
    if (error) {
        Log::Error("Cannot make {} an absolute folder: {}; it is used as given", root.string(),
                   error.message());
        absolute = root;
    }
    auto& holder = TheRoot();
    std::lock_guard lock(holder.mutex);
    holder.root = std::move(absolute);
}

PersistentFiles::Path PersistentFiles::Root() {
    auto& holder = TheRoot();
    std::lock_guard lock(holder.mutex);
    // The default is worked out once and kept. This runs under the lock, so DataFolder::Default()
    // must not call Root() or SetRoot().
    if (!holder.root) holder.root = DataFolder::Default();
    return *holder.root;
}

PersistentFiles::Path PersistentFiles::Resolve(const Path& path) {
    return path.is_absolute() ? path : Root() / path;
}

std::optional<std::vector<uint8_t>> PersistentFiles::ReadBytes(const Path& path) {
    Path full = Resolve(path);
    if (!IsFile(full)) {
        Log::Warning("Cannot read {}: no such file", full.string());
        return std::nullopt;
    }
    // Opened at the end so that tellg gives the size; -1 marks a file that did not open.
    std::ifstream in(full, std::ios::binary | std::ios::ate);
    std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    // An empty file passes with a size of 0 and gives an empty vector, not nullopt. A file that
    // shrank since it was measured yields a short read and fails.
    if (size < 0 || !in.seekg(0) || !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        Log::Error("Cannot read {}", full.string());
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> PersistentFiles::ReadText(const Path& path) {
    auto bytes = ReadBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// Leaves the flush to the system, so a power cut soon afterwards may lose the data.
bool PersistentFiles::WriteBytes(const Path& path, std::span<const uint8_t> bytes) {
    return WriteFile(Resolve(path), bytes, false);
}

bool PersistentFiles::WriteText(const Path& path, std::string_view text) {
    return WriteBytes(path, AsBytes(text));
}

// The temporary file sits beside the target, "save.dat.tmp" for "save.dat", so both are in the
// same folder and the rename need not cross file systems.
bool PersistentFiles::WriteAtomic(const Path& path, std::span<const uint8_t> bytes) {
    Path full = Resolve(path);
    Path temporary = full;
    temporary += ".tmp";
    // The data must be on the disk before the rename; otherwise a power cut could leave the final
    // name on content that was never stored.
    if (!WriteFile(temporary, bytes, true)) return false;
    if (!Rename(temporary, full)) {
        Delete(temporary);
        return false;
    }
    // The file is already in place here, so a failed folder flush does not change the answer.
    SyncFolderAt(full.parent_path());
    return true;
}

bool PersistentFiles::WriteBytesDurably(const Path& path, std::span<const uint8_t> bytes) {
    return WriteFile(Resolve(path), bytes, true);
}

void PersistentFiles::SyncFolder(const Path& folder) {
    SyncFolderAt(Resolve(folder));
}

bool PersistentFiles::WriteTextAtomic(const Path& path, std::string_view text) {
    return WriteAtomic(path, AsBytes(text));
}

// The backup is made before the rename, so a failing backup leaves the destination untouched.
// Unlike Move, there is no copying fallback: source and destination must share a file system.
bool PersistentFiles::Replace(const Path& source, const Path& destination,
                              const std::optional<Path>& backup) {
    Path from = Resolve(source);
    Path to = Resolve(destination);
    if (!IsFile(from) || !IsFile(to)) {
        Log::Error("Cannot replace {} with {}: {} is missing", to.string(), from.string(),
                   IsFile(from) ? to.string() : from.string());
        return false;
    }
    if (backup && !KeepBackup(to, Resolve(*backup))) {
        Log::Error("Cannot replace {}: backup {} not made", to.string(), Resolve(*backup).string());
        return false;
    }
    return Rename(from, to);
}

bool PersistentFiles::Copy(const Path& source, const Path& destination, bool overwrite) {
    Path from = Resolve(source);
    Path to = Resolve(destination);
    if (!IsFile(from)) {
        Log::Error("Cannot copy {}: no such file", from.string());
        return false;
    }
    if (!overwrite && Exists(to)) {
        Log::Error("Cannot copy {} to {}: destination exists", from.string(), to.string());
        return false;
    }
    return EnsureParent(to) && CopyFile(from, to);
}

bool PersistentFiles::Move(const Path& source, const Path& destination, bool overwrite) {
    Path from = Resolve(source);
    Path to = Resolve(destination);
    if (!IsFile(from)) {
        Log::Error("Cannot move {}: no such file", from.string());
        return false;
    }
    if (!overwrite && Exists(to)) {
        Log::Error("Cannot move {} to {}: destination exists", from.string(), to.string());
        return false;
    }
    if (!EnsureParent(to)) return false;
    // Calls fs::rename directly instead of the Rename helper, because a failure here is an
    // expected case and should not be logged as an error. The source is deleted only once the copy
    // has succeeded.
    BeforeChange(FileChange::Rename, to);
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) return true;
    // Across file systems a rename cannot work: copy, then drop the source.
    return CopyFile(from, to) && Delete(from);
}

bool PersistentFiles::Delete(const Path& path) {
    Path full = Resolve(path);
    std::error_code error;
    // Refused explicitly because fs::remove would delete an empty folder.
    if (fs::is_directory(full, error)) {
        Log::Error("Cannot delete {}: it is a folder", full.string());
        return false;
    }
    if (fs::exists(full, error)) BeforeChange(FileChange::Delete, full);
    // A missing file is no error for fs::remove, so deleting twice succeeds both times. Its result
    // replaces whatever the checks above left in error.
    fs::remove(full, error);
    if (error) Log::Error("Cannot delete {}: {}", full.string(), error.message());
    return !error;
}

// True for regular files only; a folder at the path answers false, and DirectoryExists is the test
// for it.
bool PersistentFiles::Exists(const Path& path) {
    return IsFile(Resolve(path));
}

bool PersistentFiles::DirectoryExists(const Path& path) {
    std::error_code error;
    return fs::is_directory(Resolve(path), error);
}

std::optional<uint64_t> PersistentFiles::FileSize(const Path& path) {
    std::error_code error;
    uint64_t size = fs::file_size(Resolve(path), error);
    if (error) return std::nullopt;
    return size;
}

bool PersistentFiles::CreateDirectory(const Path& path) {
    Path full = Resolve(path);
    std::error_code error;
    fs::create_directories(full, error);
    // Judged by the outcome, not by the error, so a folder that was already there counts as
    // success.
    if (fs::is_directory(full)) return true;
    Log::Error("Cannot create folder {}: {}", full.string(), error.message());
    return false;
}

std::vector<PersistentFiles::Path> PersistentFiles::ListFiles(const Path& folder, std::string_view pattern) {
    Path full = Resolve(folder);
    std::vector<Path> files;
    std::error_code error;
    fs::directory_iterator it(full, error);
    if (error) {
        Log::Warning("Cannot list {}: {}", full.string(), error.message());
        return files;
    }
    // A failed step ends the walk; the files gathered so far are still sorted and returned, with a
    // warning.
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error) break;
        // Kept apart from error, so an entry whose type cannot be read is skipped without ending
        // the listing.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        if (MatchesPattern(it->path().filename().string(), pattern)) files.push_back(it->path());
    }
    if (error) Log::Warning("Listing {} stopped: {}", full.string(), error.message());
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

void PersistentFiles::SetChangeHook(ChangeHook hook) {
    TheChangeHook() = std::move(hook);
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // Greedy match with one back-tracking point at the last '*'.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    // For "ab.txt" and "*.txt" the star first takes nothing; 'a' and then 'b' fail against '.',
    // each time giving the star one more character, and from there ".txt" matches to the end.
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // Retries just after the star with the star covering one more character of the name.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The whole pattern must be used up: "save*" matches "save" because trailing stars may stand
    // for nothing, while "save?" does not, as its '?' is left over.
    return p == pattern.size();
}

}  // namespace engine

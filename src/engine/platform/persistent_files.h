#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A change that a file operation makes on disk.
enum class FileChange { Write, Rename, Delete };

// Files of the persistent data folder. A relative path is taken from the root; an absolute path is used as
// it stands (so "/name" is at the top of the file system, not of the root). Nothing here throws: every
// operation answers whether it worked and logs why it did not.
class PersistentFiles {
public:
    using Path = std::filesystem::path;

    // The persistent data folder; DataFolder::Default() until set. A relative root is made absolute
    // against the working folder when it is set, so Root() / name names the same file as name.
    static void SetRoot(const Path& root);
    static Path Root();
    static Path Resolve(const Path& path);

    static std::optional<std::vector<uint8_t>> ReadBytes(const Path& path);
    static std::optional<std::string> ReadText(const Path& path);
    // Creates or truncates the file; missing parent folders are created.
    static bool WriteBytes(const Path& path, std::span<const uint8_t> bytes);
    static bool WriteText(const Path& path, std::string_view text);
    // Writes path + ".tmp", flushes it to the disk, then renames it over path, so path holds either the
    // old content or the new, never a part.
    static bool WriteAtomic(const Path& path, std::span<const uint8_t> bytes);
    // Creates or truncates the file and flushes it to the disk before answering; no rename.
    static bool WriteBytesDurably(const Path& path, std::span<const uint8_t> bytes);
    // Flushes the folder's entries, so renames and links made in it survive a power cut.
    static void SyncFolder(const Path& folder);
    static bool WriteTextAtomic(const Path& path, std::string_view text);

    // destination gets source's content, the old destination is kept as backup (when one is named)
    // and source is gone. Both files must exist; on failure destination is unchanged.
    static bool Replace(const Path& source, const Path& destination, const std::optional<Path>& backup);
    static bool Copy(const Path& source, const Path& destination, bool overwrite);
    static bool Move(const Path& source, const Path& destination, bool overwrite);
    // True when no file is left at path (including when there was none).
    static bool Delete(const Path& path);

    static bool Exists(const Path& path);
    static bool DirectoryExists(const Path& path);
    static std::optional<uint64_t> FileSize(const Path& path);
    // True when the folder exists afterwards.
    static bool CreateDirectory(const Path& path);
    // Regular files directly in folder whose names match pattern ('*' any run, '?' one character; case
    // sensitive), as full paths sorted by name. An unreadable folder lists nothing.
    static std::vector<Path> ListFiles(const Path& folder, std::string_view pattern);

    // Called before every write, rename and deletion on disk with the path it changes; none by default.
    // Tests set it to stop a process at a chosen change. Set it while no other thread uses these files.
    using ChangeHook = std::function<void(FileChange, const Path&)>;
    static void SetChangeHook(ChangeHook hook);
};

// Glob match of a whole name: '*' matches any run of characters, '?' exactly one.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace engine

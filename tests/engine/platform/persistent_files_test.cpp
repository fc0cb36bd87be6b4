/*
 * Checks file access below a configurable root: whole-file reads and writes, replacing with a
 * backup, copying, moving, deleting and listing by pattern. Relative names are resolved against
 * the root and absolute paths are taken as they are. The fixture gives each test a scratch root,
 * so names such as main.dat can be reused without clashing. Failures are reported through return
 * values, and some tests also look for the logged line. The pattern rules are tested on plain
 * strings at the end.
 */
#include "engine/platform/persistent_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/platform/log.h"
#include "engine/platform/scratch_folder.h"

namespace engine {
namespace {

class PersistentFilesTest : public ::testing::Test {
protected:
    static std::string Read(const char* name) {
        // The marker keeps a missing file distinct from an empty one in comparisons.
        return PersistentFiles::ReadText(name).value_or("<missing>");
    }

    testing::ScratchDataRoot folder_;
};

TEST_F(PersistentFilesTest, WholeFilesRoundTripByRelativeAndAbsolutePath) {
    // The zero byte and the newline byte show that content is neither cut short nor translated.
    const std::vector<uint8_t> bytes{0x00, 0xFF, 0x6A, 0x0A};
    ASSERT_TRUE(PersistentFiles::WriteBytes("save.dat", bytes));
    // Written by relative name and read by absolute path, which shows where relative names start.
    EXPECT_EQ(PersistentFiles::ReadBytes(folder_.Path() / "save.dat"), bytes);
    EXPECT_EQ(PersistentFiles::FileSize("save.dat"), 4u);

    // The downloads folder does not exist yet, so the write has to create it.
    ASSERT_TRUE(PersistentFiles::WriteText("downloads/a.meta.json", "{}"));
    EXPECT_EQ(Read("downloads/a.meta.json"), "{}");

    ASSERT_TRUE(PersistentFiles::WriteBytes("empty.bin", {}));
    // An empty file yields an empty vector, not the nullopt of a file that cannot be read.
    EXPECT_EQ(PersistentFiles::ReadBytes("empty.bin"), std::vector<uint8_t>{});

    ASSERT_TRUE(PersistentFiles::WriteTextAtomic("prefs.json", "new"));
    EXPECT_EQ(Read("prefs.json"), "new");
    EXPECT_FALSE(PersistentFiles::Exists("prefs.json.tmp"));

    LogCapture capture;
    EXPECT_FALSE(PersistentFiles::ReadBytes("nothing.here").has_value());
    // A folder is not readable as a file, although the path exists.
    EXPECT_FALSE(PersistentFiles::ReadBytes("downloads").has_value());
    EXPECT_TRUE(capture.Contains("nothing.here"));
}

// The working folder during one test; the previous one comes back at the end.
class WorkingFolder {
public:
    // previous_ is initialised before the body changes the folder; the other way round, the old
    // folder would be lost.
    explicit WorkingFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(previous_); }
    // A copy would have a destructor of its own and would switch the folder a second time.
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path previous_;
};

TEST_F(PersistentFilesTest, ARelativeRootIsTakenFromTheWorkingFolderOnceWhenItIsSet) {
    {
        // This scope ends before the checks, so the working folder is no longer the one in force
        // when the root was set. A root kept as plain "d" would now lead elsewhere.
        WorkingFolder inScratch(folder_.Path());
        PersistentFiles::SetRoot("d");
    }
    EXPECT_EQ(PersistentFiles::Root(), folder_.Path() / "d");
    // A name joined to the root and a bare name are the same file, whatever the working folder is now.
    ASSERT_TRUE(PersistentFiles::WriteText(PersistentFiles::Root() / "joined.txt", "joined"));
    ASSERT_TRUE(PersistentFiles::WriteText("bare.txt", "bare"));
    EXPECT_EQ(PersistentFiles::ReadText(folder_.Path() / "d" / "joined.txt"), "joined");
    EXPECT_EQ(PersistentFiles::ReadText(folder_.Path() / "d" / "bare.txt"), "bare");
    EXPECT_EQ(PersistentFiles::ListFiles(PersistentFiles::Root(), "*.txt").size(), 2u);
    // A nested d would appear if the root were put in front of a path that already contains it.
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "d" / "d"));
}

TEST_F(PersistentFilesTest, ReplaceKeepsTheOldDestinationAsBackup) {
    PersistentFiles::WriteText("main.dat", "old");
    PersistentFiles::WriteText("main.dat.bak", "older");
    PersistentFiles::WriteText("main.dat.tmp", "new");
    // The old main.dat takes the place of the older backup, and the temporary file becomes
    // main.dat.
    ASSERT_TRUE(PersistentFiles::Replace("main.dat.tmp", "main.dat", "main.dat.bak"));
    EXPECT_EQ(Read("main.dat"), "new");
    EXPECT_EQ(Read("main.dat.bak"), "old");
    EXPECT_FALSE(PersistentFiles::Exists("main.dat.tmp"));

    PersistentFiles::WriteText("main.dat.tmp", "newest");
    // Without a backup name the content being replaced is dropped, and the existing backup file is
    // left alone.
    ASSERT_TRUE(PersistentFiles::Replace("main.dat.tmp", "main.dat", std::nullopt));
    EXPECT_EQ(Read("main.dat"), "newest");
    EXPECT_EQ(Read("main.dat.bak"), "old");
}

TEST_F(PersistentFilesTest, ReplaceFailsCleanlyWhenAFileIsMissing) {
    PersistentFiles::WriteText("main.dat", "kept");
    PersistentFiles::WriteText("main.dat.bak", "backup");
    LogCapture capture;
    // A missing source must be noticed before anything moves, or main.dat would end up as the
    // backup with nothing in its place.
    EXPECT_FALSE(PersistentFiles::Replace("main.dat.tmp", "main.dat", "main.dat.bak"));
    EXPECT_EQ(Read("main.dat"), "kept");
    EXPECT_EQ(Read("main.dat.bak"), "backup");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "main.dat.tmp"));

    PersistentFiles::WriteText("other.tmp", "source");
    // Replace needs an existing destination, unlike Move, which can create one. The source stays
    // where it was.
    EXPECT_FALSE(PersistentFiles::Replace("other.tmp", "absent.dat", "absent.dat.bak"));
    EXPECT_EQ(Read("other.tmp"), "source");
    EXPECT_FALSE(PersistentFiles::Exists("absent.dat.bak"));
}

TEST_F(PersistentFilesTest, CopyAndMoveHonourTheOverwriteFlag) {
    struct Case {
        bool move;
        bool overwrite;
        bool destinationExists;
        bool succeeds;
    };
    // Only an existing destination without the overwrite flag makes a row fail.
    const Case cases[] = {
        {false, false, false, true}, {false, false, true, false}, {false, true, true, true},
        {true, false, false, true},  {true, false, true, false},  {true, true, true, true},
    };
    for (const auto& c : cases) {
        // Each row starts afresh: a successful move has taken the source away, and the previous
        // target must go. Deleting a target that is not there is harmless.
        PersistentFiles::WriteText("from", "source");
        PersistentFiles::Delete("sub/to");
        if (c.destinationExists) PersistentFiles::WriteText("sub/to", "target");
        bool ok = c.move ? PersistentFiles::Move("from", "sub/to", c.overwrite)
                         : PersistentFiles::Copy("from", "sub/to", c.overwrite);
        SCOPED_TRACE(::testing::Message() << "move " << c.move << " overwrite " << c.overwrite << " exists "
                                          << c.destinationExists);
        EXPECT_EQ(ok, c.succeeds);
        // Rows that fail have an existing destination, so its old content must still be there.
        EXPECT_EQ(Read("sub/to"), c.succeeds ? "source" : "target");
        // The source disappears only after a successful move; a copy or a refused move leaves it.
        EXPECT_EQ(PersistentFiles::Exists("from"), !(c.move && c.succeeds));
    }
    EXPECT_FALSE(PersistentFiles::Move("no-such", "sub/x", true));
}

TEST_F(PersistentFilesTest, DeleteAndFolders) {
    PersistentFiles::WriteText("gone", "x");
    EXPECT_TRUE(PersistentFiles::Delete("gone"));
    EXPECT_FALSE(PersistentFiles::Exists("gone"));
    // Deleting a file that is already gone counts as success.
    EXPECT_TRUE(PersistentFiles::Delete("gone"));
    EXPECT_TRUE(PersistentFiles::CreateDirectory("a/b"));
    EXPECT_TRUE(PersistentFiles::DirectoryExists("a/b"));
    // Exists speaks of files only, and Delete likewise refuses a folder and leaves it in place.
    EXPECT_FALSE(PersistentFiles::Exists("a/b"));
    EXPECT_FALSE(PersistentFiles::Delete("a/b"));
    EXPECT_TRUE(PersistentFiles::DirectoryExists("a/b"));
}

TEST_F(PersistentFilesTest, ListFilesMatchesNamesInOneFolder) {
    // Several names are near misses: meta.json has nothing before a dot for ?.meta.json to match,
    // and remote_lower.bytes differs from Remote_ in case.
    for (const char* name :
         {"Remote_StageDb.bytes", "Remote_Stage_3.bytes", "Remote_Stage_3.bytes.tmp", "x.meta.json",
          "y.meta.json", "meta.json", "remote_lower.bytes", "playerData_VQ.dat"}) {
        PersistentFiles::WriteText(name, "-");
    }
    // Neither a folder with a matching name nor a file in a subfolder may show up in the results.
    PersistentFiles::CreateDirectory("Remote_Folder.bytes");
    PersistentFiles::WriteText("downloads/z.meta.json", "-");

    struct Case {
        const char* pattern;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"Remote_*.bytes", {"Remote_StageDb.bytes", "Remote_Stage_3.bytes"}},
        {"Remote_*.bytes.tmp", {"Remote_Stage_3.bytes.tmp"}},
        {"Remote_*", {"Remote_StageDb.bytes", "Remote_Stage_3.bytes", "Remote_Stage_3.bytes.tmp"}},
        {"*.meta.json", {"x.meta.json", "y.meta.json"}},
        {"?.meta.json", {"x.meta.json", "y.meta.json"}},
        {"*.dat", {"playerData_VQ.dat"}},
        {"*.DAT", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names;
        // "." stands for the root itself, yet the returned paths are absolute.
        for (const auto& path : PersistentFiles::ListFiles(".", c.pattern)) {
            EXPECT_TRUE(path.is_absolute());
            names.push_back(path.filename().string());
        }
        // The comparison includes the order, so the files must come back in the order the rows
        // use, where D sorts before the underscore.
        EXPECT_EQ(names, c.names) << c.pattern;
    }
    EXPECT_EQ(PersistentFiles::ListFiles("downloads", "*").size(), 1u);
    EXPECT_TRUE(PersistentFiles::ListFiles("missing-folder", "*").empty());
}

TEST(MatchesPatternTest, GlobRules) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // A star may match nothing, while a question mark needs exactly one character. For "abcbd" and
    // "*b?" the first b leaves three characters for the question mark, so the star has to stretch
    // to "abc" and let the second b match.
    const Case cases[] = {
        {"abc", "abc", true},     {"abc", "a*", true},    {"abc", "*c", true},  {"abc", "a?c", true},
        {"ac", "a?c", false},     {"abc", "*", true},     {"", "*", true},      {"", "?", false},
        {"aXbXc", "a*b*c", true}, {"abcbd", "*b?", true}, {"abc", "*d", false}, {"a.b.c", "*.c", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

}  // namespace
}  // namespace engine

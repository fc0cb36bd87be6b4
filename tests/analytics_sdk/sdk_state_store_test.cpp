/*
 * Checks the state store that keeps the SDK's identity, session count and common properties in
 * memory while a writer thread saves them to alternating slots. Calls go in a fixed order:
 * Initialize loads or creates a state and begins a session, then TryEnsureWriterStarted lets the
 * writer run; changes are accepted from Initialize on, with or without a writer. Test doubles
 * replace the slot files and the retry waits, so that tests can wait for a write or a retry
 * instead of sleeping. The merge, refusal and country tests never start the writer. The legacy
 * tests feed older preferences into the capture that can seed a first state.
 */
#include "analytics_sdk/sdk_state_store.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "analytics_sdk/sdk_diagnostics.h"
#include "analytics_sdk/sdk_state_sample.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/scratch_folder.h"

namespace game {
namespace {

// The time passed as now, so expected timestamps are exact. The legacy rows are built around it:
// 1700086400001 is one day and one millisecond later.
constexpr int64_t kStoreNowMillis = 1'700'000'000'000;
// A bound on waits for the writer thread, far above any real write.
constexpr auto kSlotWriterBound = std::chrono::seconds(20);

// The real slot files, with every finished write told to the test.
class ObservedSlotFiles : public ISdkStateFileStore {
public:
    std::optional<SdkStateLoadResult> LoadLatest(const std::filesystem::path& pathA,
                                                 const std::filesystem::path& pathB) override {
        return files_.LoadLatest(pathA, pathB);
    }
    void WriteSlot(const std::filesystem::path& path,
                   const std::shared_ptr<const SdkStateSnapshot>& snapshot) override {
        // The write comes first and the record after it: a name in the list means the file is
        // finished, and a write that throws is never listed. The lock is not held during the
        // write.
        files_.WriteSlot(path, snapshot);
        const std::lock_guard<std::mutex> guard(lock_);
        written_.push_back(path.filename().string());
        changed_.notify_all();
    }
    // The slot file names written so far, once there are at least count (or at the bound).
    std::vector<std::string> WaitForWrites(std::size_t count) {
        std::unique_lock<std::mutex> lock(lock_);
        // The predicate is checked before the first wait, so writes that finished earlier are not
        // missed. At the bound the list is returned as it stands, possibly shorter than count, and
        // the caller's own checks have to notice.
        changed_.wait_for(lock, kSlotWriterBound, [&] { return written_.size() >= count; });
        return written_;
    }

private:
    SdkStateFileStore files_;
    // Guards written_, which the writer thread extends while the test thread reads it.
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<std::string> written_;
};

// Retry waits that return at once and are recorded; after `limit` of them a wait holds until stop.
class SteppedRetryWaits {
public:
    // The limit counts the wait that holds too: with 6, five waits return at once and the sixth
    // blocks.
    explicit SteppedRetryWaits(std::size_t limit) : limit_(limit) {}

    SdkStateStore::RetryWait Wait() {
        // The returned function keeps a pointer to this object, so the object must be declared
        // before the store that uses it and thus outlive it.
        return [this](std::chrono::milliseconds delay, std::stop_token stop) {
            std::unique_lock<std::mutex> lock(lock_);
            delays_.push_back(delay);
            changed_.notify_all();
            // The delay is recorded before this check, so the list already counts the current
            // wait. With a limit of 6, the sizes 1 to 5 return true and let the writer retry at
            // once; size 6 goes on to block, and the list can't grow further while a test compares
            // it.
            if (delays_.size() < limit_) return true;
            // The predicate is always false, so notifications don't end this wait; only a stop
            // request does. The false returned afterwards tells the writer that it was stopped and
            // that the delay did not run out.
            changed_.wait(lock, stop, [] { return false; });
            return false;
        };
    }
    std::vector<std::chrono::milliseconds> WaitForDelays(std::size_t count) {
        std::unique_lock<std::mutex> lock(lock_);
        changed_.wait_for(lock, kSlotWriterBound, [&] { return delays_.size() >= count; });
        return delays_;
    }

private:
    std::size_t limit_;
    std::mutex lock_;
    // The _any variant is needed because std::condition_variable has no wait that takes a stop
    // token.
    std::condition_variable_any changed_;
    std::vector<std::chrono::milliseconds> delays_;
};

// Loads nothing and refuses every write: a store that never reaches a disk.
class NoSlotFiles : public ISdkStateFileStore {
public:
    std::optional<SdkStateLoadResult> LoadLatest(const std::filesystem::path&,
                                                 const std::filesystem::path&) override {
        return std::nullopt;
    }
    void WriteSlot(const std::filesystem::path&, const std::shared_ptr<const SdkStateSnapshot>&) override {
        // Any write that did happen would fail, so a test using this class can't come to depend on
        // a disk.
        throw std::runtime_error("no disk");
    }
};

class SdkStateStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Preferences and diagnostics are reached through static calls and so are shared by all
        // tests of a process. What one test leaves there could change the next: a refusal code
        // already reported would stay silent.
        engine::PlayerPrefs::SetStore(nullptr);
        SdkDiagnostics::Reset();
    }
    void TearDown() override { SdkDiagnostics::Reset(); }

    // An initialized store whose writer never runs.
    std::unique_ptr<SdkStateStore> MemoryStore() {
        // Initialize is called but TryEnsureWriterStarted is not, so changes stay in memory and
        // generations move only through the calls a test makes.
        auto store = std::make_unique<SdkStateStore>(std::make_shared<NoSlotFiles>(),
                                                     SdkStateStore::DefaultRetryDelays());
        store->Initialize(folder_.Path(), kStoreNowMillis, std::nullopt);
        return store;
    }

    engine::testing::ScratchFolder folder_;
};

TEST_F(SdkStateStoreTest, ThreeStartsWriteSlotsAThenBThenA) {
    // One observer is shared by all the stores, so the list of writes runs on across the starts.
    auto files = std::make_shared<ObservedSlotFiles>();
    for (int64_t start = 1; start <= 3; ++start) {
        // Lives for one turn of the loop, so each store is destroyed before the next one starts,
        // as with a real restart.
        SdkStateStore store(files, {std::chrono::milliseconds(0)});
        const std::shared_ptr<const SdkStateSnapshot> first =
            store.Initialize(folder_.Path(), kStoreNowMillis, std::nullopt);
        EXPECT_EQ(first->Generation, start);
        EXPECT_EQ(first->SessionNumber, start);
        EXPECT_EQ(first->Country(), "__");
        EXPECT_FALSE(first->IsFirstOpenSent);
        EXPECT_TRUE(SdkStateStore::IsCanonicalUserPseudoId(first->UserPseudoId().value_or("")));
        ASSERT_TRUE(store.TryEnsureWriterStarted());
        // The next start can only count on from a state that is on disk; without this wait it
        // could load an older one and repeat the session number.
        files->WaitForWrites(static_cast<std::size_t>(start));
    }
    // Start 1 writes generation 1 to slot A, start 2 writes generation 2 to slot B, and start 3
    // writes generation 3 over slot A, the older of the two. The newest saved state is never the
    // one being overwritten, so a torn write can't lose it.
    const std::vector<std::string> kAlternation{"tallybin_sdk_state_a.json", "tallybin_sdk_state_b.json",
                                                "tallybin_sdk_state_a.json"};
    EXPECT_EQ(files->WaitForWrites(3), kAlternation);
    SdkStateStore restarted(files, {std::chrono::milliseconds(0)});
    EXPECT_EQ(restarted.Initialize(folder_.Path(), kStoreNowMillis, std::nullopt)->SessionNumber, 4);
}

TEST_F(SdkStateStoreTest, TheIdentityOfTheFirstStartIsKept) {
    auto files = std::make_shared<ObservedSlotFiles>();
    std::string firstId;
    for (int start = 1; start <= 2; ++start) {
        SdkStateStore store(files, {std::chrono::milliseconds(0)});
        // The clock differs between the starts: 1 ms past the base at the first, 2 ms at the
        // second. The first-open time must stay at the first value, which shows that it is loaded
        // and not taken anew.
        const auto snapshot = store.Initialize(folder_.Path(), kStoreNowMillis + start, std::nullopt);
        if (start == 1) {
            firstId = *snapshot->UserPseudoId();
            // Both changes are made before the writer starts, so the single write waited for below
            // has to hold them already. The third store then finds them after two restarts.
            store.TrySetResolvedCountry("US");
            store.SetCommonProperty("level", 7);
        }
        EXPECT_EQ(*snapshot->UserPseudoId(), firstId);
        EXPECT_EQ(snapshot->FirstOpenTimestampMillis, kStoreNowMillis + 1);
        ASSERT_TRUE(store.TryEnsureWriterStarted());
        files->WaitForWrites(static_cast<std::size_t>(start));
    }
    SdkStateStore third(files, {std::chrono::milliseconds(0)});
    const auto snapshot = third.Initialize(folder_.Path(), kStoreNowMillis, std::nullopt);
    EXPECT_EQ(snapshot->Country(), "US");
    EXPECT_EQ(*snapshot->CommonProperties.Find("level"), AnalyticsValue(int64_t{7}));
}

// One call and its outcome. The changed flag stands for two things at once: the value returned by
// SetCommonProperties and whether the generation moves up by one.
struct CommonMergeStep {
    PropertyMap properties;
    bool changed;
    std::size_t keysAfter;
};

struct CommonMergeCase {
    const char* name;
    // Applied in order to the same store, so a later step can reveal what an earlier one left
    // behind.
    std::vector<CommonMergeStep> steps;
};

void PrintTo(const CommonMergeCase& row, std::ostream* out) {
    *out << row.name;
}

class SdkStateMergeTest : public SdkStateStoreTest, public ::testing::WithParamInterface<CommonMergeCase> {};

TEST_P(SdkStateMergeTest, ChangesOnlyWhatTheMergeChanges) {
    std::unique_ptr<SdkStateStore> store = MemoryStore();
    for (const CommonMergeStep& step : GetParam().steps) {
        // Read afresh for each step, because the expected generation is relative to the step
        // before and not to the start.
        const int64_t generation = store->GetSnapshot()->Generation;
        EXPECT_EQ(store->SetCommonProperties(step.properties), step.changed);
        EXPECT_EQ(store->GetSnapshot()->Generation, generation + (step.changed ? 1 : 0));
        EXPECT_EQ(store->GetSnapshot()->CommonProperties.Size(), step.keysAfter);
    }
}

PropertyMap SixtyFourCommonKeys() {
    PropertyMap properties;
    // The values are the indexes, so k0 holds 0 and setting it to 100 later is a real change.
    for (int i = 0; i < 64; ++i) properties.emplace_back(fmt::format("k{}", i), i);
    return properties;
}

// In SixtyFifthKeyRefusedWhole the second step sets k0 to 100 and adds a 65th key, and is refused.
// The third sets k0 to 100 alone and must count as a change, which proves that the refused step
// did not touch k0. An invalid value likewise drops its whole call, the good key "a" included,
// while a reserved key is dropped alone and "level" is kept. Going from 1 to 1.0 counts as a
// change because the type differs.
INSTANTIATE_TEST_SUITE_P(
    Merges, SdkStateMergeTest,
    ::testing::Values(
        CommonMergeCase{"SameValueIsNoChange", {{{{"level", 3}}, true, 1}, {{{"level", 3}}, false, 1}}},
        CommonMergeCase{"NullRemoves", {{{{"level", 3}}, true, 1}, {{{"level", nullptr}}, true, 0}}},
        CommonMergeCase{"RemovingAnAbsentKeyIsNoChange", {{{{"level", nullptr}}, false, 0}}},
        CommonMergeCase{"IntegerToDoubleIsAChange", {{{{"level", 1}}, true, 1}, {{{"level", 1.0}}, true, 1}}},
        CommonMergeCase{"SixtyFifthKeyRefusedWhole",
                        {{SixtyFourCommonKeys(), true, 64},
                         {{{"k0", 100}, {"extra", 1}}, false, 64},
                         {{{"k0", 100}}, true, 64}}},
        CommonMergeCase{"ReservedKeyDropped", {{{{"country", "US"}, {"level", 2}}, true, 1}}},
        CommonMergeCase{"OnlyReservedKeysIsNoChange", {{{{"country", "US"}}, false, 0}}},
        CommonMergeCase{"InvalidValueRefusedWhole", {{{{"a", 1}, {"b", std::string(513, 's')}}, false, 0}}}),
    [](const ::testing::TestParamInfo<CommonMergeCase>& row) { return std::string(row.param.name); });

// The code is not compared; it labels a failing row. What the test checks is the number of lines,
// their level and the message.
struct CommonRefusalCase {
    PropertyMap properties;
    std::string code;
    std::string message;
};

// Diagnostics are not reset between the rows, so each needs a code of its own: a second row with
// the same code would log nothing and fail the count of one line.
TEST_F(SdkStateStoreTest, EachRefusalWarnsOnceUnderItsCode) {
    std::unique_ptr<SdkStateStore> store = MemoryStore();
    const std::string kInvalid = "Tallybin ignored invalid common properties.";
    // 65 keys in a single call break the limit of the call itself. Reaching 65 by merging into a
    // full store is another path with another message, tested further down.
    PropertyMap tooMany = SixtyFourCommonKeys();
    tooMany.emplace_back("k64", 1);
    // The values lie just past their limits: a key of 65 characters, a string of 513, a list of 65
    // items, and 9223372036854775808, one more than int64_t can hold. The two strings of 300 are
    // each short enough alone; it is their sum of 600 that is refused.
    const CommonRefusalCase kRefusals[] = {
        {{{std::string(65, 'k'), 1}}, "invalid_property_key", kInvalid},
        {tooMany, "too_many_properties", kInvalid},
        {{{"a", std::string(513, 's')}}, "property_string_too_long", kInvalid},
        {{{"a", uint64_t{9223372036854775808u}}}, "number_out_of_range", kInvalid},
        {{{"a", std::numeric_limits<double>::quiet_NaN()}}, "non_finite_number", kInvalid},
        {{{"a", 'c'}}, "unsupported_property_value", kInvalid},
        {{{"a", PropertyValue::List(65, PropertyValue(1))}}, "property_list_too_long", kInvalid},
        {{{"a", PropertyValue::List{std::string(300, 's'), std::string(300, 's')}}},
         "property_list_strings_too_long",
         kInvalid},
        {{{"a", PropertyValue::List{PropertyValue(PropertyValue::List{})}}},
         "unsupported_property_list_value",
         kInvalid},
        {{{"a", PropertyValue::List{true, 1}}}, "mixed_property_list_types", kInvalid},
        {{{"country", "US"}},
         "reserved_common_property",
         "Tallybin ignored SDK-reserved common-property keys."},
    };
    for (const CommonRefusalCase& refusal : kRefusals) {
        // A new capture for each row, so that the line count covers this row alone.
        engine::LogCapture log;
        store->SetCommonProperties(refusal.properties);
        // The repeat is the point of the test: the same refusal again must not add a second line.
        store->SetCommonProperties(refusal.properties);
        const std::vector<engine::LogLine> lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u) << refusal.code;
        EXPECT_EQ(lines[0].level, engine::LogLevel::Warning);
        EXPECT_EQ(lines[0].text, refusal.message) << refusal.code;
    }
    engine::LogCapture log;
    // The rows above were all refused, so the store is still empty and these 64 keys fill it to
    // the limit exactly; the single key after them is the one too many.
    store->SetCommonProperties(SixtyFourCommonKeys());
    store->SetCommonProperty("extra", 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Tallybin ignored common properties that exceed the key limit."));
    // The same code as a refused key of the contract: reported once between them.
    SdkDiagnostics::Reset();
    // The first row has already reported the code for a bad key, so without the reset just before,
    // the empty key would be refused silently and the expected warning would be missing.
    EXPECT_FALSE(store->SetCommonProperty("", 1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Tallybin ignored an invalid common-property key."));
}

TEST_F(SdkStateStoreTest, ACountryIsResolvedOnce) {
    std::unique_ptr<SdkStateStore> store = MemoryStore();
    // Only two capital letters count as a country. The two underscores are what a new state holds
    // before a country is known, so accepting them would report a resolution that did not happen.
    for (const char* refused : {"us", "USA", "U", "__"})
        EXPECT_FALSE(store->TrySetResolvedCountry(refused)) << refused;
    EXPECT_TRUE(store->TrySetResolvedCountry("US"));
    // A valid code, refused only because a country is already set.
    EXPECT_FALSE(store->TrySetResolvedCountry("DE"));
    EXPECT_EQ(store->GetSnapshot()->Country(), "US");
    EXPECT_TRUE(store->MarkFirstOpenSent());
    // The second call returns false, so a caller can tell whether it was the one that made the
    // change.
    EXPECT_FALSE(store->MarkFirstOpenSent());
    EXPECT_TRUE(store->GetSnapshot()->IsFirstOpenSent);
}

// Until Initialize has run there is no snapshot to build on: every call returns false or null and
// none throws. The constructor is stricter and throws for missing slot files or an empty list of
// retry delays.
TEST_F(SdkStateStoreTest, NothingChangesBeforeInitialize) {
    SdkStateStore store(std::make_shared<NoSlotFiles>(), SdkStateStore::DefaultRetryDelays());
    EXPECT_EQ(store.GetSnapshot(), nullptr);
    EXPECT_FALSE(store.SetCommonProperty("level", 1));
    EXPECT_FALSE(store.MarkFirstOpenSent());
    EXPECT_FALSE(store.TrySetResolvedCountry("US"));
    EXPECT_FALSE(store.TryEnsureWriterStarted());
    EXPECT_THROW(SdkStateStore(nullptr, {std::chrono::milliseconds(1)}), std::invalid_argument);
    EXPECT_THROW(SdkStateStore(std::make_shared<NoSlotFiles>(), {}), std::invalid_argument);
}

TEST_F(SdkStateStoreTest, AnUnwritableFolderKeepsTheStateInMemoryAndTheWriterRetrying) {
    // A plain file stands where the folder should be, so the real file store can't create a slot
    // beneath it and each write fails.
    const std::filesystem::path notAFolder = folder_.Path() / "plain_file";
    testing::WriteSdkSlotFile(notAFolder, "x");
    // Six waits cover the five different delays and one repeat of the last.
    SteppedRetryWaits waits(6);
    SdkStateStore store(std::make_shared<SdkStateFileStore>(), SdkStateStore::DefaultRetryDelays(),
                        waits.Wait());
    store.Initialize(notAFolder, kStoreNowMillis, std::nullopt);
    ASSERT_TRUE(store.TryEnsureWriterStarted());
    // Made while the writer may already be failing: the change is still accepted, and the delays
    // expected below run on without starting over at one second.
    EXPECT_TRUE(store.SetCommonProperty("level", 2));
    // The delays grow from 1 to 30 seconds and then stay at the last value, so the sixth wait is
    // 30 seconds again.
    const std::vector<std::chrono::milliseconds> kRetries{std::chrono::seconds(1),  std::chrono::seconds(2),
                                                          std::chrono::seconds(5),  std::chrono::seconds(10),
                                                          std::chrono::seconds(30), std::chrono::seconds(30)};
    EXPECT_EQ(waits.WaitForDelays(6), kRetries);
    // 0 means that no generation has reached a file, though the one in memory has moved on.
    EXPECT_EQ(store.DurableGeneration(), 0);
    EXPECT_EQ(*store.GetSnapshot()->CommonProperties.Find("level"), AnalyticsValue(int64_t{2}));
}

// With an empty path no writer can be started, but the store works on in memory: Initialize makes
// generation 1 and the property change makes it 2.
TEST_F(SdkStateStoreTest, AFolderThatCannotHoldSlotsRunsInMemoryOnly) {
    SdkStateStore store(std::make_shared<NoSlotFiles>(), SdkStateStore::DefaultRetryDelays());
    const auto snapshot = store.Initialize("", kStoreNowMillis, std::nullopt);
    EXPECT_EQ(snapshot->Generation, 1);
    EXPECT_FALSE(store.TryEnsureWriterStarted());
    EXPECT_TRUE(store.SetCommonProperty("level", 2));
    EXPECT_EQ(store.GetSnapshot()->Generation, 2);
}

// The preferences an older install left and what should be captured from them. Without a value,
// sentFlag means that the key is not set at all, and captured means that nothing may be taken
// over.
struct LegacyPreferenceCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> strings;
    std::optional<int> sentFlag;
    bool stateFilePresent;
    std::optional<LegacySdkState> captured;
};

void PrintTo(const LegacyPreferenceCase& row, std::ostream* out) {
    *out << row.name;
}

class LegacySdkStateTest : public SdkStateStoreTest,
                           public ::testing::WithParamInterface<LegacyPreferenceCase> {};

TEST_P(LegacySdkStateTest, CapturesTheOlderStateOnlyWithoutAStateFile) {
    for (const auto& [key, value] : GetParam().strings) engine::PlayerPrefs::SetString(key, value);
    if (GetParam().sentFlag) engine::PlayerPrefs::SetInt("is_sent_first_open", *GetParam().sentFlag);
    // The file's content is not valid state. Its presence in one slot is enough to rule out the
    // capture, so old preferences can't replace a newer identity whose slot happens to be damaged.
    if (GetParam().stateFilePresent)
        testing::WriteSdkSlotFile(folder_.Path() / "tallybin_sdk_state_b.json", "torn");
    const std::optional<LegacySdkState> captured =
        LegacySdkStateMigration::TryCapture(folder_.Path(), kStoreNowMillis);
    // An assertion and not an expectation, since the lines below dereference both optionals.
    ASSERT_EQ(captured.has_value(), GetParam().captured.has_value());
    if (!captured) return;
    EXPECT_EQ(captured->UserPseudoId, GetParam().captured->UserPseudoId);
    EXPECT_EQ(captured->FirstOpenTimestampMillis, GetParam().captured->FirstOpenTimestampMillis);
    EXPECT_EQ(captured->SessionNumber, GetParam().captured->SessionNumber);
    EXPECT_EQ(captured->IsFirstOpenSent, GetParam().captured->IsFirstOpenSent);
}

const std::string kLegacyPseudoId = "tb-00112233-4455-6677-8899-aabbccddeeff";

// The valid timestamp has blanks and a plus sign around it and must still parse. 946684799999 is
// the last millisecond of 1999: too old, so the candidate time is used. 1700086400001 is more than
// a day ahead and becomes now; the install time is passed over there, and used only in the row
// where the sent flag is set. An id with capitals is dropped, but its key still leads to a
// capture. A session number alone does not.
INSTANTIATE_TEST_SUITE_P(
    Preferences, LegacySdkStateTest,
    ::testing::Values(
        LegacyPreferenceCase{"Valid",
                             {{"user_pseudo_id", kLegacyPseudoId},
                              {"first_open_timestamp", " +1600000000000 "},
                              {"session_number", "41"}},
                             1,
                             false,
                             LegacySdkState{kLegacyPseudoId, 1'600'000'000'000, 41, true}},
        LegacyPreferenceCase{
            "TimestampIn1999FallsToTheCandidate",
            {{"first_open_timestamp", "946684799999"}, {"first_open_candidate_open_ts", "1650000000000"}},
            std::nullopt,
            false,
            LegacySdkState{std::nullopt, 1'650'000'000'000, 0, false}},
        LegacyPreferenceCase{
            "TimestampMoreThanADayAheadIsNow",
            {{"first_open_timestamp", "1700086400001"}, {"install_timestamp", "1600000000000"}},
            std::nullopt,
            false,
            LegacySdkState{std::nullopt, kStoreNowMillis, 0, false}},
        LegacyPreferenceCase{"SentFlagTakesTheInstallTime",
                             {{"first_open_timestamp", "soon"}, {"install_timestamp", "1600000000000"}},
                             1,
                             false,
                             LegacySdkState{std::nullopt, 1'600'000'000'000, 0, true}},
        LegacyPreferenceCase{
            "UpperCaseIdIsNotTaken",
            {{"user_pseudo_id", "tb-00112233-4455-6677-8899-AABBCCDDEEFF"}, {"session_number", "0"}},
            std::nullopt,
            false,
            LegacySdkState{std::nullopt, kStoreNowMillis, 0, false}},
        LegacyPreferenceCase{
            "WithAStateFilePresent", {{"user_pseudo_id", kLegacyPseudoId}}, 1, true, std::nullopt},
        LegacyPreferenceCase{
            "NoFirstOpenKey", {{"session_number", "41"}}, std::nullopt, false, std::nullopt}),
    [](const ::testing::TestParamInfo<LegacyPreferenceCase>& row) { return std::string(row.param.name); });

// The captured 41 sessions make this one the 42nd, and id, first-open time and sent flag carry
// over. The generation does not continue from anything: it starts at 1, and the durable one stays
// 0 because the writer was never started.
TEST_F(SdkStateStoreTest, ALegacyStateStartsTheNextSessionWithoutAStateFile) {
    const LegacySdkState legacy{kLegacyPseudoId, 1'600'000'000'000, 41, true};
    std::unique_ptr<SdkStateStore> store =
        std::make_unique<SdkStateStore>(std::make_shared<NoSlotFiles>(), SdkStateStore::DefaultRetryDelays());
    const auto snapshot = store->Initialize(folder_.Path(), kStoreNowMillis, legacy);
    EXPECT_EQ(snapshot->SessionNumber, 42);
    EXPECT_TRUE(snapshot->IsFirstOpenSent);
    EXPECT_EQ(snapshot->UserPseudoId(), kLegacyPseudoId);
    EXPECT_EQ(snapshot->FirstOpenTimestampMillis, 1'600'000'000'000);
    EXPECT_EQ(snapshot->Generation, 1);
    EXPECT_EQ(store->DurableGeneration(), 0);
}

}  // namespace
}  // namespace game

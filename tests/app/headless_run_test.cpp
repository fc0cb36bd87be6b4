/*
 * Runs the job in fresh data folders with fixed seeds and checks what it prints against what it
 * saves. Output is cut into lines by their prefix, such as "run: " or "menu: ", and two jobs with
 * the same arguments on folders with the same history must give equal lines. Several tests chain
 * jobs on one folder, so the order of those calls decides the stage, balances and run count a
 * later job starts from. Two tests skip the job and drive a card popup step by step in the test's
 * own host. The last test groups the output by finished run to check the interstitials and offers
 * that follow each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/headless_run.h"
#include "data/records/player_data_codec.h"
#include "engine/test_host.h"
#include "screens/roguelike/ui_popup_rogue_like_layer_fixture.h"
#include "support/ostiv_job.h"

namespace game::testing {
namespace {

// Bounds a run that never ends; a run ends well before.
constexpr int kFrameLimit = 60 * 60 * 15;

// One finished job, with its output sorted by line prefix. The fields are filled by position in
// Play, so their order matters there.
struct PlayedRun {
    int exitCode = -1;
    std::string runLines;                  // the run's own lines: one per wave started, then the outcome
    std::vector<std::string> unlockLines;  // one per feature milestone reached
    std::string claimLines;                // what the end panel's claim granted, then the menu it left for
    std::string output;
};

// Plays one offline job on the folder and sorts its lines. A line with none of the known prefixes
// is left out of the sorted fields and can be found in output alone, which is why the checks print
// output when they fail.
PlayedRun Play(const std::filesystem::path& dataDir, const std::string& arguments) {
    const JobRun job = RunOstivJob({{"OSTIV_NETWORK", "offline"}}, dataDir.string(), arguments, kFrameLimit);
    PlayedRun played{job.exitCode, "", {}, "", job.output};
    std::istringstream lines(job.output);
    // getline drops the line break. It is put back for the run and claim lines, so a check can
    // search for "\nrun: won" and be sure of a line's start; the unlock lines are kept bare
    // because they are compared one by one.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("run: ", 0) == 0)
            played.runLines += line + "\n";
        else if (line.rfind("progression: ", 0) == 0)
            played.unlockLines.push_back(line);
        else if (line.rfind("claim: ", 0) == 0 || line.rfind("menu: ", 0) == 0)
            played.claimLines += line + "\n";
    return played;
}

// The stage and balances of the save file of a data folder.
struct SavedMenu {
    // The defaults mark a save that could not be decoded: stage 0 and balances of -1. A save that
    // decodes but has no resources gives balances of 0 instead.
    int stage = 0;
    int gold = -1;
    int gems = -1;
    int diamonds = -1;
    int rubies = -1;
    int completedRuns = -1;
};

// Reads the save straight from the folder, so the menu line the job printed can be compared with
// what was really written.
SavedMenu ReadSavedMenu(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "playerData_VQ.dat", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    DecodeResult<PlayerData> decoded =
        DecodePlayerData(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    if (!decoded.Ok() || !decoded.record) {
        // ADD_FAILURE marks the test as failed and lets the function go on. The ASSERT macros
        // return without a value, so they do not compile in a function that returns one.
        ADD_FAILURE() << "the save of " << dataDir << " does not decode";
        return {};
    }
    const auto balance = [&](ResourceTypes type) {
        return decoded.record->GameResources ? decoded.record->GameResources->GetResource(type, 0) : 0;
    };
    // The values are matched to SavedMenu by position. The balances are all int there, so swapping
    // two of them would compile and show up as a wrong balance.
    return {decoded.record->LevelDisplay,    balance(ResourceTypes::Gold), balance(ResourceTypes::Gem),
            balance(ResourceTypes::Diamond), balance(ResourceTypes::Ruby), decoded.record->CompletedRunCount};
}

TEST(HeadlessRunTest, TheFirstRunIsWonAndStageTenLostTheSameWayOnEveryFolder) {
    engine::TestHost test;  // only for its temporary folder
    const std::filesystem::path first = test.dataFolder() / "first";
    const std::filesystem::path second = test.dataFolder() / "second";

    const PlayedRun firstRun = Play(first, "--seed 7");
    ASSERT_EQ(firstRun.exitCode, 0) << firstRun.output;
    // Checks that the wave line is the second of the run lines: the place where it is first found
    // must be one past the first line break. When the text is missing, find gives npos, which
    // cannot equal that place, so the check fails.
    EXPECT_EQ(firstRun.runLines.find("run: stage 1 wave 1 started\n"), firstRun.runLines.find('\n') + 1)
        << firstRun.output;
    EXPECT_NE(firstRun.runLines.find("\nrun: won stage 1, "), std::string::npos) << firstRun.output;
    // Another empty folder with the same seed. Equal lines show that the outcome depends on
    // neither the folder's path nor the time of the run.
    const PlayedRun secondRun = Play(second, "--seed 7");
    EXPECT_EQ(secondRun.runLines, firstRun.runLines);
    EXPECT_EQ(secondRun.claimLines, firstRun.claimLines);
    // The won stage is claimed with "continue", and the menu shows what the save holds.
    ASSERT_EQ(firstRun.claimLines.rfind("claim: gold +0, gems +", 0), 0u)
        << "the won stage's gold goes into gems: " << firstRun.output;
    // The save has to be read here, before the stage 10 jobs below run on the same folder and
    // change it.
    const SavedMenu saved = ReadSavedMenu(first);
    EXPECT_NE(firstRun.claimLines.find(
                  fmt::format("\nmenu: stage 2, gold {}, gems {}, diamonds {}, rubies {}, runs 1\n",
                              saved.gold, saved.gems, saved.diamonds, saved.rubies)),
              std::string::npos)
        << firstRun.claimLines;
    // Winning stage 1 moves the player on to stage 2.
    EXPECT_EQ(saved.stage, 2);
    EXPECT_EQ(secondRun.unlockLines, firstRun.unlockLines);
    // The first stage unlocks its features in kill order.
    ASSERT_FALSE(firstRun.unlockLines.empty()) << firstRun.output;
    int lastKills = 0;
    for (const std::string& line : firstRun.unlockLines) {
        int kills = -1;
        // %*s reads one word without counting it, so sscanf returns 1 when the kill number was
        // read. From "progression: 1 unlocked at 30 kills" it takes 30.
        ASSERT_EQ(std::sscanf(line.c_str(), "progression: %*s unlocked at %d kills", &kills), 1) << line;
        // Equal numbers pass, since two features may unlock at the same kill.
        EXPECT_GE(kills, lastKills) << line;
        lastKills = kills;
    }

    // Stage 10 is played on the folder that already holds the first run's unlocks, so none of the
    // lines from that run may come again.
    const PlayedRun stageTen = Play(first, "--seed 7 --stage 10");
    ASSERT_EQ(stageTen.exitCode, 0) << stageTen.output;
    EXPECT_EQ(stageTen.runLines.find("run: stage 10 wave 1 started\n"), stageTen.runLines.find('\n') + 1)
        << stageTen.output;
    EXPECT_NE(stageTen.runLines.find("\nrun: lost stage 10, "), std::string::npos) << stageTen.output;
    for (const std::string& line : firstRun.unlockLines)
        EXPECT_EQ(std::find(stageTen.unlockLines.begin(), stageTen.unlockLines.end(), line),
                  stageTen.unlockLines.end())
            << "unlocked again: " << line;
    // The second folder has the same history so far, one run on seed 7, so it must give the same
    // lines. The next check repeats the stage on the first folder, which by then has one more lost
    // run behind it.
    EXPECT_EQ(Play(second, "--seed 7 --stage 10").runLines, stageTen.runLines);
    EXPECT_EQ(Play(first, "--seed 7 --stage 10").runLines, stageTen.runLines) << "a second time";
}

// The job's lines of the loop, the runs, the cards, the claims and the menus, in order.
std::vector<std::string> LoopLines(const std::string& output) {
    // The prefixes exclude one another, so a line is added at most once and the order of the
    // output is kept.
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        for (const char* kind : {"loop: ", "run: ", "card: ", "claim: ", "menu: "})
            if (line.rfind(kind, 0) == 0) lines.push_back(line);
    return lines;
}

// Where a line starting with that text stands among the lines from `from` on; lines.size() when none does.
size_t FindLine(const std::vector<std::string>& lines, const std::string& start, size_t from) {
    // The search includes the line at `from`. Starting at lines.size() is allowed and finds
    // nothing.
    for (size_t at = from; at < lines.size(); ++at)
        if (lines[at].rfind(start, 0) == 0) return at;
    return lines.size();
}

TEST(HeadlessRunTest, TwoRunsTheBotPlaysFromTheMenuAreToldStepByStepAndSaveWhatTheLastMenuTells) {
    engine::TestHost test;
    const std::filesystem::path played = test.dataFolder() / "played";
    const std::filesystem::path copy = test.dataFolder() / "copy";
    // This run by hand counts as the first of the three completed runs expected at the end.
    ASSERT_EQ(Play(played, "--seed 7").exitCode, 0) << "the new player's first run";
    // The copy is made before the loop is played, so the second job at the end of the test starts
    // from exactly the state the first one had.
    std::filesystem::copy(played, copy, std::filesystem::copy_options::recursive);

    const PlayedRun loop = Play(played, "--autoplay --seed 7 --runs 2");
    ASSERT_EQ(loop.exitCode, 0) << loop.output;
    const std::vector<std::string> lines = LoopLines(loop.output);
    // The position is carried over from step to step and from run to run, so the steps must come
    // in this order. A step begins its search at the line found for the one before; that line has
    // another prefix, so it cannot be taken twice.
    size_t at = 0;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(fmt::format("run {}", run + 1));
        for (const char* step : {"loop: frame ", "run: stage ", "card: level ", "claim: ", "menu: "}) {
            at = FindLine(lines, step, at);
            // The check is fatal, because a missing step leaves `at` at the end and the steps
            // after it would fail too.
            ASSERT_LT(at, lines.size()) << step << " missing:\n" << loop.output;
        }
    }
    for (const char* step : {" menu shown", " run started", " cards shown", " end panel ready", " claimed"}) {
        const auto told = std::count_if(lines.begin(), lines.end(), [step](const std::string& line) {
            return line.rfind("loop: frame ", 0) == 0 && line.ends_with(step);
        });
        // One for each of the two runs; a phase told twice in a run would give more.
        EXPECT_EQ(told, 2) << step << ":\n" << loop.output;
    }
    // The bot claims each run once, plainly.
    const auto claims = std::count_if(lines.begin(), lines.end(),
                                      [](const std::string& line) { return line.rfind("claim: ", 0) == 0; });
    EXPECT_EQ(claims, 2) << loop.output;
    EXPECT_EQ(loop.output.find("(doubled)"), std::string::npos) << loop.output;
    // Searching backwards finds the last menu line, the one that must match the save the job left
    // behind.
    const auto lastMenu = std::find_if(lines.rbegin(), lines.rend(),
                                       [](const std::string& line) { return line.rfind("menu: ", 0) == 0; });
    ASSERT_NE(lastMenu, lines.rend());
    const SavedMenu saved = ReadSavedMenu(played);
    // Three runs: the one before the loop and the loop's two.
    EXPECT_EQ(*lastMenu, fmt::format("menu: stage {}, gold {}, gems {}, diamonds {}, rubies {}, runs 3",
                                     saved.stage, saved.gold, saved.gems, saved.diamonds, saved.rubies));
    EXPECT_EQ(saved.completedRuns, 3);
    // The job leaves the bot's switch off: the folder's next start plays by hand.
    std::ifstream prefs(played / "prefs" / "prefs.json");
    // With exceptions turned off, broken or empty text gives a discarded value. That is not an
    // object, so the next check reports it and the parser does not throw.
    const nlohmann::json stored = nlohmann::json::parse(prefs, nullptr, false);
    ASSERT_TRUE(stored.is_object() && stored.contains("ints")) << "the preferences are written";
    // The fallback of -1 keeps a missing key apart from a stored 0, so the switch must really have
    // been written as off.
    EXPECT_EQ(stored["ints"].value("AutoPlay_Enabled", -1), 0);

    // The lines include frame numbers, so equality means the copy went through the same steps on
    // the same frames.
    EXPECT_EQ(LoopLines(Play(copy, "--autoplay --seed 7 --runs 2").output), lines) << "the same on a copy";
}

// The lines of the run and of its skills (cast or discharged by basic attacks), in order.
std::string RunAndSkillLines(const std::string& output) {
    // Skill lines are cut to begin at the skill's text, so whatever the log puts before it takes
    // no part in comparing two jobs. Run lines are kept whole and must begin with their prefix.
    std::string lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        size_t skill = line.find("skill triggered: ");
        // The discharge text is looked for when the line tells no triggered skill, so one line
        // gives at most one skill entry.
        if (skill == std::string::npos) skill = line.find("static field discharged");
        if (line.rfind("run: ", 0) == 0) lines += line + "\n";
        if (skill != std::string::npos) lines += line.substr(skill) + "\n";
    }
    return lines;
}

TEST(HeadlessRunTest, TheSamuraiWithHisSkillsStrikesWithEngetsuTheSameWayOnEveryFolder) {
    engine::TestHost test;
    const std::string arguments = "--seed 7 --stage 2 --hero 1 --skills --log-level debug";
    const PlayedRun first = Play(test.dataFolder() / "first", arguments);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string lines = RunAndSkillLines(first.output);
    EXPECT_NE(lines.find("skill triggered: Engetsu t="), std::string::npos) << first.output;
    EXPECT_NE(lines.find("run: stage 2 wave 1 started"), std::string::npos) << first.output;
    // The second folder is as new as the first, so with the same arguments both the skills and
    // their order among the waves must repeat.
    EXPECT_EQ(RunAndSkillLines(Play(test.dataFolder() / "second", arguments).output), lines);
}

TEST(HeadlessRunTest, EachHeroCastsHisSkillsTheSameWayOnEveryFolder) {
    // One job to play: the hero, the stage, and the skills that must show at least once in its
    // output.
    struct Case {
        int hero;
        int stage;
        std::vector<std::string> skills;
    };
    // The thunder hero's passive shows as its discharges.
    const std::vector<Case> cases = {{3, 5, {"RicochetArrow", "Volley", "PiercingFocus"}},
                                     {1, 5, {"Issen", "Mushin"}},
                                     {7, 5, {"WindCyclone", "WindCollapse", "HuntingTornado"}},
                                     {5, 5, {"BulletSpin", "BulletRain"}},
                                     {6, 5, {"QiBlast", "QiTrap", "ProtectiveQi"}},
                                     {4, 5, {"FrostComet", "FrozenField", "MagicShield"}},
                                     {9, 10, {"ExplosiveTagKunai", "ShadowDance", "ShadowCloneJutsu"}},
                                     {8, 10, {"ThundersWrath", "ThunderJudgment"}},
                                     {8, 5, {"static field discharged"}}};
    engine::TestHost test;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hero) + " on stage " + std::to_string(c.stage));
        const std::string arguments = "--seed 7 --stage " + std::to_string(c.stage) + " --hero " +
                                      std::to_string(c.hero) + " --skills --log-level debug";
        // The stage is part of the name because hero 8 is played on two stages. His folders are
        // "8-10a" and "8-5a", so each case starts from a new player; the ending b is for the
        // repeat.
        const std::string folder = std::to_string(c.hero) + "-" + std::to_string(c.stage);
        const PlayedRun first = Play(test.dataFolder() / (folder + "a"), arguments);
        ASSERT_EQ(first.exitCode, 0) << first.output;
        const std::string lines = RunAndSkillLines(first.output);
        for (const std::string& skill : c.skills) {
            // An entry with a space in it is searched for as it stands. A single word is built
            // into the trigger line, so "Volley" becomes "skill triggered: Volley t="; the " t="
            // closes the name, so a longer name that begins the same does not match.
            const std::string line =
                skill.find(' ') != std::string::npos ? skill : "skill triggered: " + skill + " t=";
            EXPECT_NE(lines.find(line), std::string::npos) << first.output;
        }
        EXPECT_EQ(RunAndSkillLines(Play(test.dataFolder() / (folder + "b"), arguments).output), lines);
    }
}

TEST(HeadlessRunTest, AnUnknownHeroIsRefusedBeforeTheStart) {
    engine::TestHost test;
    const PlayedRun played = Play(test.dataFolder() / "hero", "--hero 99");
    // Exit code 2 stands for arguments the job refuses, as in the stage test below, while a job
    // played to its end gives 0.
    EXPECT_EQ(played.exitCode, 2) << played.output;
    EXPECT_NE(played.output.find("--hero 99: no such hero"), std::string::npos) << played.output;
}

TEST(HeadlessRunTest, AStageTheContentLacksIsRefusedBeforeTheStart) {
    engine::TestHost test;
    // One number above the stages there are and one below the first.
    for (const char* stage : {"99", "0"}) {
        const PlayedRun played = Play(test.dataFolder() / stage, std::string("--stage ") + stage);
        EXPECT_EQ(played.exitCode, 2) << played.output;
        EXPECT_NE(played.output.find(std::string("--stage ") + stage + ": no such stage"), std::string::npos);
        // The missing save shows that the refusal came before the job wrote a new player.
        EXPECT_FALSE(std::filesystem::exists(test.dataFolder() / stage / "playerData_VQ.dat"))
            << "nothing is saved";
    }
}

// The job's card step against a popup set up here: it waits for the cards, picks card 0 and tells it.
class HeadlessCardPickTest : public UIPopupRogueLikeLayerFixture {};

TEST_F(HeadlessCardPickTest, AReadyOfferHasItsFirstCardPickedAndTold) {
    std::ostringstream out;
    EXPECT_FALSE(app::PickFirstOfferedCard(out)) << "no offer";
    host.Step(5);
    ShowOffer();
    const int64_t shownAt = popup->OfferSetupFrame();
    EXPECT_GT(shownAt, 0);
    // get_if gives null when the first card is of another kind, so the test stops here and does
    // not read a wrong card.
    const auto* card = std::get_if<HeroStatCardData>(&popup->CurrentOfferCards()[0]);
    ASSERT_NE(card, nullptr);
    // Worked out before the pick, because afterwards the stats already contain the upgrade and the
    // same call would start from the raised value.
    const float expected = Stats().ComputeNewValue(card->UpgradeInfo());
    EXPECT_FALSE(app::PickFirstOfferedCard(out)) << "the cards are still flying in";

    // The pick itself is the condition: it is tried again while the cards fly in, and the waiting
    // ends on the try that returns true.
    ASSERT_TRUE(host.StepUntil([&] { return app::PickFirstOfferedCard(out); }, 120));
    // The whole text is one line, so the tries that returned false wrote nothing.
    EXPECT_EQ(out.str(), fmt::format("card: level {} shown at frame {}, picked stat_DamagePunch\n",
                                     Stats().Level(), shownAt));
    // The stat and the state are checked once the offer has closed, not on the frame of the pick.
    ASSERT_TRUE(host.StepUntil([&] { return !popup->HasActiveOffer(); }, 60));
    EXPECT_FLOAT_EQ(Stats().DamagePunch(), expected);
    EXPECT_EQ(UpgradedItems(), (std::vector<std::string>{"DamagePunch"}));
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    EXPECT_FALSE(app::PickFirstOfferedCard(out));
}

// In the menu loop the bot picks: the report tells the first ready offer and each card picked, once, and
// picks none itself.
TEST_F(HeadlessCardPickTest, InTheMenuLoopEachCardTheBotPicksIsToldOnce) {
    std::ostringstream out;
    app::RunReport report(out, 1, true);
    // The report is given the test's own frame count, so its first line says frame 1. The frame in
    // the card lines comes from the popup, which counts the host's frames.
    int64_t frame = 0;
    ShowReadyOffer(2);
    const int64_t shownAt = popup->OfferSetupFrame();
    // Thirty updates over the same ready offer give a single line, so the report remembers that it
    // has told it.
    for (int step = 0; step < 30; ++step) {
        host.Step();
        report.Update(++frame, true);
    }
    EXPECT_EQ(out.str(), "loop: frame 1 cards shown\n") << "nothing picked by the report";
    EXPECT_TRUE(popup->GetPickedIndicesSet().empty());

    const std::string level = std::to_string(Stats().Level());
    for (const auto& [index, key] : {std::pair{1, "stat_RangePunch"}, std::pair{2, "stat_CriticalChange"}}) {
        SCOPED_TRACE(key);
        // The popup has to be ready again after the first pick before it is asked for the second.
        ASSERT_TRUE(host.StepUntil([&] { return popup->IsReadyForSelection(); }, 120));
        // Emptied so that the comparison below sees this card's line and not the one before.
        out.str("");
        popup->RequestCardSelection(index);
        // The updates run without stepping the host, so the report sees one pick three times over
        // and must still tell it once.
        for (int step = 0; step < 3; ++step) report.Update(++frame, true);
        EXPECT_EQ(out.str(),
                  fmt::format("card: level {} shown at frame {}, picked {}\n", level, shownAt, key));
    }
    EXPECT_EQ(popup->GetPickedIndicesSet(), (std::set<int>{1, 2}));
}

// The bot's --runs job over the ends of runs: the interstitial after the run that opens the shop, then the
// post-run offers, each told and closed by the bot; with --no-ads no interstitial.
// Bounds a job that never ends; six runs end well before.
constexpr int kSixRunsFrameLimit = 60 * 60 * 15;

// What the job told after each run's menu line, until the menu was told shown again.
struct RunEnd {
    int run = 0;
    bool shopOpened = false;
    std::vector<std::string> interstitials;
    std::vector<std::string> offers;
};

// Cuts the output into run ends, each begun by a menu line. The unlock that opens the shop is
// printed before its run's menu line, so it is held in a flag and handed to the next one: an
// unlock between the first and second menu lines marks run 2. Ads and offers belong to the latest
// menu line.
std::vector<RunEnd> RunEnds(const std::string& output) {
    std::vector<RunEnd> ends;
    bool shopOpened = false;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("progression: 1 unlocked", 0) == 0) shopOpened = true;
        if (line.rfind("menu: ", 0) == 0) {
            // The number is taken from the size before the push, so the runs count from 1. The
            // flag is cleared afterwards, so one unlock marks one run.
            ends.push_back({static_cast<int>(ends.size()) + 1, shopOpened, {}, {}});
            shopOpened = false;
        } else if (ends.empty()) {
            // An ad or offer before the first menu line belongs to no run, and ends.back() must
            // not be called on an empty list.
            continue;
        } else if (line.rfind("ads: interstitial ", 0) == 0) {
            ends.back().interstitials.push_back(line);
        } else if (line.rfind("offers: ", 0) == 0) {
            ends.back().offers.push_back(line);
        }
    }
    return ends;
}

// The post-run offers come in the chain's order, each at most once.
void ExpectChainOrder(const RunEnd& end) {
    const std::vector<std::string> chain = {
        "offers: PopupRemoveAdsMainmenu shown", "offers: PopupStarterPackMainMenu shown",
        "offers: PopupStageOfferMainMenu shown", "offers: PopupPiggyBankEnergy shown",
        "offers: PopupGrowthFundStage shown"};
    // The chain index from which the next offer may be found. After the starter pack at index 1 it
    // is 2, so a second starter pack, or the remove-ads popup at index 0, is no longer found and
    // fails. Offers may be skipped, and a text the chain does not have fails as well.
    size_t last = 0;
    for (const std::string& offer : end.offers) {
        const auto at = std::find(chain.begin() + static_cast<std::ptrdiff_t>(last), chain.end(), offer);
        ASSERT_NE(at, chain.end()) << "run " << end.run << ": " << offer << " out of the chain's order";
        last = static_cast<size_t>(at - chain.begin()) + 1;
    }
}

// The piggy bank's points as the job tells them, in order ("piggy: 2/300 tier 1" gives 2).
std::vector<int> PiggyPoints(const std::string& output) {
    std::vector<int> points;
    // The search goes on one character past the last match, so each mention is looked at once. One
    // with no number after it adds nothing.
    for (size_t at = output.find("piggy: "); at != std::string::npos; at = output.find("piggy: ", at + 1)) {
        int told = 0;
        if (std::sscanf(output.c_str() + at, "piggy: %d/300 tier 1", &told) == 1) points.push_back(told);
    }
    return points;
}

// Looks at the runs together, since the starter pack may come after any of them.
bool StarterPackToldAfterARun(const std::vector<RunEnd>& ends) {
    return std::any_of(ends.begin(), ends.end(), [](const RunEnd& end) {
        return std::count(end.offers.begin(), end.offers.end(), "offers: PopupStarterPackMainMenu shown") > 0;
    });
}

// Whatever the bot's passes do on the menu in between (a pass may open another screen before the chain
// shows), the chain's order holds and the daily remove-ads popup follows an interstitial only.
TEST(EndOfRunOffersOptionTest, TheRunThatOpensTheShopShowsTheInterstitialThenTheOffersInTheChainsOrder) {
    engine::TestHost test;  // only for its temporary folder
    const JobRun withAds = RunOstivJob({{"OSTIV_NETWORK", "offline"}}, (test.dataFolder() / "ads").string(),
                                       "--autoplay --seed 7 --runs 6 --log-level debug", kSixRunsFrameLimit);
    ASSERT_EQ(withAds.exitCode, 0) << withAds.output;
    const std::vector<RunEnd> ends = RunEnds(withAds.output);
    // One menu line for each of the six runs, so the run numbers below match the order in which
    // the runs were played.
    ASSERT_EQ(ends.size(), 6u) << withAds.output;
    const auto opening =
        std::find_if(ends.begin(), ends.end(), [](const RunEnd& end) { return end.shopOpened; });
    // Fatal, because `opening` is read in the loop and after it.
    ASSERT_NE(opening, ends.end()) << "the shop opens within six runs:\n" << withAds.output;
    for (const RunEnd& end : ends) {
        SCOPED_TRACE("run " + std::to_string(end.run));
        // No interstitial may come before the run that opens the shop. That run and the later ones
        // may have one.
        if (end.run < opening->run) {
            EXPECT_TRUE(end.interstitials.empty());
        }
        for (const std::string& told : end.interstitials)
            EXPECT_EQ(told, "ads: interstitial ad_inter closed (shown)");
        ExpectChainOrder(end);
        const bool removeAdsOffered =
            std::count(end.offers.begin(), end.offers.end(), "offers: PopupRemoveAdsMainmenu shown") > 0;
        if (removeAdsOffered) {
            EXPECT_EQ(end.interstitials.size(), 1u) << "only after an interstitial";
        }
    }
    EXPECT_TRUE(StarterPackToldAfterARun(ends)) << withAds.output;
    EXPECT_EQ(opening->interstitials, std::vector<std::string>{"ads: interstitial ad_inter closed (shown)"});
    // Gives the first place of the text in the output, so the check below compares the first
    // interstitial with the first offer of the whole job. A missing interstitial gives npos, which
    // is less than nothing, so the check fails.
    const auto told = [&](const std::string& line) { return withAds.output.find(line); };
    EXPECT_LT(told("ads: interstitial ad_inter closed (shown)"), told("offers: ")) << withAds.output;
    const auto repeats =
        std::count_if(ends.begin(), ends.end(), [](const RunEnd& end) { return !end.interstitials.empty(); });
    EXPECT_GE(repeats, 2) << "a repeat within six runs (content: every 2 runs)";
    // Two points an energy on the first tier (content), counted from the shop's opening on; a run the bot
    // plays in a challenge costs none.
    const std::vector<int> piggy = PiggyPoints(withAds.output);
    ASSERT_GE(piggy.size(), 2u) << withAds.output;
    // The first points told must be 2, the second 4, the third 6. A skipped or doubled step breaks
    // the row from there on.
    for (size_t i = 0; i < piggy.size(); ++i)
        EXPECT_EQ(piggy[i], 2 * static_cast<int>(i + 1)) << withAds.output;

    // A folder of its own, so this job also starts from a new player and goes through the shop's
    // opening itself.
    const JobRun noAds =
        RunOstivJob({{"OSTIV_NETWORK", "offline"}}, (test.dataFolder() / "no-ads").string(),
                    "--autoplay --seed 7 --runs 6 --no-ads --log-level debug", kSixRunsFrameLimit);
    ASSERT_EQ(noAds.exitCode, 0) << noAds.output;
    EXPECT_EQ(noAds.output.find("ads: interstitial"), std::string::npos) << noAds.output;
    const std::vector<RunEnd> noAdsEnds = RunEnds(noAds.output);
    ASSERT_EQ(noAdsEnds.size(), 6u) << noAds.output;
    for (const RunEnd& end : noAdsEnds) {
        SCOPED_TRACE("run " + std::to_string(end.run) + " without ads");
        ExpectChainOrder(end);
        // The remove-ads popup follows an interstitial, so without ads it must not come at all,
        // while the starter pack still does.
        EXPECT_EQ(std::count(end.offers.begin(), end.offers.end(), "offers: PopupRemoveAdsMainmenu shown"),
                  0);
    }
    EXPECT_TRUE(StarterPackToldAfterARun(noAdsEnds)) << noAds.output;
}

}  // namespace
}  // namespace game::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// One run's data files: read before the windows, written after them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "files/SaveLock.h"
#include "records/RecordsFile.h"
#include "records/Session.h"
#include "tests/files/TempDir.h"
#include "tests/records/Wins.h"

namespace zt::records {
namespace {

using zt::testing::Play;
using zt::testing::TempDir;
using zt::testing::WriteFile;

constexpr std::chrono::milliseconds kShortWait{50};

TEST(Session, LoadsBothFilesAndSavesWhatChanged) {
    TempDir dir;
    WriteFile(dir.File("Quorvel.ini"), "[Main]\nLibName=tiles.dxg\nWidth=6\nHeight=8\n");
    {
        Session seed(dir.File("unused.ini"), dir.File("Quorvel.cnf"));
        Play(seed.BestTables(), {{1, 40, "Ольга"}});
        ASSERT_TRUE(seed.Save().empty());
    }

    Session session(dir.File("Quorvel.ini"), dir.File("Quorvel.cnf"));
    EXPECT_TRUE(session.Load().empty());
    EXPECT_EQ(session.CurrentSettings().LibName, "tiles.dxg");
    EXPECT_EQ(session.CurrentSettings().Width, 6);
    EXPECT_EQ(session.CurrentSettings().Height, 8);
    ASSERT_EQ(session.BestTables()[1].size(), 1u);
    EXPECT_EQ(session.BestTables()[1][0].Name, "Ольга");

    session.CurrentSettings().Width = 2;
    Play(session.BestTables(), {{0, 16, "Аноним"}});
    EXPECT_TRUE(session.Save().empty());
    EXPECT_EQ(LoadSettings(dir.File("Quorvel.ini")).Width, 2);
    EXPECT_EQ(LoadBestTables(dir.File("Quorvel.cnf"))[0].size(), 1u);
}

TEST(Session, MissingFilesGiveDefaultsSilently) {
    TempDir dir;
    Session session(dir.File("Quorvel.ini"), dir.File("Quorvel.cnf"));
    EXPECT_TRUE(session.Load().empty());
    EXPECT_EQ(session.CurrentSettings().LibName, "");
    EXPECT_EQ(session.CurrentSettings().Width, 4);
    for (const BestTable& table : session.BestTables()) EXPECT_TRUE(table.empty());
    EXPECT_TRUE(dir.Entries().empty()) << "loading writes nothing";
}

// A settings file that is there but cannot be read is named at start, and the
// session goes on with the defaults; the records are still read.
TEST(Session, UnreadableSettingsAreReportedAtLoad) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("Quorvel.ini"));
    {
        Session seed(dir.File("unused.ini"), dir.File("Quorvel.cnf"));
        Play(seed.BestTables(), {{0, 20, "Ольга"}});
        ASSERT_TRUE(seed.Save().empty());
    }
    Session session(dir.File("Quorvel.ini"), dir.File("Quorvel.cnf"));
    const std::vector<LoadProblem> problems = session.Load();
    EXPECT_EQ(problems, (std::vector<LoadProblem>{{SettingsProblem::Unreadable, dir.File("Quorvel.ini")}}));
    EXPECT_EQ(session.CurrentSettings().LibName, "");
    EXPECT_EQ(session.BestTables()[0].size(), 1u);
}

// A settings file that cannot be written must not cost the player a record.
TEST(Session, SaveWritesTheRecordsWhenTheSettingsFail) {
    const struct {
        bool settingsFolder, recordsFolder;
        std::vector<std::string> messageStarts;
    } cases[] = {
        {true, true, {}},
        {false, true, {"Unable to write to "}},
        {true, false, {"Cannot create file "}},
        {false, false, {"Unable to write to ", "Cannot create file "}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string ini = dir.File(c.settingsFolder ? "Quorvel.ini" : "gone/Quorvel.ini");
        const std::string cnf = dir.File(c.recordsFolder ? "Quorvel.cnf" : "gone/Quorvel.cnf");
        Session session(ini, cnf);
        session.Load();
        Play(session.BestTables(), {{2, 70, "Тестер"}});
        const std::vector<std::string> failures = session.Save();
        ASSERT_EQ(failures.size(), c.messageStarts.size()) << c.settingsFolder << c.recordsFolder;
        for (std::size_t i = 0; i < failures.size(); ++i) {
            EXPECT_EQ(failures[i].rfind(c.messageStarts[i], 0), 0u) << failures[i];
            EXPECT_NE(failures[i].find("gone/Quorvel."), std::string::npos) << failures[i];
        }
        if (c.recordsFolder) {
            EXPECT_EQ(LoadBestTables(cnf)[2].size(), 1u) << c.settingsFolder;
        }
        if (c.settingsFolder) {
            EXPECT_TRUE(std::filesystem::exists(ini));
        }
    }
}

// Only the folders the game chose for an installed copy are made by a save;
// a missing folder anywhere else is a failure to report. The choice comes
// with the session, not from the running program's own folders.
TEST(Session, MakesOnlyTheFoldersOfAnInstalledGame) {
    for (const bool portable : {false, true}) {
        SCOPED_TRACE(portable ? "portable" : "installed");
        TempDir dir;
        DataLocations where;
        where.Portable = portable;
        where.SettingsPath = dir.File("config/zantrope/Quorvel.ini");
        where.RecordsPath = dir.File("data/zantrope/Quorvel.cnf");
        Session session(where);
        EXPECT_EQ(session.SettingsPath(), where.SettingsPath);
        EXPECT_EQ(session.RecordsPath(), where.RecordsPath);
        session.Load();
        Play(session.BestTables(), {{0, 30, "Ольга"}});
        const std::vector<std::string> failures = session.Save();
        EXPECT_EQ(failures.size(), portable ? 2u : 0u);
        EXPECT_EQ(std::filesystem::exists(where.SettingsPath), !portable);
        EXPECT_EQ(LoadBestTables(where.RecordsPath)[0].size(), portable ? 0u : 1u);
    }
    TempDir dir;
    Session given(dir.File("elsewhere/Quorvel.ini"), dir.File("elsewhere/Quorvel.cnf"));
    EXPECT_EQ(given.Save().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(dir.File("elsewhere")));
}

// Each win saved at once, then the close's save: the file ends byte for byte
// as the close's save alone writes it, each result once, also over a file
// longer than ours and when the save at the win failed.
TEST(Session, ResultsSavedAtTheWinAreNotAddedAgain) {
    const std::vector<zt::testing::Win> wins = {{0, 30, "Ольга"}, {0, 30, "Пётр"},  {1, 50, "Аноним"},
                                                {0, 99, "Иван"},  {2, 70, "Ольга"}, {0, 12, "Вера"}};
    BestTableSet crowded;  // eleven rows: every result trims one row
    for (int i = 0; i < 11; ++i) crowded[0].push_back({"Старый " + std::to_string(i), 20 + i});
    struct Case {
        const char* what;
        const BestTableSet* before;
        bool folderAtWin;  // false: the save at the win fails
    };
    const BestTableSet none;
    for (const Case& c : {Case{"no file", nullptr, true}, Case{"a longer file", &crowded, true},
                          Case{"saves at the win failed", &none, false}}) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::filesystem::create_directory(dir.File("alone"));
        if (c.before) {
            WriteFile(dir.File("alone/Quorvel.cnf"), BestTablesBytes(*c.before));
            if (c.folderAtWin) {
                std::filesystem::create_directory(dir.File("won"));
                WriteFile(dir.File("won/Quorvel.cnf"), BestTablesBytes(*c.before));
            }
        }
        Session alone(dir.File("alone/Quorvel.ini"), dir.File("alone/Quorvel.cnf"));
        alone.Load();
        Play(alone.BestTables(), wins);
        ASSERT_TRUE(alone.Save().empty());

        if (!c.before) std::filesystem::create_directory(dir.File("won"));
        Session won(dir.File("won/Quorvel.ini"), dir.File("won/Quorvel.cnf"));
        won.Load();
        zt::testing::NamingDialogs dialogs;
        for (const zt::testing::Win& w : wins) {
            dialogs.name = w.name;
            AddBestResult(won.BestTables(), static_cast<BoardSize>(w.sizeMode), w.moves, dialogs,
                          [&] { EXPECT_EQ(won.SaveWonResults(), c.folderAtWin); });
            if (c.folderAtWin) {
                EXPECT_TRUE(won.BestTables().Won.empty());
                EXPECT_EQ(zt::testing::ReadFile(won.RecordsPath()), BestTablesBytes(won.BestTables()));
            }
        }
        if (!c.folderAtWin) {
            EXPECT_EQ(won.BestTables().Won.size(), wins.size());
            std::filesystem::create_directory(dir.File("won"));
            if (c.before) WriteFile(dir.File("won/Quorvel.cnf"), BestTablesBytes(*c.before));
        }
        ASSERT_TRUE(won.Save().empty());
        EXPECT_EQ(zt::testing::ReadFile(won.RecordsPath()), zt::testing::ReadFile(alone.RecordsPath()));
    }
}

// Another copy of the player's holds the records' lock and never lets go.
// A win is saved at once where it can be; where it cannot, the result is
// kept beside the file, so that however the run ends (the close's save
// failing on the lock, a kill while it waits) the next run shows it and
// saves it.
TEST(Session, AResultIsKeptHoweverTheLockEnds) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed while the close's save waits" : "the close's save fails");
        TempDir dir;
        const std::string ini = dir.File("Quorvel.ini");
        const std::string cnf = dir.File("Quorvel.cnf");
        WriteFile(cnf, std::string(12, '\0'));
        std::optional<files::SaveLock> otherCopy(std::in_place, cnf);
        const pid_t run = ::fork();
        if (run == 0) {
            Session session(ini, cnf);
            session.Load();
            Play(session.BestTables(), {{0, 20, "Ольга"}});
            if (session.SaveWonResults()) ::_exit(1);
            if (session.BestTables().Won.size() != 1) ::_exit(2);
            const std::vector<std::string> failures = session.Save(killed ? std::chrono::minutes(1) : kShortWait);
            ::_exit(failures == std::vector<std::string>{"Cannot create file " + cnf + ": the lock " + cnf +
                                                         ".lock has been held by another program for 50 ms; the "
                                                         "results won are kept for the next start"}
                        ? 0
                        : 3);
        }
        ASSERT_GT(run, 0);
        const std::string kept = cnf + ".won." + std::to_string(run);
        if (killed) {
            while (!std::filesystem::exists(kept)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ::kill(run, SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(run, &status, 0), run);
        if (!killed) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
        EXPECT_TRUE(std::filesystem::exists(kept));
        EXPECT_EQ(TableOf(LoadBestTables(cnf), BoardSize::Small).size(), 0u);
        otherCopy.reset();

        Session next(ini, cnf);
        next.Load();
        ASSERT_EQ(TableOf(next.BestTables(), BoardSize::Small).size(), 1u);
        EXPECT_EQ(TableOf(next.BestTables(), BoardSize::Small)[0].Name, "Ольга");
        EXPECT_TRUE(next.Save().empty());
        ASSERT_EQ(TableOf(LoadBestTables(cnf), BoardSize::Small).size(), 1u);
        EXPECT_EQ(TableOf(LoadBestTables(cnf), BoardSize::Small)[0].Moves, 20);
        EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"Quorvel.cnf", "Quorvel.ini"}));
    }
}

// Only the results of runs that are gone are taken over, and only the
// player's own: another user's file would put their names in our tables.
TEST(Session, TakesOverOnlyThePlayersResultsOfRunsThatAreGone) {
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const struct {
        const char* what;
        pid_t pid;
        uid_t owner;
        bool taken;
    } cases[] = {
        {"a run that is gone", gone, ::geteuid(), true},
        {"a run still going", ::getppid(), ::geteuid(), false},
        {"another user's", gone, 4321, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.owner != ::geteuid() && ::geteuid() != 0) continue;  // chown needs root
        TempDir dir;
        const std::string cnf = dir.File("Quorvel.cnf");
        const std::string kept = cnf + ".won." + std::to_string(c.pid);
        WriteFile(kept, WonResultsBytes({{BoardSize::Medium, "Пётр", 33, true}}));
        ASSERT_EQ(::chown(kept.c_str(), c.owner, c.owner), 0);
        Session session(dir.File("Quorvel.ini"), cnf);
        session.Load();
        EXPECT_EQ(TableOf(session.BestTables(), BoardSize::Medium).size(), c.taken ? 1u : 0u);
        EXPECT_TRUE(session.Save().empty());
        EXPECT_EQ(TableOf(LoadBestTables(cnf), BoardSize::Medium).size(), c.taken ? 1u : 0u);
        EXPECT_EQ(std::filesystem::exists(kept), !c.taken);
    }
}

// The kept results read back as written; a row cut short, or of no preset
// size, is dropped.
TEST(Session, KeptResultsReadBackAsWritten) {
    const std::vector<BestResult> won = {
        {BoardSize::Small, "Ольга", 20, true}, {BoardSize::Large, "", 99, false}, {BoardSize::Medium, "x", -5, true}};
    std::string bytes = WonResultsBytes(won);
    std::string custom = WonResultsBytes({{BoardSize::Custom, "y", 1, true}});
    const std::vector<BestResult> back = ReadWonResults(bytes + custom + bytes.substr(0, 47));
    ASSERT_EQ(back.size(), won.size());
    for (std::size_t i = 0; i < won.size(); ++i) {
        EXPECT_EQ(back[i].SizeMode, won[i].SizeMode);
        EXPECT_EQ(back[i].Name, won[i].Name);
        EXPECT_EQ(back[i].Moves, won[i].Moves);
        EXPECT_EQ(back[i].Entered, won[i].Entered);
    }
}

}  // namespace
}  // namespace zt::records

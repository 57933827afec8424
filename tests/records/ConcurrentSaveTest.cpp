// SPDX-License-Identifier: GPL-3.0-or-later
// Copies of the program saving side by side, each in a process of its own,
// and saves cut short by a kill: no result lost, the file always whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "records/RecordsFile.h"
#include "tests/files/TempDir.h"
#include "tests/records/Wins.h"

namespace zt::records {
namespace {

using files::SaveError;
using zt::testing::Play;
using zt::testing::ReadFile;
using zt::testing::TempDir;
using zt::testing::Win;
using zt::testing::WriteFile;

constexpr int smSmall = 0, smMedium = 1;

// One copy of the program in a child process: it reads the tables when it
// starts, says so, waits for its turn, then wins its games and saves.
class Copy {
public:
    Copy(const std::string& path, std::vector<Win> wins) {
        if (::pipe(ready_) != 0 || ::pipe(go_) != 0) throw std::runtime_error("pipe failed");
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            BestTableSet tables = LoadBestTables(path);
            char c = 'r';
            if (::write(ready_[1], &c, 1) != 1 || ::read(go_[0], &c, 1) != 1) ::_exit(3);
            Play(tables, wins);
            try {
                SaveBestTables(path, tables);
            } catch (const SaveError&) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        ::close(ready_[1]);
        ::close(go_[0]);
    }
    ~Copy() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
        ::close(ready_[0]);
        ::close(go_[1]);
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    bool Started() {
        char c;
        return ::read(ready_[0], &c, 1) == 1;
    }
    void Go() {
        const char c = 'g';
        if (::write(go_[1], &c, 1) != 1) ADD_FAILURE() << "copy gone";
    }
    // The exit code: 0 saved, 2 the save failed, -1 killed.
    int Wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int ready_[2] = {-1, -1};
    int go_[2] = {-1, -1};
};

std::vector<std::pair<std::string, std::int32_t>> Rows(const BestTable& table) {
    std::vector<std::pair<std::string, std::int32_t>> rows;
    for (const TBestRec& r : table) rows.emplace_back(r.Name, r.Moves);
    return rows;
}

void WriteTables(const std::string& path, const BestTableSet& tables) { WriteFile(path, BestTablesBytes(tables)); }

TEST(ConcurrentSaveTest, TwoCopiesKeepBothResultsInEitherOrder) {
    for (const bool annaFirst : {true, false}) {
        SCOPED_TRACE(annaFirst ? "Анна saves first" : "Борис saves first");
        TempDir dir;
        const std::string path = dir.File("Quorvel.cnf");
        BestTableSet start;
        start[smSmall] = {{"Старый", 10}};
        WriteTables(path, start);

        Copy anna(path, {{smSmall, 20, "Анна"}, {smMedium, 30, "Анна"}});
        Copy boris(path, {{smSmall, 15, "Борис"}});
        ASSERT_TRUE(anna.Started());
        ASSERT_TRUE(boris.Started());  // both read the file before either saved
        Copy& first = annaFirst ? anna : boris;
        Copy& second = annaFirst ? boris : anna;
        first.Go();
        ASSERT_EQ(first.Wait(), 0);
        second.Go();
        ASSERT_EQ(second.Wait(), 0);

        const BestTableSet saved = LoadBestTables(path);
        using Row = std::pair<std::string, std::int32_t>;
        EXPECT_EQ(Rows(saved[smSmall]), (std::vector<Row>{{"Старый", 10}, {"Борис", 15}, {"Анна", 20}}));
        EXPECT_EQ(Rows(saved[smMedium]), (std::vector<Row>{{"Анна", 30}}));
    }
}

TEST(ConcurrentSaveTest, TenCopiesSavingAtOnceLoseNothing) {
    TempDir dir;
    const std::string path = dir.File("Quorvel.cnf");
    BestTableSet start;
    start[smSmall] = {{"a", 3}, {"b", 60}, {"c", 61}, {"d", 200}};
    WriteTables(path, start);

    BestTableSet expected = start;
    std::vector<std::unique_ptr<Copy>> copies;
    for (int i = 0; i < 10; ++i) {
        const std::string name = "copy" + std::to_string(i);
        // Small: 10..73, so that the ranking must drop rows; medium: 81..90.
        const std::vector<Win> wins{{smSmall, 10 + 7 * i, name}, {smMedium, 90 - i, name}};
        Play(expected, wins);
        copies.push_back(std::make_unique<Copy>(path, wins));
    }
    for (auto& c : copies) ASSERT_TRUE(c->Started());
    for (auto& c : copies) c->Go();
    for (auto& c : copies) EXPECT_EQ(c->Wait(), 0);

    const std::string bytes = ReadFile(path);
    EXPECT_EQ(bytes.size(), 12u + 48u * 20u);
    const BestTableSet saved = LoadBestTables(path);
    // No two results tie, so the best ten of each table are the same in any order.
    EXPECT_EQ(Rows(saved[smSmall]), Rows(expected[smSmall]));
    EXPECT_EQ(Rows(saved[smMedium]), Rows(expected[smMedium]));
    EXPECT_EQ(saved[smSmall].back().Moves, 60);
    EXPECT_EQ(BestTablesBytes(saved), bytes);
}

std::vector<std::string> Temporaries(const TempDir& dir) {
    std::vector<std::string> names = dir.Entries();
    std::erase_if(names, [](const std::string& n) { return n.find(".~") == std::string::npos; });
    return names;
}

// A copy killed at random moments while it saves, over and over: the file
// must always be one of the states the saves go through, whole, and the next
// save must leave no temporary file behind.
TEST(CrashDuringSaveTest, FileIsAlwaysOldOrNewAndNoTemporaryOutlivesTheNextSave) {
    TempDir dir;
    const std::string path = dir.File("Quorvel.cnf");
    BestTableSet start;
    for (int i = 0; i < 10; ++i) start[smSmall].push_back({"first" + std::to_string(i), 1000000 + i});
    start[smMedium] = {{"Медиум", 42}};

    // The child saves again and again, each time one better result: every
    // save gives a new file, which the parent knows in advance.
    constexpr int kSaves = 20000;
    const auto win = [](int k) { return Win{smSmall, 999999 - k, "save" + std::to_string(k)}; };
    std::unordered_map<std::string, int> states;
    {
        BestTableSet t = start;
        states.emplace(BestTablesBytes(t), 0);
        for (int k = 0; k < kSaves; ++k) {
            Play(t, {win(k)});
            states.emplace(BestTablesBytes(t), k + 1);
        }
    }

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Kills spread over the first few saves, however long a save takes here
    // (an fsync may take milliseconds or nothing).
    WriteTables(path, start);
    const auto before = std::chrono::steady_clock::now();
    {
        BestTableSet t = LoadBestTables(path);
        SaveBestTables(path, t);
    }
    const auto oneSave =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before).count();
    std::uniform_int_distribution<long> delayUs(0, 3 * std::max<long>(oneSave, 300) + 1000);
    int leftTemporaries = 0;
    int newFiles = 0;
    for (int round = 0; round < 60; ++round) {
        WriteTables(path, start);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int k = 0; k < kSaves; ++k) {
                BestTableSet t = LoadBestTables(path);
                Play(t, {win(k)});
                try {
                    SaveBestTables(path, t);
                } catch (const SaveError&) {
                    ::_exit(2);
                }
            }
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "the child's save failed";

        const std::string bytes = ReadFile(path);
        const auto state = states.find(bytes);
        ASSERT_NE(state, states.end()) << "round " << round << ": a file of " << bytes.size()
                                       << " bytes that no save wrote";
        if (state->second > 0) ++newFiles;
        leftTemporaries += static_cast<int>(Temporaries(dir).size());

        BestTableSet next = LoadBestTables(path);
        SaveBestTables(path, next);
        ASSERT_EQ(Temporaries(dir), std::vector<std::string>{}) << "round " << round;
        ASSERT_EQ(ReadFile(path), bytes);
    }
    std::cout << "60 kills: " << newFiles << " after at least one save, " << leftTemporaries
              << " temporaries left by the kills\n";
}

}  // namespace
}  // namespace zt::records

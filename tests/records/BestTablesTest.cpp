// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/BestDialogs.h"
#include "records/Ranking.h"
#include "records/RecordsFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "bytes/ByteWriter.h"
#include "tests/files/TempDir.h"
#include "text/Cp1251.h"

namespace zt::records {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zt::bytes::ByteWriter;

// Checks the best-result tables from a won game to the file and back. AddBestResult ranks a move
// count into the table of its board size, asks for a name and shows the table through BestDialogs,
// and also notes the game in the Won journal. Saving replays that journal onto the rows the file
// holds at that moment and then empties it, so a failed save must leave it alone. FakeDialogs
// stands in for the windows, while Row and Read work on the raw 48-byte rows.
constexpr BoardSize smSmall = BoardSize::Small, smMedium = BoardSize::Medium, smLarge = BoardSize::Large,
                    smCustom = BoardSize::Custom;

// Spelt out rather than records::kAnonymous, so that a change to it shows.
const std::string kNoName = "Аноним";

// Answers the name question from a preset value and records each call, so a test can check both
// what was shown and in which order the calls came.
class FakeDialogs : public BestDialogs {
public:
    // Set to nullopt to act as a dialog that was closed without a name.
    std::optional<std::string> answer = "Игрок";
    int asked = 0;
    int shown = 0;
    BoardSize sizeMode = BoardSize::Custom;
    // A copy taken when the table is shown; later changes to the tables do not reach it.
    BestTable rows;

    std::optional<std::string> AskName() override {
        ++asked;
        return answer;
    }
    void ShowBest(BoardSize s, const BestTable& r) override {
        ++shown;
        sizeMode = s;
        rows = r;
    }
    // The own row, and how many tables had shown when it came.
    std::optional<std::size_t> ownRow;
    // Stays -1 until MarkOwnRow is called. 0 then means the row was marked before the table was
    // shown, which is the order the ranking test demands.
    int shownBeforeOwnRow = -1;
    void MarkOwnRow(std::size_t row) override {
        ownRow = row;
        shownBeforeOwnRow = shown;
    }
};

// Builds a table from move counts alone. The names carry the count and the position, as in p5_0,
// so rows with equal counts still differ. The two-argument TableOf used below is another function,
// which picks one table out of a set.
BestTable TableOf(std::initializer_list<std::int32_t> moves) {
    BestTable t;
    for (std::int32_t m : moves) t.push_back({"p" + std::to_string(m) + "_" + std::to_string(t.size()), m});
    return t;
}

// Reduces a table to its counts, so that order and length can be compared without the names.
std::vector<std::int32_t> MovesOf(const BestTable& t) {
    std::vector<std::int32_t> out;
    for (const auto& r : t) out.push_back(r.Moves);
    return out;
}

// One 48-byte row; the length byte may lie.
ByteWriter& Row(ByteWriter& w, std::string_view name1251, std::int32_t moves, int lengthByte = -1) {
    // A negative lengthByte means the true length; any other value is written as it is, which lets
    // a test claim more or fewer bytes than the name has.
    w.U8(static_cast<std::uint8_t>(lengthByte < 0 ? name1251.size() : lengthByte));
    // 1 length byte, 40 for the name, 3 of padding and 4 for the moves make 48. The name must not
    // exceed 40 bytes: the subtraction is unsigned and would wrap.
    w.Raw(name1251).Fill(40 - name1251.size()).Fill(3).I32(moves);
    return w;
}

BestTableSet Read(const ByteWriter& w) {
    // Built from a byte range and not from a C string, because the data is full of zero bytes.
    std::istringstream in(std::string(w.bytes.begin(), w.bytes.end()));
    return ReadBestTables(in);
}

struct RankCase {
    const char* label;
    std::vector<std::int32_t> before;
    std::int32_t moves;
    std::vector<std::int32_t> after;
    int newIndex;  // -1: not entered, no dialog
};

TEST(AddBestResultTest, RanksResultsIntoTheTenBest) {
    // Equal counts rank below, so a 30 would land in eleventh place behind the 30 already there
    // and is not entered, while a 0 takes row 0 and pushes that 30 out.
    std::vector<std::int32_t> tenRows{1, 2, 3, 4, 5, 6, 7, 8, 9, 30};
    // A file may hold more than ten rows. Adding 15 makes thirteen; the eleventh, 100, is removed,
    // and 110 and 120 stay behind it. The trim takes out one row and does not cut the table down
    // to ten.
    std::vector<std::int32_t> twelveRows{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    const RankCase cases[] = {
        {"empty table", {}, 25, {25}, 0},
        {"equal counts rank below", {10, 12, 12, 15}, 12, {10, 12, 12, 12, 15}, 3},
        {"worst of a short table appends", {10, 12}, 99, {10, 12, 99}, 2},
        {"full table, equal to the tenth", tenRows, 30, tenRows, -1},
        {"full table, better than row 0", tenRows, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0},
        {"twelve rows keep twelve", twelveRows, 15, {10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 110, 120}, 1},
        // Not entered, yet the eleventh row still goes: the trim runs after every game.
        {"twelve rows, worse than all", twelveRows, 500, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 120}, -1},
        {"negative counts from a file", {-5, 3}, -5, {-5, -5, 3}, 1},
    };
    for (const RankCase& c : cases) {
        SCOPED_TRACE(c.label);
        BestTableSet tables;
        // Seeds the rows directly, past AddBestResult, so they leave no trace in the journal and
        // the game below is its single entry.
        for (std::int32_t m : c.before) TableOf(tables, smMedium).push_back({"old", m});
        FakeDialogs dialogs;
        AddBestResult(tables, smMedium, c.moves, dialogs);

        EXPECT_EQ(MovesOf(TableOf(tables, smMedium)), c.after);
        EXPECT_THAT(TableOf(tables, smSmall), IsEmpty());
        EXPECT_THAT(TableOf(tables, smLarge), IsEmpty());
        const bool entered = c.newIndex >= 0;
        EXPECT_EQ(dialogs.asked, entered ? 1 : 0);
        EXPECT_EQ(dialogs.shown, entered ? 1 : 0);
        // The save ranks the journal again into the file as it stands then:
        // replayed onto the same rows, it must give the same table.
        ASSERT_EQ(tables.Won.size(), 1u);
        // A game that missed the table is in the journal too, marked as not entered. Its replay
        // still has to drop the eleventh row, as the twelve-row case shows.
        EXPECT_EQ(tables.Won[0].Entered, entered);
        BestTableSet replayed;
        for (std::int32_t m : c.before) TableOf(replayed, smMedium).push_back({"old", m});
        ReplayResults(replayed, tables.Won);
        EXPECT_EQ(MovesOf(TableOf(replayed, smMedium)), c.after);
        if (entered) {
            // The replay takes no dialogs, so this name can come only from the journal.
            EXPECT_EQ(TableOf(replayed, smMedium)[c.newIndex].Name, "Игрок");
            EXPECT_EQ(TableOf(tables, smMedium)[c.newIndex].Name, "Игрок");
            EXPECT_EQ(dialogs.sizeMode, smMedium);
            EXPECT_EQ(MovesOf(dialogs.rows), MovesOf(TableOf(tables, smMedium)));
            // The list opens on the winner's own row, among equal counts too.
            EXPECT_EQ(dialogs.ownRow, std::optional<std::size_t>(static_cast<std::size_t>(c.newIndex)));
            EXPECT_EQ(dialogs.shownBeforeOwnRow, 0);
        } else {
            EXPECT_EQ(dialogs.ownRow, std::nullopt);
        }
    }
}

TEST(AddBestResultTest, FirstWinShowsItsRow) {
    BestTableSet tables;
    FakeDialogs dialogs;
    dialogs.answer = "Bob";
    AddBestResult(tables, smSmall, 123, dialogs);
    EXPECT_EQ(dialogs.sizeMode, smSmall);
    ASSERT_EQ(dialogs.rows.size(), 1u);
    EXPECT_EQ(dialogs.rows[0].Name, "Bob");
    EXPECT_EQ(dialogs.rows[0].Moves, 123);
}

TEST(AddBestResultTest, CustomBoardHasNoTable) {
    // The three tables stand in the order small, medium, large, followed by an empty journal. One
    // move would beat every 5 here, so any ranking by mistake would show.
    BestTableSet tables{{TableOf({5}), TableOf({5}), TableOf({5})}, {}};
    const BestTableSet before = tables;
    FakeDialogs dialogs;
    AddBestResult(tables, smCustom, 1, dialogs);
    EXPECT_EQ(dialogs.asked + dialogs.shown, 0);
    for (int t = 0; t < 3; ++t) EXPECT_EQ(MovesOf(tables[t]), MovesOf(before[t]));
}

TEST(AskWinnerNameTest, AnonymousUnlessOkWithText) {
    const struct {
        std::optional<std::string> answer;
        std::string expected;
    } cases[] = {
        {"Маша", "Маша"},
        {"  spaced out  ", "  spaced out  "},
        {"", kNoName},
        {std::nullopt, kNoName},
    };
    for (const auto& c : cases) {
        FakeDialogs dialogs;
        dialogs.answer = c.answer;
        EXPECT_EQ(AskWinnerName(dialogs), c.expected);
    }
}

TEST(NewBestRecTest, CutsNamesToFortyCharactersNotBytes) {
    std::string fifty;
    // 25 letters of two bytes each, then 25 of one byte. Forty characters are therefore all 25
    // Cyrillic letters and 15 z, 65 bytes; a cut at 40 bytes would keep just 20 letters.
    for (int i = 0; i < 50; ++i) fifty += (i < 25 ? "Ж" : "z");
    const TBestRec rec = NewBestRec(fifty, 77);
    EXPECT_EQ(text::Utf8Length(rec.Name), 40u);
    EXPECT_EQ(rec.Name, fifty.substr(0, 25 * 2 + 15));
    EXPECT_EQ(rec.Moves, 77);
    EXPECT_EQ(NewBestRec("short", 1).Name, "short");
}

TEST(ShowBestTableTest, ShowsTheRowsOfPresetsOnly) {
    // The small table is empty on purpose: it must be shown all the same.
    BestTableSet tables{{BestTable{}, TableOf({3}), TableOf({4, 9})}, {}};
    for (BoardSize mode : {smSmall, smMedium, smLarge}) {
        FakeDialogs dialogs;
        ShowBestTable(tables, mode, dialogs);
        EXPECT_EQ(dialogs.shown, 1);
        EXPECT_EQ(dialogs.sizeMode, mode);
        EXPECT_EQ(MovesOf(dialogs.rows), MovesOf(TableOf(tables, mode)));
        EXPECT_EQ(dialogs.asked, 0);
    }
    FakeDialogs dialogs;
    ShowBestTable(tables, smCustom, dialogs);
    EXPECT_EQ(dialogs.shown, 0);
}

TEST(ReadBestTablesTest, KeepsRowsAsTheyComeAndStopsQuietly) {
    const std::string anon1251 = text::Utf8ToCp1251(kNoName);
    struct Case {
        const char* label;
        ByteWriter bytes;
        std::vector<std::int32_t> small, medium, large;
    };
    std::vector<Case> cases;
    cases.push_back({"empty file", ByteWriter(), {}, {}, {}});
    cases.push_back({"three zero counts", ByteWriter().Fill(12), {}, {}, {}});
    {
        ByteWriter w;
        w.I32(2);
        Row(w, "a", 5);
        Row(w, "b", 6);
        // Leaves 80 bytes: the count, the first row up to byte 52, and 28 bytes of the second. A
        // row that is not complete is dropped without an error.
        w.bytes.resize(w.bytes.size() - 20);
        cases.push_back({"file ends inside the second row", w, {5}, {}, {}});
    }
    {
        ByteWriter w;
        w.I32(1);
        Row(w, "a", 5);
        // Two of the four bytes of the medium table's count.
        w.U16(0);
        cases.push_back({"file ends inside a count", w, {5}, {}, {}});
    }
    {
        ByteWriter w;
        // A negative count takes up its four bytes and no rows, so the next table's count follows
        // directly.
        w.I32(-1).I32(1);
        Row(w, "m", 8);
        w.I32(INT32_MIN);
        cases.push_back({"negative counts are empty tables", w, {}, {8}, {}});
    }
    {
        ByteWriter w;
        // Reading neither sorts nor trims: all twelve rows must come back in file order.
        w.I32(12);
        for (int m : {9, 3, 7, 1, 2, 2, 5, 4, 6, 8, 11, 10}) Row(w, "x", m);
        w.I32(0).I32(1);
        Row(w, "y", 1);
        cases.push_back({"twelve unsorted rows", w, {9, 3, 7, 1, 2, 2, 5, 4, 6, 8, 11, 10}, {}, {1}});
    }
    {
        // 60 bytes claiming 2^31 - 1 rows: one row, then nothing more.
        ByteWriter w;
        // The count cannot be trusted for reserving memory or for looping to the end; reading has
        // to stop where the bytes do.
        w.I32(INT32_MAX);
        Row(w, "big", 3);
        w.Fill(8);
        cases.push_back({"huge count in a short file", w, {3}, {}, {}});
    }
    {
        ByteWriter w;
        w.I32(0).I32(0).I32(2);
        // The first two tables are empty, so both rows belong to the large one, and the 0xFF bytes
        // after them must not turn into rows.
        Row(w, anon1251, 1);
        Row(w, "z", 2);
        w.Fill(100, 0xFF);
        cases.push_back({"bytes after the last table are ignored", w, {}, {}, {1, 2}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const BestTableSet t = Read(c.bytes);
        EXPECT_EQ(MovesOf(TableOf(t, smSmall)), c.small);
        EXPECT_EQ(MovesOf(TableOf(t, smMedium)), c.medium);
        EXPECT_EQ(MovesOf(TableOf(t, smLarge)), c.large);
    }
}

TEST(ReadBestTablesTest, DecodesNamesFromTheirLengthByte) {
    ByteWriter w;
    w.I32(4);
    Row(w, text::Utf8ToCp1251(kNoName), 123);
    Row(w, "abcdef", 1, 3);                // bytes past the length are ignored
    // Without the limit, 255 would run on through the padding and the moves into the next row.
    Row(w, std::string(40, 'q'), 2, 255);  // a length above 40 stops at 40
    Row(w, "", -7);
    // The data ends after the small table; the two counts that are absent simply leave their
    // tables empty.
    const BestTableSet t = Read(w);
    ASSERT_EQ(TableOf(t, smSmall).size(), 4u);
    EXPECT_EQ(TableOf(t, smSmall)[0].Name, kNoName);
    EXPECT_EQ(TableOf(t, smSmall)[0].Moves, 123);
    EXPECT_EQ(TableOf(t, smSmall)[1].Name, "abc");
    EXPECT_EQ(TableOf(t, smSmall)[2].Name, std::string(40, 'q'));
    EXPECT_EQ(TableOf(t, smSmall)[3].Name, "");
    EXPECT_EQ(TableOf(t, smSmall)[3].Moves, -7);
}

TEST(BestTablesBytesTest, LaysRowsOutInFortyEightBytes) {
    // Three zero counts of four bytes each.
    EXPECT_EQ(BestTablesBytes({}), std::string(12, '\0'));

    std::string fifty;
    for (int i = 0; i < 50; ++i) fifty += "Я";
    // These rows are built without NewBestRec, so the fifty-letter name reaches the writer uncut
    // and the writer has to shorten it itself. The four bytes of 0x01020304 all differ, so a wrong
    // byte order would show.
    const BestTableSet tables{{BestTable{{kNoName, 123}}, BestTable{}, BestTable{{"日本 ok", -2}, {fifty, 0x01020304}}},
                              {}};
    ByteWriter expected;
    expected.I32(1);
    Row(expected, text::Utf8ToCp1251(kNoName), 123);
    expected.I32(0).I32(2);
    // Each character that Windows-1251 lacks becomes one question mark.
    Row(expected, "?? ok", -2);
    // 0xDF is the letter above in Windows-1251, here 40 times and not 50.
    Row(expected, std::string(40, '\xDF'), 0x01020304);
    EXPECT_EQ(BestTablesBytes(tables), std::string(expected.bytes.begin(), expected.bytes.end()));
}

TEST(BestTablesFileTest, EmptyFileGivesEmptyTablesAndTwelveZeroBytesBack) {
    zt::testing::TempDir dir;
    const std::string path = dir.File("Quorvel.cnf");
    // A missing file is no error, as on the first start of the game.
    EXPECT_THAT(TableOf(LoadBestTables(path), smSmall), IsEmpty());  // missing
    zt::testing::WriteFile(path, "");
    BestTableSet tables = LoadBestTables(path);
    for (const auto& t : tables) EXPECT_THAT(t, IsEmpty());
    SaveBestTables(path, tables);
    EXPECT_EQ(zt::testing::ReadFile(path), std::string(12, '\0'));
}

TEST(BestTablesFileTest, WonResultsAreSavedAndLoadBack) {
    zt::testing::TempDir dir;
    const std::string path = dir.File("Quorvel.cnf");
    BestTableSet tables;
    FakeDialogs dialogs;
    for (const auto& [mode, moves, name] :
         {std::tuple{smMedium, 44, "Ёжик в тумане"}, std::tuple{smSmall, 20, ""}, std::tuple{smSmall, 18, "Второй"}}) {
        dialogs.answer = name;
        AddBestResult(tables, mode, moves, dialogs);
    }
    ASSERT_EQ(tables.Won.size(), 3u);
    // Taken before the save, which empties the journal and may touch the tables.
    const BestTableSet before = tables;
    SaveBestTables(path, tables);
    EXPECT_THAT(tables.Won, IsEmpty());  // a second save adds nothing twice
    const BestTableSet back = LoadBestTables(path);
    for (int t = 0; t < 3; ++t) {
        ASSERT_EQ(back[t].size(), before[t].size());
        for (std::size_t r = 0; r < back[t].size(); ++r) {
            EXPECT_EQ(back[t][r].Name, before[t][r].Name);
            EXPECT_EQ(back[t][r].Moves, before[t][r].Moves);
            // The tables in memory must match the file after the save as well.
            EXPECT_EQ(tables[t][r].Name, before[t][r].Name);
        }
    }
    // The journal is empty by now, so this save must leave the small table at two rows.
    SaveBestTables(path, tables);
    EXPECT_EQ(TableOf(LoadBestTables(path), smSmall).size(), 2u);
    // Nothing else may remain in the folder, such as a lock or a temporary file.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"Quorvel.cnf"});
}

// A file over the read limit (16 MiB in the game, a few rows here) gives the
// tables its first bytes hold, and is never written over: the save fails at
// its reading step and the results wait for the next one.
TEST(BestTablesFileTest, AFileOverTheLimitIsReadInPartAndNeverWrittenOver) {
    zt::testing::TempDir dir;
    const std::string path = dir.File("Quorvel.cnf");
    BestTableSet three;
    for (std::int32_t m : {10, 20, 30}) TableOf(three, smSmall).push_back({"p" + std::to_string(m), m});
    const std::string bytes = BestTablesBytes(three);
    zt::testing::WriteFile(path, bytes);
    // 4 + 96 + 10 = 110 of the file's 156 bytes.
    const std::size_t limit = 4 + 2 * kBestRowSize + 10;  // two rows and a piece of the third
    EXPECT_EQ(MovesOf(TableOf(LoadBestTables(path, limit), smSmall)), (std::vector<std::int32_t>{10, 20}));
    // The limit is inclusive: a file of exactly that size is read whole.
    EXPECT_EQ(TableOf(LoadBestTables(path, bytes.size()), smSmall).size(), 3u);

    // The tables themselves stay empty; the result waits in the journal alone. The 10, 20 and 30
    // in the final check can therefore come only from the file.
    BestTableSet tables;
    tables.Won.push_back({smSmall, "Победитель", 5, true});
    try {
        SaveBestTables(path, tables, files::RealFileSystem(), files::SaveLock::kDefaultWait, limit);
        ADD_FAILURE() << "no SaveError";
    } catch (const files::SaveError& e) {
        // The step shows that the save stopped while reading, before it wrote anything.
        EXPECT_EQ(e.Step(), files::SaveStep::Reading);
        EXPECT_EQ(e.Text(), "Cannot create file " + path);
    }
    EXPECT_EQ(zt::testing::ReadFile(path), bytes);
    // The result is still waiting, so the next save can bring it in.
    EXPECT_EQ(tables.Won.size(), 1u);
    // The limit now equals the size of the old file, and the save passes although the new one,
    // with a fourth row, is 204 bytes: the limit holds for reading, not for writing.
    SaveBestTables(path, tables, files::RealFileSystem(), files::SaveLock::kDefaultWait, bytes.size());
    EXPECT_EQ(MovesOf(TableOf(LoadBestTables(path), smSmall)), (std::vector<std::int32_t>{5, 10, 20, 30}));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"Quorvel.cnf"});
}

}  // namespace
}  // namespace zt::records

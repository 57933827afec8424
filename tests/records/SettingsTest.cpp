// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/files/TempDir.h"

namespace zt::records {
namespace {

using files::SaveError;
using zt::testing::ReadFile;
using zt::testing::TempDir;
using zt::testing::WriteFile;

// A null result means the text is refused as a whole, so a caller never gets the part that did
// parse: "8a" gives nothing, not 8. Blanks are skipped in front but not behind, and a sign must
// touch what follows it and stand before the hex prefix, so "-$8" is -8 while "0x-8" is refused.
TEST(ParseWholeNumberTest, AcceptsDecimalAndHexadecimalForms) {
    // Hexadecimal forms fill all 32 bits and are then taken as signed, so "$FFFFFFFF" is -1 and
    // "0x80000000" is INT32_MIN, while "$100000000" needs a 33rd bit and is refused. Decimal forms
    // must fit the signed range as written: 2147483648 is one too many, though -2147483648 still
    // fits.
    const struct {
        const char* text;
        std::optional<std::int32_t> expected;
    } cases[] = {
        {"8", 8},
        {"  \t8", 8},
        {"+8", 8},
        {"-8", -8},
        {"0008", 8},
        {"0x8", 8},
        {"0X8", 8},
        {"$8", 8},
        {"$fF", 255},
        {"-$8", -8},
        {"$FFFFFFFF", -1},
        {"0x80000000", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$100000000", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"six", std::nullopt},
        {"8a", std::nullopt},
        {"8 ", std::nullopt},
        {"- 8", std::nullopt},
        {"0x", std::nullopt},
        {"$", std::nullopt},
        {"0x-8", std::nullopt},
        {"$g", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseWholeNumber(c.text), c.expected) << "text [" << c.text << "]";
}

// gtest builds a new fixture for each test, so every test starts with an empty folder and no
// settings file. dir_ must stay declared before ini_, because members are initialised in
// declaration order and ini_ is computed from dir_.
class SettingsFileTest : public ::testing::Test {
protected:
    TempDir dir_;
    std::string ini_ = dir_.File("Quorvel.ini");
};

TEST_F(SettingsFileTest, MissingFileGivesDefaults) {
    const Settings s = LoadSettings(ini_);
    EXPECT_EQ(s.LibName, "");
    EXPECT_EQ(s.Width, 4);
    EXPECT_EQ(s.Height, 4);
}

// Sizes from 0 to 16 are taken; anything else falls back to 4 and is not clamped to the nearest
// bound, so 17 gives 4, not 16. "$FFFFFFFF" parses as -1 and fails on the range, while 2147483648
// fails as a number. " 8 " is accepted here although ParseWholeNumber refuses a trailing blank.
TEST_F(SettingsFileTest, ReadsSizesByTheNumberAndRangeRules) {
    const struct {
        const char* width;
        std::int32_t expected;
    } cases[] = {
        {"6", 6},  {"8", 8},  {"0x8", 8}, {"$8", 8}, {" 8 ", 8},       {"0", 0},          {"16", 16},
        {"17", 4}, {"-1", 4}, {"six", 4}, {"", 4},   {"$FFFFFFFF", 4}, {"2147483648", 4},
    };
    for (const auto& c : cases) {
        WriteFile(ini_, std::string("[Main]\nWidth=") + c.width + "\nHeight=" + c.width + "\n");
        const Settings s = LoadSettings(ini_);
        EXPECT_EQ(s.Width, c.expected) << "width [" << c.width << "]";
        EXPECT_EQ(s.Height, c.expected) << "height [" << c.width << "]";
    }
}

// Section and key names match in any letter case, keys may come in any order, and blanks around
// the equals sign are not part of the value. The path itself keeps its case and its non-ASCII
// letters.
TEST_F(SettingsFileTest, ReadsEachKeyOnItsOwn) {
    WriteFile(ini_, "[main]\nheight=8\nLIBNAME = /игры/Звери.dxg\nWidth=6\n");
    const Settings s = LoadSettings(ini_);
    EXPECT_EQ(s.LibName, "/игры/Звери.dxg");
    EXPECT_EQ(s.Width, 6);
    EXPECT_EQ(s.Height, 8);
}

TEST_F(SettingsFileTest, UnreadableFileGivesDefaultsAndSaysSo) {
    EXPECT_EQ(ReadSettingsFile(ini_).Problem, SettingsProblem::None);  // missing: the first start
    // A folder under the file's name cannot be read as a file even by root, whereas taking away
    // read permission would not stop root.
    std::filesystem::create_directory(ini_);
    const LoadedSettings loaded = ReadSettingsFile(ini_);
    EXPECT_EQ(loaded.Values.Width, 4);
    EXPECT_EQ(loaded.Problem, SettingsProblem::Unreadable);
}

// Over the limit, [Main] is read when what the limit cuts off cannot change
// it: the first section and the first key of a name win.
TEST_F(SettingsFileTest, OversizedFileGivesItsMainSectionWhenItStandsWithinTheLimit) {
    // The filler alone is as long as the limit, so any text joined to it is over. It is made of
    // semicolons, so it reads as a comment and adds no key.
    const std::string filler(kMaxSettingsBytes, ';');
    const std::string keys = "LibName=/a.dxg\nWidth=6\nHeight=8\n";
    // With [Main] still open at the limit, all three keys must have been seen, since a missing
    // LibName could follow in the part cut off. In the last row the section's lines take 24 bytes,
    // the filler brings that to the limit less 2, and the line break and "[" are the last bytes
    // read.
    const struct {
        const char* label;
        std::string text;
        bool read;
    } cases[] = {
        {"section closed by the next one", "[Main]\nWidth=6\nHeight=8\n[Big]\n" + filler, true},
        {"all three keys, section open", "[Main]\n" + keys + filler, true},
        {"a key still missing", "[Main]\nWidth=6\nHeight=8\n" + filler, false},
        {"section beyond the limit", filler + "\n[Main]\n" + keys, false},
        // The limit cuts "[Next]" in half: not a header, so the section is open.
        {"header cut by the limit",
         "[Main]\nWidth=6\nHeight=8\n" + std::string(kMaxSettingsBytes - 26, ';') + "\n[Next]\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_GT(c.text.size(), kMaxSettingsBytes);
        WriteFile(ini_, c.text);
        const LoadedSettings loaded = ReadSettingsFile(ini_);
        if (c.read) {
            EXPECT_EQ(loaded.Problem, SettingsProblem::None);
            EXPECT_EQ(loaded.Values.Width, 6);
            EXPECT_EQ(loaded.Values.Height, 8);
        } else {
            EXPECT_EQ(loaded.Problem, SettingsProblem::TooLarge);
            EXPECT_EQ(loaded.Values.Width, 4);
            EXPECT_EQ(loaded.Values.Height, 4);
        }
        // LoadSettings gives the same values as ReadSettingsFile but has no way to tell the caller
        // about the problem.
        EXPECT_EQ(LoadSettings(ini_).Width, loaded.Values.Width);
    }
}

// The same rules at a small limit, and a save that never writes over a file
// over its limit, read in full or not.
TEST_F(SettingsFileTest, AFileOverTheLimitKeepsToTheSameRulesAtAnyLimit) {
    // The [Main] lines take 8 + 9 + 10 = 27 bytes and "[Next]" with its line break ends at 35. A
    // limit of 33 keeps the closing bracket but loses the line break, and such a header does not
    // yet close the section.
    const std::string text = "[Main]\r\nWidth=6\r\nHeight=8\r\n[Next]\r\n" + std::string(100, ';') + "\r\n";
    WriteFile(ini_, text);
    const struct {
        std::size_t limit;
        SettingsProblem problem;
        std::int32_t width;
    } cases[] = {
        {text.size(), SettingsProblem::None, 6}, {text.size() - 1, SettingsProblem::None, 6},  // [Main] ends within it
        {35, SettingsProblem::None, 6},      // "[Next]" closes it within the limit
        {33, SettingsProblem::TooLarge, 4},  // "[Next]" cut: LibName may still follow
        {3, SettingsProblem::TooLarge, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        const LoadedSettings loaded = ReadSettingsFile(ini_, c.limit);
        EXPECT_EQ(loaded.Problem, c.problem);
        EXPECT_EQ(loaded.Values.Width, c.width);
        // At a limit of exactly the file's size the file is not over it, so a save would go
        // through and the refusal below does not apply.
        if (c.limit >= text.size()) continue;
        // The step is checked as well as the throw: the save must give up while reading, before
        // anything is written. This holds also for limits where the load above succeeded, because
        // a file rebuilt from the part within the limit would lose the rest.
        try {
            SaveSettings(ini_, Settings{"/x.dxg", 4, 4}, Settings{}, files::RealFileSystem(), c.limit);
            ADD_FAILURE() << "no SaveError";
        } catch (const SaveError& e) {
            EXPECT_EQ(e.Step(), files::SaveStep::Reading);
        }
        EXPECT_EQ(ReadFile(ini_), text);
    }
}

// Two copies of the program: each save writes its three keys into the file
// as the other left it.
TEST_F(SettingsFileTest, SaveWritesIntoTheFileAsItStandsThen) {
    WriteFile(ini_, "[Main]\nLibName=/a.dxg\nWidth=4\nHeight=4\n");
    const Settings first = LoadSettings(ini_);
    WriteFile(ini_, "[Main]\nLibName=/b.dxg\nWidth=6\nHeight=6\nSound=on\n[Other]\nX=1\n");
    // The path comes from the earlier load, so /b.dxg gives way to /a.dxg: for the three keys the
    // last save wins. The Sound line and [Other], which appeared after that load, survive because
    // the save rereads the file.
    SaveSettings(ini_, Settings{first.LibName, 8, 8});
    EXPECT_EQ(ReadFile(ini_), "[Main]\nLibName=/a.dxg\nWidth=8\nHeight=8\nSound=on\n[Other]\nX=1\n");
}

// With the line breaks of the files the game has always written.
TEST_F(SettingsFileTest, NewFileHoldsTheThreeKeysInOrder) {
    SaveSettings(ini_, Settings{});
    EXPECT_EQ(ReadFile(ini_), "[Main]\r\nLibName=\r\nWidth=4\r\nHeight=4\r\n");
    // Nothing else may remain in the folder after a save, neither a temporary file nor a lock.
    EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"Quorvel.ini"});
}

// A key already there is changed in its own line and keeps its spacing, as "Width = 8" shows.
// Missing keys go after the last line of [Main] that is not blank, so the empty line before
// [Window] still parts the sections. Added lines take the file's own line breaks, here a bare line
// feed.
TEST_F(SettingsFileTest, SaveKeepsOtherSectionsKeysAndComments) {
    WriteFile(ini_,
              "; written by hand\n"
              "[Main]\n"
              "Sound=off\n"
              "Width = 6\n"
              "\n"
              "[Window]\n"
              "Left=10\n");
    SaveSettings(ini_, Settings{"/pics/a.dxg", 8, 8});
    EXPECT_EQ(ReadFile(ini_),
              "; written by hand\n"
              "[Main]\n"
              "Sound=off\n"
              "Width = 8\n"
              "LibName=/pics/a.dxg\n"
              "Height=8\n"
              "\n"
              "[Window]\n"
              "Left=10\n");
}

// Blanks at the ends of a value are dropped on reading, so a path that really begins or ends with
// one, or holds quotes, must be written in a form that brings them back. Each save goes over the
// file of the case before, so the empty path also has to replace a stored one.
TEST_F(SettingsFileTest, SavedValuesReadBack) {
    const Settings cases[] = {
        {"/home/игрок/Мои картинки/Ёлки.dxg", 6, 8},
        {" odd path \"with quotes\" ", 0, 16},
        {"", 2, 2},
    };
    for (const Settings& s : cases) {
        SaveSettings(ini_, s);
        const Settings back = LoadSettings(ini_);
        EXPECT_EQ(back.LibName, s.LibName);
        EXPECT_EQ(back.Width, s.Width);
        EXPECT_EQ(back.Height, s.Height);
    }
}

// Saving does not check the range; loading does. Reading this file back would give 4 for both
// sizes.
TEST_F(SettingsFileTest, OutOfRangeSizesAreWrittenAsTheyAre) {
    SaveSettings(ini_, Settings{"", -3, 40});
    EXPECT_EQ(ReadFile(ini_), "[Main]\r\nLibName=\r\nWidth=-3\r\nHeight=40\r\n");
}

// Written as it is, the path would end its line early and its remainder would be read as a section
// header and a key. The whole path is dropped, not just the part after the break, and the old path
// does not stay either.
TEST_F(SettingsFileTest, PathWithLineBreakIsStoredEmpty) {
    WriteFile(ini_, "[Main]\nLibName=/old.dxg\n[Next]\nA=1\n");
    SaveSettings(ini_, Settings{"/evil\n[Main]\nWidth=9", 4, 4});
    EXPECT_EQ(ReadFile(ini_), "[Main]\nLibName=\nWidth=4\nHeight=4\n[Next]\nA=1\n");
}

TEST_F(SettingsFileTest, OversizedFileIsKeptAndTheSaveFails) {
    const std::string huge(kMaxSettingsBytes + 1, ';');
    WriteFile(ini_, huge);
    EXPECT_THROW(SaveSettings(ini_, Settings{}), SaveError);
    EXPECT_EQ(ReadFile(ini_), huge);
}

// Zoom is taken from 100 to 1000 and otherwise becomes 100, so 1001 does not turn into 1000. For
// the switches any number but zero means on, even 2 or -1, while words such as "yes" and "on" are
// not numbers and mean off.
TEST_F(SettingsFileTest, ReadsZoomFullScreenSoundAndTimeByTheirRules) {
    const struct {
        const char* lines;
        std::int32_t zoom;
        bool fullScreen;
        bool sound = false;
        bool showTime = false;
    } cases[] = {
        {"", 100, false},
        {"Zoom=150\nFullScreen=1\nSound=1\nShowTime=1\n", 150, true, true, true},
        {"zoom = 0x7D\nfullscreen=0\nsound=0\n", 125, false},
        {"Zoom=1000\nFullScreen=yes\nSound=on\nShowTime=$1\n", 1000, false, false, true},
        {"Zoom=99\n", 100, false},
        {"Zoom=1001\n", 100, false},
        {"Zoom=-150\nFullScreen=2\nSound=-1\n", 100, true, true},
        {"Zoom=big\n", 100, false},
    };
    for (const auto& c : cases) {
        WriteFile(ini_, std::string("[Main]\nWidth=6\n") + c.lines);
        const Settings s = LoadSettings(ini_);
        EXPECT_EQ(s.Zoom, c.zoom) << c.lines;
        EXPECT_EQ(s.FullScreen, c.fullScreen) << c.lines;
        EXPECT_EQ(s.Sound, c.sound) << c.lines;
        EXPECT_EQ(s.ShowTime, c.showTime) << c.lines;
        // A bad value in one key leaves the others as read.
        EXPECT_EQ(s.Width, 6);
    }
}

// A player who never zoomed finds the file as the game has always written
// it; the keys come with the choice and go again with the default, and a run
// that leaves them as they were leaves their lines as they stand, whatever
// the player typed there.
TEST_F(SettingsFileTest, ChoicesAreWrittenOnlyWhenChanged) {
    const std::string plain = "[Main]\r\nLibName=/a.dxg\r\nWidth=6\r\nHeight=6\r\n\r\n[Other]\r\nX=1\r\n";
    const std::string chosenText =
        "[Main]\r\nLibName=/a.dxg\r\nWidth=6\r\nHeight=6\r\nZoom=150\r\nFullScreen=1\r\nSound=1\r\n"
        "ShowTime=1\r\n\r\n[Other]\r\nX=1\r\n";
    WriteFile(ini_, plain);
    const Settings asRead = LoadSettings(ini_);
    // The third argument is what the run started from; an optional key is touched only where the
    // values to save differ from it.
    SaveSettings(ini_, asRead, asRead);
    EXPECT_EQ(ReadFile(ini_), plain);

    Settings chosen = asRead;
    chosen.Zoom = 150;
    chosen.FullScreen = true;
    chosen.Sound = true;
    chosen.ShowTime = true;
    SaveSettings(ini_, chosen, asRead);
    EXPECT_EQ(ReadFile(ini_), chosenText);
    const Settings back = LoadSettings(ini_);
    EXPECT_EQ(back.Zoom, 150);
    EXPECT_TRUE(back.FullScreen);
    EXPECT_TRUE(back.Sound);
    EXPECT_TRUE(back.ShowTime);

    // The zoom is reset by a save of its own, and the next save still compares with the older
    // values in back, where Zoom is 150. It therefore meets a Zoom line that is already gone and
    // must cope with that. In the end the file matches its first state byte for byte.
    chosen.Zoom = kDefaultZoom;
    SaveSettings(ini_, chosen, back);
    chosen.FullScreen = false;
    chosen.Sound = false;
    chosen.ShowTime = false;
    SaveSettings(ini_, chosen, back);
    EXPECT_EQ(ReadFile(ini_), plain);

    // Each text would change if the save wrote by value alone: typed defaults would be removed,
    // 0x96 would become 150, and Zoom=5000, which loads as 100, would vanish. LibName, Width and
    // Height are spelled just as a save writes them, since those three are written every time.
    const struct {
        const char* label;
        std::string text;
    } typed[] = {
        {"defaults by hand",
         "[Main]\r\nZoom=100\r\nFullScreen=0\r\nSound=0\r\nShowTime=0\r\nLibName=\r\nWidth=4\r\nHeight=4\r\n"},
        {"chosen, in the player's spelling",
         "[Main]\r\nzoom = 0x96\r\nFULLSCREEN=1\r\nLibName=\r\nWidth=4\r\nHeight=4\r\n"},
        {"out of range", "[Main]\r\nZoom=5000\r\nFullScreen=yes\r\nLibName=\r\nWidth=4\r\nHeight=4\r\n"},
    };
    for (const auto& c : typed) {
        SCOPED_TRACE(c.label);
        WriteFile(ini_, c.text);
        const Settings found = LoadSettings(ini_);
        SaveSettings(ini_, found, found);
        EXPECT_EQ(ReadFile(ini_), c.text);
    }
}

}  // namespace
}  // namespace zt::records

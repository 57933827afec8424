// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/IniFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace zt::records {
namespace {

// Feeds ini text to IniFile and compares what comes back, with text held in strings. Lookups run
// from a table: a ReadCase becomes one named test, whose text is parsed afresh and asked for one
// key of one section. The writing tests call WriteString or DeleteKey and compare Text() byte for
// byte, so a change in line breaks, blanks or comments fails them. Several then parse the written
// text again, which ties the writer to the reading rules in the table.
struct ReadCase {
    const char* label;
    const char* text;
    const char* section;
    const char* key;
    // nullopt means the key was not found, while "" means it was found with nothing after the '='.
    // "Width=" expects "", a line "Width" without '=' expects nullopt.
    std::optional<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase. Without it a failure would print the parameter's raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.label; }

class IniReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniReadTest, FindsValueByWindowsRules) {
    const ReadCase& c = GetParam();
    // Compares optionals, so a value found where none is expected fails as surely as a wrong
    // value.
    EXPECT_EQ(IniFile(c.text).ReadString(c.section, c.key), c.expected);
}

// Lookup stops at the first section of a matching name: with Width only in a second [Main], the
// expected result is nullopt, not 7.
INSTANTIATE_TEST_SUITE_P(
    Conventions, IniReadTest,
    ::testing::Values(
        ReadCase{"plain", "[Main]\nWidth=6\n", "Main", "Width", "6"},
        ReadCase{"case of names ignored", "[mAiN]\nwIDTH=6\n", "Main", "Width", "6"},
        ReadCase{"blanks trimmed", "  [ Main ]  \n\t Width \t=  6 \t\n", "Main", "Width", "6"},
        ReadCase{"no line break at end", "[Main]\nWidth=6", "Main", "Width", "6"},
        ReadCase{"crlf", "[Main]\r\nWidth=6\r\n", "Main", "Width", "6"},
        ReadCase{"carriage return ending the file", "[Main]\nWidth=6\r", "Main", "Width", "6"},
        ReadCase{"byte order mark", "\xEF\xBB\xBF[Main]\nWidth=6\n", "Main", "Width", "6"},
        ReadCase{"value keeps inner blanks and '='", "[Main]\nLibName= a b=c \n", "Main", "LibName", "a b=c"},
        ReadCase{"double quotes dropped", "[Main]\nLibName=\" a \"\n", "Main", "LibName", " a "},
        ReadCase{"single quotes dropped", "[Main]\nLibName='x'\n", "Main", "LibName", "x"},
        ReadCase{"unmatched quote kept", "[Main]\nLibName=\"x'\n", "Main", "LibName", "\"x'"},
        ReadCase{"lone quote kept", "[Main]\nLibName=\"\n", "Main", "LibName", "\""},
        ReadCase{"empty value", "[Main]\nWidth=\n", "Main", "Width", ""},
        ReadCase{"comment is no key", "[Main]\n;Width=5\n", "Main", "Width", std::nullopt},
        ReadCase{"first duplicate key wins", "[Main]\nWidth=5\nWidth=7\n", "Main", "Width", "5"},
        ReadCase{"first duplicate section wins", "[Main]\nA=1\n[Main]\nWidth=7\n", "Main", "Width", std::nullopt},
        ReadCase{"key of another section", "[Other]\nWidth=5\n[Main]\n", "Main", "Width", std::nullopt},
        ReadCase{"key before any section", "Width=5\n[Main]\n", "Main", "Width", std::nullopt},
        ReadCase{"missing section", "[Other]\nWidth=5\n", "Main", "Width", std::nullopt},
        ReadCase{"header without bracket is no header", "[Main\nWidth=5\n", "Main", "Width", std::nullopt},
        ReadCase{"line without '='", "[Main]\nWidth\n", "Main", "Width", std::nullopt},
        ReadCase{"cyrillic names fold", "[ГЛАВНАЯ]\nКлюч=1\n", "главная", "ключ", "1"},
        ReadCase{"empty text", "", "Main", "Width", std::nullopt}),
    [](const auto& test) {
        // GoogleTest takes only ASCII letters, digits and underscores in these names, and they
        // must be unique within the suite. "inner blanks and '='" ends as "inner_blanks_and____",
        // so two labels that differ only in punctuation would collide.
        std::string name = test.param.label;
        for (char& ch : name) {
            // The cast matters for bytes above 127: where char is signed they are negative, and
            // isalnum is undefined for such values.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST(IniWriteTest, ReplacesOneValueAndLeavesEveryOtherByte) {
    const std::string before =
        "; settings\r\n"
        "[Other]\r\n"
        "Key = keep me\r\n"
        "\r\n"
        "[MAIN]\r\n"
        "  width =  6   \r\n"
        "; Height=1\r\n"
        "Height=6\r\n";
    IniFile ini(before);
    // The names match in spite of case, and the file's own spelling stays. The line is rewritten
    // from the value up to its break: "  width =  6   " becomes "  width =  8", keeping the blanks
    // before the value and losing those after it.
    ini.WriteString("Main", "Width", "8");
    EXPECT_EQ(ini.Text(),
              "; settings\r\n"
              "[Other]\r\n"
              "Key = keep me\r\n"
              "\r\n"
              "[MAIN]\r\n"
              "  width =  8\r\n"
              "; Height=1\r\n"
              "Height=6\r\n");
}

TEST(IniWriteTest, AddsMissingKeyAtTheEndOfItsSectionBeforeTheBlankLine) {
    IniFile ini("[Main]\nLibName=x\n\n[Other]\nA=1");
    ini.WriteString("Main", "Width", "4");
    // [Other] ends in "A=1" without a break, so one has to be added first, or the result would
    // read "A=1B=2".
    ini.WriteString("Other", "B", "2");
    EXPECT_EQ(ini.Text(), "[Main]\nLibName=x\nWidth=4\n\n[Other]\nA=1\nB=2\n");
}

TEST(IniWriteTest, CompletesAnUnfinishedLastLine) {
    // The text stops after a lone '\r'. The added '\n' completes that pair, a second '\n' makes
    // the blank line before the new section, and the new lines end in LF like the first line.
    IniFile ini("[Other]\nKey=x\r");
    ini.WriteString("Main", "Width", "4");
    EXPECT_EQ(ini.Text(), "[Other]\nKey=x\r\n\n[Main]\nWidth=4\n");
    // The '\r' must count as part of the line break and not turn up at the end of the value.
    EXPECT_EQ(IniFile(ini.Text()).ReadString("Other", "Key"), "x");
}

TEST(IniWriteTest, CreatesFileAndSectionInWriteOrder) {
    // With no text to copy a style from, lines end in CRLF, and no blank line precedes the first
    // section.
    IniFile ini;
    ini.WriteString("Main", "LibName", "");
    ini.WriteString("Main", "Width", "4");
    ini.WriteString("Main", "Height", "4");
    EXPECT_EQ(ini.Text(), "[Main]\r\nLibName=\r\nWidth=4\r\nHeight=4\r\n");

    IniFile other("[Other]\r\nA=1");
    other.WriteString("Main", "Width", "4");
    EXPECT_EQ(other.Text(), "[Other]\r\nA=1\r\n\r\n[Main]\r\nWidth=4\r\n");
}

TEST(IniWriteTest, ReadsBackEveryValueItWrites) {
    // Reading trims outer blanks and drops one pair of matching quotes, so values such as "
    // leading" or "'single'" survive only if the writer protects them.
    const char* values[] = {"",
                            "/home/игрок/картинки/Звери.dxg",
                            " leading",
                            "trailing\t",
                            "\"quoted\"",
                            "'single'",
                            "\"",
                            "a=b;c",
                            ";comment",
                            "[section]",
                            "\"  \"",
                            "  ",
                            "\xEF\xBB\xBF",
                            "tab\tinside"};
    for (const char* value : values) {
        IniFile ini("[Main]\nLibName=old\n");
        // The lower-case names must hit the existing LibName line. Were a second line appended
        // instead, the first duplicate would win and the read would give "old".
        ini.WriteString("main", "libname", value);
        EXPECT_EQ(IniFile(ini.Text()).ReadString("Main", "LibName"), value) << "value [" << value << "]";
    }
}

TEST(IniWriteTest, RefusesWhatTheFileCannotHold) {
    IniFile ini;
    // A value with a line break would spill into a second line. In the names below, "Lib=Name"
    // would be split at its first '=', ']' would close the header early, and the leading blank
    // would be trimmed on reading.
    EXPECT_THROW(ini.WriteString("Main", "LibName", "two\nlines"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("Main", "Lib=Name", "x"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("Ma]in", "LibName", "x"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("Main", " LibName", "x"), std::invalid_argument);
    // A refused write must leave nothing behind, not even the header of the section it would have
    // created.
    EXPECT_EQ(ini.Text(), "");
}

TEST(IniWriteTest, DeleteKeyRemovesItsLinesFromTheFirstSectionOnly) {
    const struct {
        const char* label;
        std::string before;
        // What DeleteKey returns: true when at least one line was removed.
        bool deleted;
        std::string after;
    } cases[] = {
        {"duplicates and letter case", "[Main]\r\nZoom=150\r\nWidth=4\r\n ZOOM = 200\r\n", true,
         "[Main]\r\nWidth=4\r\n"},
        {"comments and other sections stay", "; Zoom=1\n[Other]\nZoom=3\n[main]\n;Zoom=2\nZoom=4\n[Main]\nZoom=5\n",
         true, "; Zoom=1\n[Other]\nZoom=3\n[main]\n;Zoom=2\n[Main]\nZoom=5\n"},
        {"last line without a break", "[Main]\nWidth=4\nZoom=150", true, "[Main]\nWidth=4\n"},
        {"no such key", "[Main]\nWidth=4\n[Other]\nZoom=1\n", false, "[Main]\nWidth=4\n[Other]\nZoom=1\n"},
        {"no such section", "[Other]\nZoom=1", false, "[Other]\nZoom=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        IniFile ini(c.before);
        EXPECT_EQ(ini.DeleteKey("Main", "Zoom"), c.deleted);
        // When nothing is deleted the text must come back unchanged: "[Other]\nZoom=1" does not
        // even gain a final line break.
        EXPECT_EQ(ini.Text(), c.after);
        // Holds even where a later [Main] still has Zoom=5, because reading, like deleting, looks
        // only at the first section of that name.
        EXPECT_EQ(ini.ReadString("Main", "Zoom"), std::nullopt);
    }
}

}  // namespace
}  // namespace zt::records

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CommandLine.h"

#include <gtest/gtest.h>

namespace zt::ui {
namespace {

// Feeds argument lists, without a program name, to ReadCommandLine and checks the four parts of
// its result: Exit, Start, Window and ForcedLanguage. An empty Exit means that the game starts;
// otherwise it holds the exit code and the texts to print. Each test keeps its cases in a table
// and parses every row afresh. Here out and err are fragments to be found in the printed text, not
// the whole of it.
struct Case {
    std::vector<std::string> args;
    int exitCode;  // -1: the game starts
    const char* out;
    const char* err;
};

TEST(CommandLineTest, Outcomes) {
    // The rows fix a few rules. The game's own options take a value only after an equals sign, so
    // "--zoom 150" fails, while Qt's options may take the next argument, whatever it looks like.
    // The zoom limits 100 and 1000 are themselves allowed. Long options of the game need two
    // dashes, and language codes must match in case. A wrong option ahead of --help still ends
    // with code 2.
    const Case cases[] = {
        {{}, -1, "", ""},
        // Qt's options pass, with their values, in both spellings.
        {{"-platform", "offscreen"}, -1, "", ""},
        {{"--platform", "offscreen", "-reverse"}, -1, "", ""},
        {{"-style=fusion", "-qwindowgeometry", "640x480+0+0"}, -1, "", ""},
        {{"--help"}, 0, "Usage: zantrope", ""},
        {{"-h"}, 0, "Usage: zantrope", ""},
        {{"--version"}, 0, "zantrope ", ""},
        {{"-platform", "offscreen", "--version"}, 0, "zantrope ", ""},
        // A value is never read as an option.
        {{"-style", "--help"}, -1, "", ""},
        {{"--bogus"}, 2, "", "unknown option '--bogus'"},
        {{"-x"}, 2, "", "unknown option '-x'"},
        {{"-reverse=1"}, 2, "", "unknown option"},
        {{"-platform"}, 2, "", "needs a value"},
        // One library to play with, and a preset board.
        {{"game.dxg"}, -1, "", ""},
        {{"--large", "-style", "fusion", "game.dxg"}, -1, "", ""},
        {{"game.dxg", "more.dxg"}, 2, "", "unexpected argument 'more.dxg'"},
        {{""}, 2, "", "unexpected argument ''"},
        {{"-small"}, 2, "", "unknown option '-small'"},
        {{"-"}, 2, "", "unexpected argument"},
        {{"--bogus", "--help"}, 2, "", "Usage: zantrope"},
        {{"--zoom=150", "--fullscreen"}, -1, "", ""},
        {{"--zoom=100"}, -1, "", ""},
        {{"--zoom=1000", "-platform", "offscreen"}, -1, "", ""},
        {{"--help"}, 0, "--zoom=PERCENT", ""},
        {{"--help"}, 0, "--fullscreen", ""},
        {{"--zoom=99"}, 2, "", "--zoom=PERCENT, 100 to 1000"},
        {{"--zoom=1001"}, 2, "", "100 to 1000"},
        {{"--zoom=150%"}, 2, "", "100 to 1000"},
        {{"--zoom"}, 2, "", "100 to 1000"},
        {{"--zoom", "150"}, 2, "", "100 to 1000"},
        {{"--fullscreen=1"}, 2, "", "unknown option"},
        {{"--language=en", "--small"}, -1, "", ""},
        {{"--language=ru", "-platform", "offscreen"}, -1, "", ""},
        {{"--help"}, 0, "--language=CODE", ""},
        {{"--language=de", "--language=pt_BR", "--language=uk"}, -1, "", ""},
        {{"--language=pt"}, 2, "", "one of ru en de fr es it pt_BR pl uk"},
        {{"--language=eo"}, 2, "", "one of ru en de fr es it pt_BR pl uk"},
        {{"--language=EN"}, 2, "", "one of ru en de fr es it pt_BR pl uk"},
        {{"--language"}, 2, "", "one of ru en de fr es it pt_BR pl uk"},
        {{"--language", "en"}, 2, "", "one of ru en de fr es it pt_BR pl uk"},
        {{"-language=en"}, 2, "", "unknown option"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        // Adds the arguments to any failure below, since all rows share the same few checks.
        SCOPED_TRACE(shown);
        const auto outcome = ReadCommandLine(c.args).Exit;
        if (c.exitCode < 0) {
            EXPECT_FALSE(outcome.has_value());
            // With no exit outcome there is no code or text to compare.
            continue;
        }
        // An ASSERT, because the lines below dereference the optional; a failure here ends the
        // test, not just this row.
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->ExitCode, c.exitCode);
        EXPECT_NE(outcome->Out.find(c.out), std::string::npos) << outcome->Out;
        EXPECT_NE(outcome->Err.find(c.err), std::string::npos) << outcome->Err;
        // Each exit code has one output: 0 leaves Err empty, and 2 leaves Out empty, so usage text
        // shown after a wrong option goes to Err.
        if (c.exitCode == 0) {
            EXPECT_TRUE(outcome->Err.empty());
        }
        if (c.exitCode == 2) {
            EXPECT_TRUE(outcome->Out.empty());
        }
    }
}

TEST(CommandLineTest, StartRequests) {
    struct Request {
        std::vector<std::string> args;
        int preset;
        const char* library;
    };
    // Presets are numbered 0 for small, 1 for medium and 2 for large, and -1 means none was asked
    // for. A library may stand before or after the options. When the program is going to exit,
    // Start keeps its defaults, so --large beside --help still gives -1.
    const Request cases[] = {
        {{}, -1, ""},
        {{"--small"}, 0, ""},
        {{"--medium", "-platform", "offscreen"}, 1, ""},
        {{"--small", "--large"}, 2, ""},  // the last one counts
        {{"-style", "x.dxg"}, -1, ""},    // a value of Qt's, not a library
        {{"-platform", "offscreen", "/data/a b.dxg", "--medium"}, 1, "/data/a b.dxg"},
        {{"--help", "--large"}, -1, ""},  // the program does not start
    };
    for (const Request& c : cases) {
        const StartRequest start = ReadCommandLine(c.args).Start;
        EXPECT_EQ(start.Preset, c.preset);
        EXPECT_EQ(start.Library, c.library);
    }
}

TEST(CommandLineTest, WindowChoice) {
    // An empty optional means that the option was not given, which is not the same as a zoom of
    // 100 or a window that is not full screen. Zoom follows the last value given: 125 and then 150
    // leaves 150.
    const struct {
        std::vector<std::string> args;
        std::optional<int> zoom;
        std::optional<bool> fullScreen;
    } cases[] = {
        {{}, std::nullopt, std::nullopt},
        {{"-platform", "offscreen"}, std::nullopt, std::nullopt},
        {{"--zoom=250"}, 250, std::nullopt},
        {{"--fullscreen", "--zoom=125", "--zoom=150"}, 150, true},
        {{"-style", "--zoom=200", "-title", "--fullscreen"}, std::nullopt, std::nullopt},  // values of Qt's
        {{"--zoom=200", "--help"}, std::nullopt, std::nullopt},                            // no start
    };
    for (const auto& c : cases) {
        const WindowChoice choice = ReadCommandLine(c.args).Window;
        // Both sides are optionals, so this also fails when one is empty and the other is not.
        EXPECT_EQ(choice.ZoomPercent, c.zoom);
        EXPECT_EQ(choice.FullScreen, c.fullScreen);
    }
}

TEST(CommandLineTest, LanguageChoice) {
    // No language on the command line leaves the choice empty rather than falling back to one.
    // Brazilian Portuguese is accepted with an underscore or a hyphen, and both give the same
    // value.
    const struct {
        std::vector<std::string> args;
        std::optional<Language> language;
    } cases[] = {
        {{}, std::nullopt},
        {{"-platform", "offscreen", "--small"}, std::nullopt},
        {{"--language=en"}, Language::English},
        {{"--language=ru", "game.dxg"}, Language::Russian},
        {{"--language=ru", "--language=en"}, Language::English},  // the last one counts
        {{"--language=de"}, Language::German},
        {{"--language=fr"}, Language::French},
        {{"--language=es"}, Language::Spanish},
        {{"--language=it"}, Language::Italian},
        {{"--language=pt_BR"}, Language::PortugueseBrazil},
        {{"--language=pt-BR"}, Language::PortugueseBrazil},
        {{"--language=pl"}, Language::Polish},
        {{"--language=uk"}, Language::Ukrainian},
    };
    // A row that was refused would leave the language empty and fail here, so Exit is not checked
    // again.
    for (const auto& c : cases) EXPECT_EQ(ReadCommandLine(c.args).ForcedLanguage, c.language);
}

}  // namespace
}  // namespace zt::ui

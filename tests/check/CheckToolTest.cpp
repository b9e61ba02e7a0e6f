// zovrane-check, run as a separate process: its output, its exit status,
// its answers to bad arguments and unusable files, and what it links.
#include "CheckToolFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// The unchanged Scenario() text is the baseline: later tests replace lines in it and expect
// findings only for what they replaced, so a finding here would disturb their exact comparisons
// too.
TEST_F(CheckToolTest, SoundScenarioPrintsNothingAndSucceeds)
{
    const std::string map = File("Map101", "Map101\r\n75\r\n1\r\n\r\n\r\n\r\n\r\n\r\n1 2 3\r\nend\r\n");
    const Result r = Run({ "--map", map, "--scenario", File("Scenario1", Scenario()) });
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

TEST_F(CheckToolTest, WarningsOnlyPrintTheirLinesAndSucceed)
{
    const std::string s = File(
        "Scenario1", Scenario({ { 1, "29\t" }, { 8, "0\t0\t9\t14\t1" }, { 13, "Mill\t\t\t3\t12\t0" } }));
    const Result r = Run({ "--scenario", s });
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
        s + ":1: warning: the scenario has no name: read back it is named \"29\"\n" + s
            + ":8: warning: US 1 and GE 1 overlap in rows 0 to 14, columns 8 to 9\n" + s
            + ":13: warning: victory location 2 (Mill) at row 12, column 3 is worth no points: read back "
              "it is no flag\n");
}

TEST_F(CheckToolTest, ErrorsAreListedInLineOrderAndFail)
{
    // GE 3 saved between its two clicks, US 2 corners off the grid.
    const std::string s = File("Scenario1", Scenario({ { 10, "20\t10\t\t\t1" }, { 5, "30\t3\t31\t4\t1" } }));
    const Result r = Run({ "--scenario", s });
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
        s
            + ":5: error: US 2 is switched on, but its corner texts \"3\", \"30\", \"4\", \"31\" name no "
              "rectangle on the grid (rows 0 to 14, columns 0 to 24)\n"
            + s
            + ":10: error: GE 3 has only its first corner (row 10, column 20): its second corner "
              "was never clicked, so the game gets no rectangle\n");
}

TEST_F(CheckToolTest, MapNamedByTheScenarioIsComparedWithTheMapGiven)
{
    const std::string map = File("Map102", "Map102\r\n75\r\n0\r\n\r\n\r\n\r\n\r\n\r\nend\r\n");
    const std::string s = File("Scenario1", Scenario());
    // Both options are written with an equals sign here, while other tests pass the value as the
    // next argument; the two forms must work alike. A differing map name is only a warning, so the
    // status stays 0.
    const Result r = Run({ "--scenario=" + s, "--map=" + map });
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(
        r.out, s + ":3: warning: the scenario names the map \"Map101\", but the map loaded is \"Map102\"\n");
}

// A map file whose name is not ASCII matches a scenario that names it as
// the editor saves it (its Windows-1252 bytes), and a finding that quotes a
// name prints it in UTF-8.
TEST_F(CheckToolTest, NonAsciiMapNamesCompareAsTheEditorSavesThem)
{
    // The first line inside the file is plain "Map", so the match can only come from the file's
    // name. That name is in UTF-8 (C3 A9), while the scenario holds the same letter as the single
    // byte E9.
    const std::string map = File("Map\xC3\xA9", "Map\r\n75\r\n0\r\n\r\n\r\n\r\n\r\n\r\nend\r\n");
    const Result same = Run({ "--scenario", File("Scenario1", Scenario({ { 3, "Map\xE9" } })), "--map", map });
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.out, "");

    // Byte 80 is the euro sign in Windows-1252, so the finding must print it as the three UTF-8
    // bytes E2 82 AC.
    const std::string other = File("Scenario2", Scenario({ { 3, "Map\x80" } }));
    const Result differs = Run({ "--scenario", other, "--map", map });
    EXPECT_EQ(differs.out,
        other + ":3: warning: the scenario names the map \"Map\xE2\x82\xAC\", but the map loaded is \"Map\xC3\xA9\"\n");
}

TEST_F(CheckToolTest, SoundDeployFilePrintsNothing)
{
    // The deploy lines give column before row: the rifle's 9 5, 10 5 and 10 6 lie in US 1 (columns
    // 8 to 12), and the tank's 1 7, 2 7 and 2 8 in GE 1 (columns 0 to 4).
    const Result r
        = Run({ "--scenario", File("Scenario1", Scenario()), "--deploy", File("Deploy1", Deploy()) });
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

TEST_F(CheckToolTest, GermanTankOutsideTheRedZoneIsAnErrorOnItsLine)
{
    // Only the middle pair changes, to column 20, row 3. The first and third positions stay inside
    // GE 1, so exactly one position is reported.
    const std::string d = File("Deploy1", Deploy({ { 6, "TANK            1 7   20 3   2 8" } }));
    const Result r = Run({ "--scenario", File("Scenario1", Scenario()), "--deploy", d });
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
        d
            + ":6: error: TANK, GERMAN SIDE 0 slot 01, position 2 of 3 (row 3, column 20) lies "
              "outside every switched-on GE setup zone\n");
}

TEST_F(CheckToolTest, ScenarioFindingsComeBeforeDeployFindings)
{
    const std::string s = File("Scenario1", Scenario({ { 1, "29\t" } }));
    // A rifle never placed, and a machine gun between the German and the
    // hypothetical blocks, which the reader puts in the NO section AMERICAN SIDE 1.
    const std::string d = File("Deploy1",
        Deploy(
            { { 2, "RIFLE           -2 -2   -2 -2   10 6" }, { 8, "\r\nMACHINEGUN      9 5   9 6   9 7" } }));
    // The deploy file is named first on the command line to show that the order of the findings
    // does not follow the order of the arguments.
    const Result r = Run({ "--deploy", d, "--scenario", s });
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
        s + ":1: warning: the scenario has no name: read back it is named \"29\"\n" + d
            + ":2: error: RIFLE, AMERICAN SIDE 0 slot 01: positions 1 and 2 of 3 were never placed "
              "(saved as -2 -2)\n"
            + d
            + ":9: warning: AMERICAN SIDE 1 is set to NO but holds 1 unit: saved without the "
              "section's header and closing line\n");
    // The reader's note goes to standard error, apart from the findings, so it does not disturb
    // the exact comparison of standard output above.
    EXPECT_NE(r.err.find(d + ": note: Line 9 has no section header"), std::string::npos) << r.err;
}

TEST_F(CheckToolTest, DeployFileTheReaderRefusesExitsWithTwo)
{
    // The scenario is sound, so the status 2 below can only come from the deploy file.
    const std::string s = File("Scenario1", Scenario());
    const std::string d = File("Deploy1", "Ridge\r\n");
    const std::string s2 = File("Deploy2", "29\tRidge\r\n");
    const std::pair<std::string, std::string> cases[] = {
        { d, "zovrane-check: cannot read deploy file '" + d + "': This is not a deploy file. Line 1: " },
        { s2, "zovrane-check: cannot read deploy file '" + s2 + "': it looks like a scenario file, not a deploy file "
              "(line 1 begins with \"29\" and a tab)\n" },
        { Path("missing"), "zovrane-check: cannot read deploy file '" + Path("missing") + "': No such file" },
        // A regular file whose read fails: the tool's own memory at address 0.
        { "/proc/self/mem", "zovrane-check: cannot read deploy file '/proc/self/mem': read error" },
    };
    for (const auto& [path, message] : cases) {
        const Result r = Run({ "--scenario", s, "--deploy", path });
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind(message, 0), 0u) << r.err;
    }
}

TEST_F(CheckToolTest, HelpGoesToStandardOutput)
{
    const Result r = Run({ "--help" });
    EXPECT_EQ(r.status, 0);
    // Only the usage line is fixed; the help text after it may change without breaking the test.
    EXPECT_EQ(r.out.rfind(
                  "Usage: zovrane-check [--map MAPFILE] --scenario SCENARIOFILE [--deploy DEPLOYFILE]\n", 0),
        0u);
    EXPECT_EQ(r.err, "");
}

TEST_F(CheckToolTest, WrongArgumentsExitWithTwo)
{
    const std::string s = File("Scenario1", Scenario());
    // Covered are a missing scenario option, options without a value (at the end, or empty after
    // the equals sign), an unknown option, a stray word and unknown formats. Format names are
    // case-sensitive: "JSON" is refused although "json" is accepted.
    const std::vector<std::string> cases[] = {
        {},
        { "--scenario" },
        { "--map", "x" },
        { "--scenario", s, "--bogus" },
        { "--scenario", s, "extra" },
        { "--scenario=" },
        { "--scenario", s, "--map" },
        { "--scenario", s, "--format", "xml" },
        { "--scenario", s, "--format=JSON" },
        { "--scenario", s, "--format" },
    };
    for (const auto& args : cases) {
        const Result r = Run(args);
        EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("(try --help)"), std::string::npos) << r.err;
    }
}

TEST_F(CheckToolTest, UnreadableFilesExitWithTwo)
{
    const std::string s = File("Scenario1", Scenario());
    // On Linux a folder can be opened for reading and fails only at the read, so this case reaches
    // a different failure from the missing file.
    fs::create_directory(Path("folder"));
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        { { "--scenario", Path("missing") },
            "cannot read scenario file '" + Path("missing") + "': No such file" },
        { { "--scenario", Path("folder") },
            "cannot read scenario file '" + Path("folder") + "': Is a directory" },
        { { "--scenario", s, "--map", Path("missing") }, "cannot read map file '" + Path("missing") + "'" },
        { { "--scenario", "/proc/self/mem" }, "cannot read scenario file '/proc/self/mem': read error" },
    };
    for (const auto& [args, message] : cases) {
        const Result r = Run(args);
        EXPECT_EQ(r.status, 2) << message;
        // Where the map is missing, the scenario itself is sound, and still nothing may reach
        // standard output.
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("zovrane-check: " + message, 0), 0u) << r.err;
    }
}

// A path is printed with its control characters escaped: a name holding a
// line feed cannot forge a finding of its own, and one finding is one line.
TEST_F(CheckToolTest, PathsPrintTheirControlCharactersEscaped)
{
    // The slashes make this a path of several parts: a folder "S" ending in a line feed, "etc"
    // inside it, and a file whose name holds a tab, an escape character and a final backslash.
    const std::string forged = "S\n/etc/passwd:1: error: forged\t\x1b[2K\\";
    // Backslashes are doubled too, so that a real backslash followed by an n cannot be confused
    // with an escaped line feed.
    const std::string quoted = "S\\n/etc/passwd:1: error: forged\\t\\x1b[2K\\\\";
    const std::string dir = m_dir.Path("");
    const std::string scenario = dir + forged;
    fs::create_directories(fs::path(scenario).parent_path());
    ASSERT_TRUE(WriteWholeFile(scenario, Scenario({ { 1, "29\t" } })));
    const std::string deploy = scenario + "D";
    // A unit line without a header lands in AMERICAN SIDE 0, which is then set to NO. Its unplaced
    // positions are no error there, so the run gives one warning and one note, with status 0.
    ASSERT_TRUE(WriteWholeFile(deploy, "RIFLE           -2 -2   -2 -2   -2 -2\r\n\r\n"));
    const Result r = Run({ "--scenario", scenario, "--deploy", deploy });
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
        dir + quoted + ":1: warning: the scenario has no name: read back it is named \"29\"\n" + dir + quoted
            + "D:1: warning: AMERICAN SIDE 0 is set to NO but holds 1 unit: saved without the section's "
              "header and closing line\n");
    EXPECT_EQ(r.err.rfind(dir + quoted + "D: note: Line 1 has no section header", 0), 0u) << r.err;
    // The path holds a line feed, so a second one here would mean that it was printed raw.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;

    // The added line feed names a file that does not exist, which takes the path through the error
    // message as well.
    const Result missing = Run({ "--scenario", scenario + "\n" });
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "zovrane-check: cannot read scenario file '" + dir + quoted + "\\n': No such file or directory\n");
    const Result option = Run({ "--bogus\nx" });
    EXPECT_EQ(option.err, "zovrane-check: unknown option --bogus\\nx (try --help)\n");
}

// What the tool writes must get there: findings or help that cannot be
// written to standard output are told on standard error with status 2, and
// notes that cannot be written to standard error give status 2 too. A run
// that has nothing to write succeeds wherever its output goes.
TEST_F(CheckToolTest, OutputThatCannotBeWrittenIsAnError)
{
    // The three files separate the streams: the first gives no output, the second one warning on
    // standard output, the third also a note on standard error.
    const std::string quiet = File("Scenario1", Scenario());
    const std::string warned = File("Scenario2", Scenario({ { 1, "29\t" } }));
    const std::string noted = File("Deploy1", "RIFLE           -2 -2   -2 -2   -2 -2\r\n\r\n");
    const std::string full = "No space left on device";
    // An empty out or err means the fixture's own file. Writes to /dev/full fail with "No space
    // left on device", which stands in for a full disk.
    const struct {
        const char* what;
        std::vector<std::string> args;
        const char* out;
        const char* err;
        int status;
        std::string errText; ///< standard error, when it is read
    } cases[] = {
        { "findings to a full disk", { "--scenario", warned }, "/dev/full", "", 2,
            "zovrane-check: cannot write to standard output: " + full + "\n" },
        { "help to a full disk", { "--help" }, "/dev/full", "", 2,
            "zovrane-check: cannot write to standard output: " + full + "\n" },
        { "nothing to write", { "--scenario", quiet }, "/dev/full", "", 0, "" },
        { "notes to a full disk", { "--scenario", quiet, "--deploy", noted }, "", "/dev/full", 2, "" },
        { "findings written, status kept", { "--scenario", warned }, "", "", 0, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A run whose standard error goes to /dev/full does not touch this file, so without the
        // removal Run would hand back the text of an earlier case.
        fs::remove(Path("err"));
        const Result r = Run(c.args, c.out, c.err);
        EXPECT_EQ(r.status, c.status);
        // With /dev/full there is nothing to read back, so such a case is judged by its status
        // alone.
        if (*c.err == '\0') {
            EXPECT_EQ(r.err, c.errText);
        }
    }
}

// A map named with a character the game's files cannot hold is refused, as
// the editor's Load Map refuses it: the scenario could never name it.
TEST_F(CheckToolTest, MapNamedWithACharacterTheGameCannotHoldExitsWithTwo)
{
    // The bytes C4 81 are U+0101 in UTF-8, a letter that Windows-1252 lacks, unlike the E9 letter
    // accepted above.
    const std::string map = File("Map\xc4\x81", "Map\r\n75\r\n1\r\n\r\n\r\n\r\n\r\n\r\n1 2 3\r\nend\r\n");
    const Result r = Run({ "--map", map, "--scenario", File("Scenario1", Scenario()) });
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "zovrane-check: cannot read map file '" + map + "': its name holds the character \"\xc4\x81\" "
                     "(U+0101), which the game's files cannot hold: rename the map file\n");
}

// The tool must run where no display libraries are installed.
TEST_F(CheckToolTest, LinksNoQt)
{
    // Without ldd the libraries cannot be listed, so the test is skipped instead of failing.
    if (std::system("command -v ldd >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no ldd";
    const std::string command = "ldd " + Quoted(ZOVRANE_CHECK_EXE) + " >" + Quoted(Path("ldd"));
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string libraries = ReadWholeFile(Path("ldd"));
    // This shows that ldd really listed libraries; an empty text would pass the Qt check below
    // without proving anything.
    EXPECT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
    EXPECT_EQ(libraries.find("libQt"), std::string::npos) << libraries;
}

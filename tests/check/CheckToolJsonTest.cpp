// zovrane-check --format json, run as a separate process: the document
// parses back and holds the findings the text output lists, as valid UTF-8
// whatever bytes the names and paths hold.
#include "CheckToolFixture.h"
#include "doc/ZPrintable.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
/// The lines of a CR LF file, without their line ends.
std::vector<std::string> LinesOf(const std::string& path)
{
    std::vector<std::string> lines;
    std::istringstream in(ReadWholeFile(path));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(0, line.size() - 1));
    return lines;
}

const std::string kExamples = ZOVRANE_EXAMPLES;

/// The bytes of the path a finding names: "file_hex" when it is there.
std::string PathBytes(const json& finding)
{
    if (!finding.contains("file_hex"))
        return finding.at("file").get<std::string>();
    const std::string hex = finding.at("file_hex").get<std::string>();
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

/// The line the text output prints for a finding of the document: the path
/// and the text with their control characters escaped.
std::string TextLine(const json& finding)
{
    std::string line = Printable(PathBytes(finding));
    if (!finding.at("line").is_null())
        line += ":" + std::to_string(finding.at("line").get<int>());
    return line + ": " + finding.at("severity").get<std::string>() + ": "
        + Printable(finding.at("text").get<std::string>()) + "\n";
}

class CheckToolJsonTest : public CheckToolTest {
protected:
    /// Runs the tool with args and --format json; the document parsed
    /// (strictly: invalid UTF-8 or a bare control character fails).
    json RunJson(std::vector<std::string> args, int& status) const
    {
        args.push_back("--format=json");
        const Result r = Run(args);
        status = r.status;
        try {
            return json::parse(r.out);
        } catch (const json::exception& e) {
            ADD_FAILURE() << e.what() << "\n" << r.out;
            return json();
        }
    }

    /// Files whose findings quote a name full of characters JSON escapes
    /// and Windows-1252 bytes, in paths that are not ASCII: a scenario file
    /// (in a folder whose name is not UTF-8) where US 1 overlaps GE 1 in
    /// columns 0 to 2 and victory location 1 has no points, and a deploy
    /// file with a rifle never placed and a tank outside the German zones.
    std::pair<std::string, std::string> HostileFiles() const
    {
        const std::string folder = Path(kOddFolder);
        fs::create_directory(folder);
        const std::string scenario = folder + "/S";
        EXPECT_TRUE(WriteWholeFile(scenario, Scenario({ { 4, "0\t0\t2\t14\t1" },
            { 8, "0\t0\t4\t14\t1" }, { 12, std::string(kOddName) + "\t\t\t3\t12\t0" } })));
        const std::string deploy = File("D\xC3\xA9ploiement",
            Deploy(
                { { 2, "RIFLE           1 5   -2 -2   2 6" }, { 6, "TANK            20 3   2 7   2 8" } }));
        return { scenario, deploy };
    }

    static constexpr const char* kOddFolder = "a\"b\\c\nd\xFF\x80 e\xE2\x82";
    static constexpr const char* kOddName = "Mi\"l\\l\x01\x7F\x80\x81\xE9\rx";
};
} // namespace

// Over the example files, changed ones and hostile names: the document's
// findings are the text output's, in its order, with the same exit status,
// and the counts add them up; --format=text is the default's output.
TEST_F(CheckToolJsonTest, HoldsTheFindingsOfTheTextOutput)
{
    std::vector<std::string> scenario = LinesOf(kExamples + "/Scenario01");
    scenario[7] = "4\t0\t24\t14\t1"; // GE 1 now overlaps US 2
    scenario[13] = "Road bridge\t\t\t14\t7\t0";
    std::vector<std::string> deploy = LinesOf(kExamples + "/Deploy01");
    deploy[1] = "RIFLE           20 6   1 7   1 8";
    deploy[2] = "RIFLE           -2 -2   1 4   2 4";
    const std::string changedScenario = File("Scenario01", CrLfFile(scenario));
    const std::string changedDeploy = File("Deploy01", CrLfFile(deploy));

    const auto [hostileScenario, hostileDeploy] = HostileFiles();

    const struct {
        const char* what;
        std::vector<std::string> args;
        int findings;
    } cases[] = {
        { "the examples",
            { "--map", kExamples + "/Map01", "--scenario", kExamples + "/Scenario01", "--deploy",
                kExamples + "/Deploy01" },
            0 },
        { "the examples changed",
            { "--map", kExamples + "/Map01", "--scenario", changedScenario, "--deploy", changedDeploy }, 4 },
        { "hostile names", { "--scenario", hostileScenario, "--deploy", hostileDeploy }, 4 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Result text = Run(c.args);
        std::vector<std::string> args = c.args;
        args.push_back("--format=text");
        const Result named = Run(args);
        EXPECT_EQ(named.out, text.out);
        EXPECT_EQ(named.status, text.status);
        int status = -1;
        const json document = RunJson(c.args, status);
        EXPECT_EQ(status, text.status);

        std::string lines;
        int errors = 0;
        int warnings = 0;
        for (const json& finding : document.at("findings")) {
            lines += TextLine(finding);
            const std::string severity = finding.at("severity").get<std::string>();
            errors += severity == "error";
            warnings += severity == "warning";
        }
        EXPECT_EQ(lines, text.out);
        EXPECT_EQ(document.at("findings").size(), static_cast<std::size_t>(c.findings)) << text.out;
        EXPECT_EQ(document.at("errors"), errors);
        EXPECT_EQ(document.at("warnings"), warnings);
        EXPECT_EQ(status, errors > 0 ? 1 : 0);
    }
}

// A path that is not UTF-8 is given with U+FFFD for its stray bytes and in
// hex; a UTF-8 path as it is; names from the files' Windows-1252 bytes in
// UTF-8; cells as rows and columns.
TEST_F(CheckToolJsonTest, NamesPathsAndCellsReadBackExactly)
{
    const auto [scenario, deploy] = HostileFiles();
    int status = -1;
    const json document = RunJson({ "--scenario", scenario, "--deploy", deploy }, status);
    EXPECT_EQ(status, 1);
    const json& findings = document.at("findings");
    ASSERT_EQ(findings.size(), 4u) << document.dump(2);

    const json& overlap = findings[0];
    // Two stray bytes, then the first two bytes of a three-byte sequence.
    EXPECT_EQ(overlap.at("file"), Path("a\"b\\c\nd\xEF\xBF\xBD\xEF\xBF\xBD e\xEF\xBF\xBD") + "/S");
    std::string hex;
    for (const char c : scenario) {
        static const char kDigits[] = "0123456789abcdef";
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[c & 0xF];
    }
    EXPECT_EQ(overlap.at("file_hex"), hex);
    EXPECT_EQ(overlap.at("line"), 8);
    EXPECT_EQ(overlap.at("severity"), "warning");
    json cells = json::array();
    for (int row = 0; row < 15; ++row)
        for (int column = 0; column < 3; ++column)
            cells.push_back({ { "row", row }, { "column", column } });
    EXPECT_EQ(overlap.at("cells"), cells);

    const json& victory = findings[1];
    EXPECT_EQ(victory.at("line"), 12);
    EXPECT_EQ(victory.at("text"),
        "victory location 1 (Mi\"l\\l\x01\x7F\xE2\x82\xAC\xC2\x81\xC3\xA9\rx) at row 12, column 3 is "
        "worth no points: read back it is no flag");
    EXPECT_EQ(victory.at("cells"), json::parse(R"([{"row": 12, "column": 3}])"));

    const json& rifle = findings[2];
    EXPECT_EQ(rifle.at("file"), deploy);
    EXPECT_FALSE(rifle.contains("file_hex"));
    EXPECT_EQ(rifle.at("line"), 2);
    EXPECT_EQ(rifle.at("severity"), "error");
    EXPECT_EQ(rifle.at("cells"), json::array());
    const json& tank = findings[3];
    EXPECT_EQ(tank.at("line"), 6);
    EXPECT_EQ(tank.at("severity"), "error");
    EXPECT_EQ(tank.at("cells"), json::parse(R"([{"row": 3, "column": 20}])"));
    EXPECT_EQ(document.at("errors"), 2);
    EXPECT_EQ(document.at("warnings"), 2);
}

// A file that cannot be read prints no document: the reason goes to
// standard error and the exit status is 2, as in the text format.
TEST_F(CheckToolJsonTest, UnreadableFilePrintsNoDocument)
{
    const Result r = Run({ "--format", "json", "--scenario", Path("missing") });
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("zovrane-check: cannot read scenario file", 0), 0u) << r.err;
}

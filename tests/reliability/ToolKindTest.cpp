// The kind table through both command-line tools, each file in each of
// their places: a file plainly of another kind than its place wants ends
// the run with one line that says what it looks like and exit status 2;
// every other file is read.
#include "BadInputSupport.h"
#include "ToolRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using BadInput::KindRow;

namespace {
const std::string kGoodMap = ZOVRANE_FIXTURES "/map_worked_example.txt";
const std::string kGoodScenario = ZOVRANE_FIXTURES "/scenario_defaults.txt";

class ToolKindTest : public ::testing::TestWithParam<std::tuple<KindRow, std::string>> {
protected:
    /// Runs program with args, in which "FILE" stands for the row's file;
    /// checks the outcome for a file in the reader's place.
    void Check(const std::string& program, const char* tool, std::vector<std::string> args, bool ownKindSucceeds)
    {
        const auto& [row, reader] = GetParam();
        ASSERT_TRUE(m_dir.isValid());
        const std::string dir = m_dir.path().toStdString();
        const std::string file = dir + "/File07";
        ASSERT_TRUE(WriteWholeFile(file, row.bytes));
        for (std::string& arg : args)
            arg = arg == "FILE" ? file : arg == "OUT" ? dir + "/out.png" : arg;
        const ToolOutcome outcome = RunTool(program, args, {dir + "/stderr.txt", dir + "/stdout.txt", 0});
        ASSERT_TRUE(outcome.finished);
        ASSERT_FALSE(outcome.signalled) << outcome.errorText;
        if (!row.looksLike.empty() && row.looksLike != reader) {
            EXPECT_EQ(outcome.exitCode, 2);
            EXPECT_EQ(outcome.errorText,
                      std::string(tool) + ": " + BadInput::RefusalLine(BadInput::AsRefusedRow(row), reader, file));
            EXPECT_EQ(outcome.outputText, "");
            return;
        }
        EXPECT_EQ(outcome.errorText.find(" looks like a "), std::string::npos) << outcome.errorText;
        if (row.looksLike == reader) {
            if (ownKindSucceeds)
                EXPECT_EQ(outcome.exitCode, 0) << outcome.errorText;
            else
                EXPECT_TRUE(outcome.exitCode == 0 || outcome.exitCode == 1) << outcome.errorText;
        }
    }

    QTemporaryDir m_dir;
};

std::vector<std::string> CheckArgs(const std::string& reader)
{
    if (reader == "map")
        return {"--map", "FILE", "--scenario", kGoodScenario};
    if (reader == "scenario")
        return {"--scenario", "FILE"};
    return {"--scenario", kGoodScenario, "--deploy", "FILE"};
}

std::vector<std::string> RenderArgs(const std::string& reader)
{
    if (reader == "map")
        return {"FILE", "OUT"};
    if (reader == "scenario")
        return {kGoodMap, "OUT", "--scenario", "FILE"};
    return {kGoodMap, "OUT", "--deploy", "FILE"};
}
} // namespace

TEST_P(ToolKindTest, CheckRefusesAFilePlainlyOfAnotherKind)
{
    // A check of what it reads may find errors: exit status 1.
    Check(ZOVRANE_CHECK, "zovrane-check", CheckArgs(std::get<1>(GetParam())), false);
}

TEST_P(ToolKindTest, RendererRefusesAFilePlainlyOfAnotherKind)
{
    Check(ZOVRANE_RENDER, "zovrane-render", RenderArgs(std::get<1>(GetParam())), true);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ToolKindTest,
                         ::testing::Combine(::testing::ValuesIn(BadInput::KindRows()),
                                            ::testing::ValuesIn(BadInput::KindReaders())),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + "_as_" + std::get<1>(info.param);
                         });

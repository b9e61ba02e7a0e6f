// The question before unsaved work is lost names what is unsaved: one file
// or both, each by its name when it has one.
#include "doc/ZovraneDoc.h"
#include "ui/qt/ZUnsavedQuestion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The expected texts show the rules: a file with a path is named by the last part of that path in
// quotes, a file without one only by its kind, and two files are joined by "and" with the verb
// turned to "have". A path on one file does not affect how the other is named.
TEST(UnsavedQuestionTest, NamesWhatIsUnsaved)
{
    constexpr ZSavedFiles::File kScenario = ZSavedFiles::kScenarioFile;
    constexpr ZSavedFiles::File kDeploy = ZSavedFiles::kDeployFile;
    struct Case {
        QString scenarioPath;
        QString deployPath;
        std::vector<ZSavedFiles::File> modified;
        std::string text;
    };
    const Case cases[] = {
        {{}, {}, {kScenario}, "The scenario has unsaved changes."},
        {"/a/Scenario01", {}, {kScenario}, "The scenario \"Scenario01\" has unsaved changes."},
        {{}, {}, {kDeploy}, "The deploy file has unsaved changes."},
        {{}, "/b/Deploy01", {kDeploy}, "The deploy file \"Deploy01\" has unsaved changes."},
        {{}, {}, {kScenario, kDeploy}, "The scenario and the deploy file have unsaved changes."},
        {"/a/Scenario01", "/b/Deploy01", {kScenario, kDeploy},
         "The scenario \"Scenario01\" and the deploy file \"Deploy01\" have unsaved changes."},
        {{}, "/b/Deploy01", {kScenario, kDeploy},
         "The scenario and the deploy file \"Deploy01\" have unsaved changes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CZovraneDoc doc;
        ZSavedFiles saved(doc);
        // Both files are marked in each case, even where the question is about one, so it is the
        // list given to Text that decides which files the sentence names; the paths decide how.
        saved.SetFileModified(kScenario, c.scenarioPath);
        saved.SetFileModified(kDeploy, c.deployPath);
        EXPECT_EQ(ZUnsavedQuestion::Text(saved, c.modified), c.text);
    }
}

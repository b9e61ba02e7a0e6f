// The editor's command line, in real copies: Qt's own options start the
// editor, whatever letters they hold; an unknown option ends it with a
// message.
#include "EditorCopies.h"

#include <gtest/gtest.h>

namespace {
class CommandLineProcessTest : public ::testing::Test {
protected:
    EditorCopies m_editors;
};
} // namespace

// A single-dash word of Qt's is no row of short options: "-reverse" holds
// a "v" and "-platformtheme" an "h", and neither may answer for --version
// or --help.
TEST_F(CommandLineProcessTest, QtsOwnOptionsStartTheEditor)
{
    const QStringList cases[] = {
        {QStringLiteral("-reverse")},
        {QStringLiteral("-platformtheme"), QStringLiteral("none")},
        {QStringLiteral("-qwindowtitle"), QStringLiteral("vh")},
    };
    for (const QStringList& arguments : cases) {
        QProcess& editor = *m_editors.Launch(arguments);
        EXPECT_TRUE(m_editors.WaitUntilServing(editor)) << arguments.join(' ').toStdString() << ": did not start";
        EXPECT_EQ(editor.readAllStandardOutput(), QByteArray()) << arguments.join(' ').toStdString();
        editor.kill();
        editor.waitForFinished(5000);
    }
}

TEST_F(CommandLineProcessTest, AnUnknownOptionEndsTheEditorWithAMessage)
{
    QProcess& editor = *m_editors.Launch({QStringLiteral("--no-such-option"), QStringLiteral("Scenario01")});
    ASSERT_TRUE(editor.waitForFinished(10000));
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(editor.exitCode(), 1);
    EXPECT_TRUE(editor.readAllStandardError().contains("Unknown option 'no-such-option'"));
}

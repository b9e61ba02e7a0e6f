#pragma once

#include "AppFixture.h"

#include "app/ZEditHistory.h"
#include "deploy/qt/ZDeployForm.h"
#include "EditorState.h"
#include "scenario/qt/ZScenarioForm.h"

#include <QAction>
#include <QFile>
#include <QPushButton>

#include <string>
#include <vector>

/// The editor given files at once, and the same files opened by hand with
/// the forms' own buttons, to compare.
class OpenFilesFixture : public AppFixture {
protected:
    static QString Example(const char* name)
    {
        return QStringLiteral(ZOVRANE_EXAMPLES "/") + QLatin1String(name);
    }
    static std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

    /// Everything opening can change: the document, both forms' controls,
    /// the last step of the edit history and the messages shown.
    struct Outcome {
        EditorState state;
        QString lastStep;
        std::vector<std::string> messages;
        bool operator==(const Outcome& other) const
        {
            return state == other.state && lastStep == other.lastStep && messages == other.messages;
        }
    };
    Outcome Now() const
    {
        Outcome outcome { {Doc().HistoryCopy(), EditorState::Shown(Frame().DeployForm(), Frame().ScenarioForm())},
                          Frame().History().UndoAction()->text(), {} };
        for (const ScriptedPrompter::Message& message : m_prompter.m_messages)
            outcome.messages.push_back(message.text);
        return outcome;
    }

    /// A freshly started editor in which map, scenario and deploy (any may
    /// be empty) are opened in that order with Load Map, Open and Load.
    Outcome ByHand(const QString& map, const QString& scenario, const QString& deploy)
    {
        Restart();
        if (!map.isEmpty()) {
            m_prompter.AnswerOpen(Bytes(map));
            Frame().ScenarioForm().findChild<QPushButton*>(QStringLiteral("loadMapButton"))->click();
        }
        if (!scenario.isEmpty()) {
            m_prompter.AnswerOpen(Bytes(scenario));
            Frame().ScenarioForm().findChild<QPushButton*>(QStringLiteral("openButton"))->click();
        }
        if (!deploy.isEmpty()) {
            m_prompter.AnswerOpen(Bytes(deploy));
            Frame().DeployForm().findChild<QPushButton*>(QStringLiteral("loadButton"))->click();
        }
        return Now();
    }
    /// The editor started afresh with files, as on its command line.
    Outcome Started(const QStringList& files)
    {
        Restart(files);
        return Now();
    }
    void Restart(const QStringList& files = {})
    {
        m_app.reset();
        m_prompter.m_messages.clear();
        EXPECT_TRUE(Start(files));
        // The files open from the event loop.
        QCoreApplication::sendPostedEvents(m_app.get(), QEvent::MetaCall);
    }
};

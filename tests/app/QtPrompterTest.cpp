// The real prompter's file dialogs: what the save dialog refuses, and
// folders shown without reading their files.
#include "AppFixture.h"

#include "QtFileText.h"
#include "app/ZQtPrompter.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

// Names the save dialog refuses inside itself: it shows why, stays open with
// the name, and nothing is made or changed on disk. A read-only file is
// refused for root too. The name is typed as a person types it, once the
// name field has the focus: after the dialog's folder has loaded, and at
// once, before that load ends (which must not take the name away).
TEST(QtPrompterTest, SaveDialogRefusesWhatCannotBeSaved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* what;
        QString name; ///< typed in the case's own folder, which holds a read-only Scenario01
        QString refusal;
    };
    const Case cases[] = {
        {"read-only file", QStringLiteral("Scenario01"),
         QStringLiteral("Scenario01\nThis file is set to read-only.")},
        {"folder missing", QStringLiteral("missing/Scenario02"), QStringLiteral("Scenario02\nPath does not exist.")},
        {"below a file", QStringLiteral("Scenario01/Scenario03"),
         QStringLiteral("Scenario03\nPath does not exist.")},
    };
    int folders = 0;
    for (const bool typedFirst : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) +
                         (typedFirst ? ", typed before the folder loaded" : ", typed after"));
            // A folder of the case's own, which the dialog has never shown,
            // so that it loads it anew.
            const QString folder = dir.filePath(QString::number(++folders));
            ASSERT_TRUE(QDir().mkdir(folder));
            const QString locked = folder + QStringLiteral("/Scenario01");
            {
                QFile file(locked);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("kept");
            }
            ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup |
                                                          QFile::ReadOther));
            QStringList refusals;
            QString typed;      // the dialog's name field as accepted
            QString shownAgain; // and when the dialog is seen again
            int dialogs = 0;
            ModalWatcher watcher([&](QWidget* modal) {
                if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    auto* model = dialog->findChild<QFileSystemModel*>();
                    if (++dialogs > 1 || !name || !model) {
                        shownAgain = name ? name->text() : QString();
                        dialog->reject();
                        return;
                    }
                    // The dialog is up and its name field has the focus, as
                    // it has for a person who starts typing.
                    if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == name; }, kWaitLimitMs)) {
                        ADD_FAILURE() << "the name field never had the focus";
                        dialog->reject();
                        return;
                    }
                    auto spy = std::make_shared<QSignalSpy>(model, &QFileSystemModel::directoryLoaded);
                    const auto loaded = [&, spy] {
                        return std::any_of(spy->cbegin(), spy->cend(), [&](const QList<QVariant>& args) {
                            return args.value(0).toString() == folder;
                        });
                    };
                    dialog->setDirectory(folder);
                    // Typed keys go straight to the name field, which has
                    // the focus, and no event is handled in between.
                    const auto type = [&] {
                        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
                        QTest::keyClicks(name, c.name);
                    };
                    if (typedFirst) {
                        // So the load of the folder ends after the typing.
                        type();
                        EXPECT_FALSE(loaded()) << "typed before the folder loaded";
                    }
                    EXPECT_TRUE(QTest::qWaitFor(loaded, kWaitLimitMs)) << "the folder loads";
                    if (!typedFirst)
                        type();
                    typed = name->text();
                    // Return as a person presses it, through the window (to
                    // the name completer's list should that be open);
                    // queued: the refusal is a message box, a modal loop of its own.
                    QMetaObject::invokeMethod(
                        dialog, [dialog] { QTest::keyClick(dialog->windowHandle(), Qt::Key_Return); },
                        Qt::QueuedConnection);
                } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    refusals << box->text();
                    const bool asks = box->standardButtons() & QMessageBox::Yes;
                    box->button(asks ? QMessageBox::Yes : QMessageBox::Ok)->click();
                }
            });
            // Should the dialog stay open unseen by the watcher after a
            // failure, it is closed instead of holding the test.
            QTimer deadline;
            deadline.setSingleShot(true);
            QObject::connect(&deadline, &QTimer::timeout, [] {
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
                        dialog->reject();
            });
            deadline.start(2 * kWaitLimitMs);
            ZQtPrompter prompter;
            EXPECT_EQ(prompter.SaveFileName({"Save Scenario", "Scenario files", ""}), std::nullopt);
            EXPECT_EQ(dialogs, 2) << "the same dialog, still open after the refusal";
            ASSERT_EQ(refusals.size(), 1) << refusals.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(refusals[0].startsWith(c.refusal)) << refusals[0].toStdString();
            EXPECT_EQ(typed.toStdString(), c.name.toStdString()) << "the name as typed";
            EXPECT_EQ(shownAgain.toStdString(), typed.toStdString())
                << "the name stays for the user to change";
            EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                      QStringList{QStringLiteral("Scenario01")});
            QFile file(locked);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), "kept");
        }
    }
}

namespace {
/// Files opened in a folder while it lives, from inotify: the names of the
/// files (not folders) opened or read there.
class OpenWatch {
public:
    explicit OpenWatch(const QString& folder) : m_nFd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_nFd >= 0)
            m_bActive = ::inotify_add_watch(m_nFd, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS) >= 0;
    }
    ~OpenWatch()
    {
        if (m_nFd >= 0)
            ::close(m_nFd);
    }
    bool Active() const { return m_bActive; }
    QStringList Opened() const
    {
        QStringList names;
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t n; (n = ::read(m_nFd, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && !(event->mask & IN_ISDIR))
                    names << QFile::decodeName(event->name);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        names.removeDuplicates();
        return names;
    }

private:
    int m_nFd;
    bool m_bActive = false;
};
} // namespace

// Showing a folder reads none of its files: a named pipe nobody writes to,
// a file nobody may read and files whose names tell nothing list at once,
// with their icons and types, and not one of them is opened. (Qt's own
// icon provider reads a file's first bytes to guess its type; in /proc
// that read never returns.)
TEST(QtPrompterTest, DialogsListAFolderWithoutOpeningItsFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray root = QFile::encodeName(dir.path());
    ASSERT_EQ(::mkfifo((root + "/pipe").constData(), 0644), 0);
    for (const char* name : {"unreadable", "Map101", "notes.txt", "picture.png"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n%PDF-1.4\n");
    }
    ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("unreadable")), QFileDevice::Permissions()));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const OpenWatch watch(dir.path());
    ASSERT_TRUE(watch.Active());

    struct Dialog {
        const char* name;
        std::function<std::optional<std::string>(ZQtPrompter&)> run;
    };
    const Dialog dialogs[] = {
        {"open", [](ZQtPrompter& p) { return p.OpenFileName({"Load Map", "Map files", "Map*.*"}); }},
        {"save", [](ZQtPrompter& p) { return p.SaveFileName({"Save As", "Scenario files", ""}); }},
    };
    for (const Dialog& d : dialogs) {
        SCOPED_TRACE(d.name);
        QStringList shown;
        ModalWatcher watcher([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* model = dialog ? dialog->findChild<QFileSystemModel*>() : nullptr;
            auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!model || !name) {
                modal->close();
                return;
            }
            dialog->setDirectory(dir.path());
            // As a user would: the folder typed into the name field, which
            // lists it in the completer too.
            name->clear();
            QTest::keyClicks(name, dir.path() + QLatin1Char('/'));
            const QModelIndex folder = model->index(dir.path());
            // The pipe is no file the dialogs show; the other five are.
            EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(folder) == 5; }, kWaitLimitMs));
            for (int row = 0; row < model->rowCount(folder); ++row) {
                const QModelIndex entry = model->index(row, 0, folder);
                model->data(entry, Qt::DecorationRole);
                shown << model->fileName(entry) + QLatin1Char(' ') + model->type(entry);
            }
            dialog->reject();
        });
        ZQtPrompter prompter;
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(d.run(prompter), std::nullopt);
        EXPECT_LT(clock.elapsed(), 10000) << "the dialog stayed responsive";
        shown.sort();
        EXPECT_EQ(shown.size(), 5) << shown.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("folder Folder"))) << shown.join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(watch.Opened().join(QLatin1Char(' ')).toStdString(), "") << "no file of the folder is opened";
    }
}

// A question shows one button for each answer it offers and gives back the
// one clicked; Escape gives the escape answer. The box is answered from the
// event loop it runs, once it is the modal widget.
TEST(QtPrompterTest, QuestionGivesTheAnswerChosen)
{
    struct Case {
        const char* name;
        std::vector<ZAnswer> answers;
        std::function<void(QMessageBox&)> act;
        ZAnswer expected;
    };
    const std::vector<Case> cases = {
        {"save", {ZAnswer::kSave, ZAnswer::kDiscard, ZAnswer::kCancel},
         [](QMessageBox& box) { box.button(QMessageBox::Save)->click(); }, ZAnswer::kSave},
        {"discard", {ZAnswer::kSave, ZAnswer::kDiscard, ZAnswer::kCancel},
         [](QMessageBox& box) { box.button(QMessageBox::Discard)->click(); }, ZAnswer::kDiscard},
        {"escape", {ZAnswer::kSave, ZAnswer::kDiscard, ZAnswer::kCancel},
         [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, ZAnswer::kCancel},
        {"restore", {ZAnswer::kRestore, ZAnswer::kDiscard},
         [](QMessageBox& box) {
             for (QAbstractButton* button : box.buttons())
                 if (button->text() == QStringLiteral("&Restore"))
                     button->click();
         },
         ZAnswer::kRestore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString shownText;
        qsizetype buttons = 0;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
                watcher.stop();
                shownText = box->text();
                buttons = box->buttons().size();
                c.act(*box);
            }
        });
        watcher.start(0);
        ZQtPrompter prompter;
        const ZQuestionSpec spec{"The scenario has unsaved changes.", c.answers, c.answers.front(), c.answers.back()};
        EXPECT_EQ(prompter.Ask(spec), c.expected);
        EXPECT_EQ(shownText.toStdString(), spec.text);
        EXPECT_EQ(buttons, qsizetype(c.answers.size()));
    }
}

// The dialogs open in the folder they are given, with the proposed name in the name field.
TEST(QtPrompterTest, DialogsOpenInTheFolderGivenWithTheNameProposed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("Maps \u00e9t\u00e9"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(WriteWholeQFile(folder + QStringLiteral("/Scenario01"), "29\tRidge\r\n"));
    const std::string folderBytes = QFile::encodeName(folder).toStdString();
    struct Dialog {
        const char* name;
        std::function<std::optional<std::string>(ZQtPrompter&)> run;
    };
    const Dialog dialogs[] = {
        {"open", [&](ZQtPrompter& p) { return p.OpenFileName({"Open", "Scenario files", "Scenario01", folderBytes}); }},
        {"save", [&](ZQtPrompter& p) { return p.SaveFileName({"Save As", "Scenario files", "Scenario01", folderBytes}); }},
    };
    for (const Dialog& d : dialogs) {
        SCOPED_TRACE(d.name);
        QString shownFolder;
        QString shownName;
        ModalWatcher watcher([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (dialog && name) {
                shownFolder = dialog->directory().absolutePath();
                shownName = name->text();
            }
            modal->close();
        });
        ZQtPrompter prompter;
        EXPECT_EQ(d.run(prompter), std::nullopt);
        EXPECT_EQ(shownFolder, folder);
        EXPECT_EQ(shownName, QStringLiteral("Scenario01"));
    }
}

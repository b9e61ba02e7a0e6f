// Printing: the commands draw the map onto the printer's page, the module
// that carries them loads from a fixed place, and a missing module is
// reported instead of printing nothing silently.
#include "AppFixture.h"

#include "app/ZPrintModule.h"
#include "app/print/ZPrintCommandsImpl.h"
#include "view/qt/CZovraneView.h"

#include <QAction>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

TEST(PrintCommands, PrintsOnePageOfTheMapToAFile)
{
    auto doc = std::make_unique<CZovraneDoc>();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("map.pdf"));
    // The output goes to a PDF in the temporary folder, so the test needs neither a real printer
    // nor a dialog. Format and file name must be set before PrintPage starts painting.
    ZPrintCommandsImpl commands;
    commands.Printer().setOutputFormat(QPrinter::PdfFormat);
    commands.Printer().setOutputFileName(file);
    QRect drawnPage;
    EXPECT_TRUE(ZPrintCommandsImpl::PrintPage(commands.Printer(), [&](QPainter& painter, const QRect& page) {
        drawnPage = page;
        CZovraneView::DrawFitted(painter, page, *doc);
    }));
    EXPECT_FALSE(drawnPage.isEmpty());
    // QFileInfo gives size 0 for a file that does not exist, so this also fails when nothing was
    // written.
    EXPECT_GT(QFileInfo(file).size(), 1000);
}

TEST(PrintModule, LoadsTheBuiltModule)
{
    QString error;
    const auto commands = ZPrintModule::MakeCommands({QStringLiteral(ZOVRANE_PRINT_MODULE_FILE)}, &error);
    EXPECT_NE(commands, nullptr) << error.toStdString();
}

TEST(PrintModule, NoModuleAtThePlacesIsAnError)
{
    QTemporaryDir dir;
    QString error;
    // This file has the module's name but holds plain text: it is found, yet can not be loaded.
    // The first call below covers the other case, a path where nothing exists.
    QFile notALibrary(dir.filePath(QStringLiteral("libzovrane_print.so")));
    ASSERT_TRUE(notALibrary.open(QIODevice::WriteOnly));
    notALibrary.write("not a library");
    // Closing flushes the text to disk before the loader reads the file.
    notALibrary.close();

    EXPECT_EQ(ZPrintModule::MakeCommands({dir.filePath(QStringLiteral("missing/libzovrane_print.so"))}, &error),
              nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("libzovrane_print.so"))) << error.toStdString();
    EXPECT_EQ(ZPrintModule::MakeCommands({notALibrary.fileName()}, &error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

class PrintingUnavailable : public AppFixture {};

TEST_F(PrintingUnavailable, PrintCommandTellsWhy)
{
    StartActive();
    // The frame exists only after the start, and the replacement must be in place before the
    // action asks for the commands.
    Frame().Printing().m_makePrintCommands = [](QString* error) -> std::unique_ptr<ZPrintCommands> {
        *error = QStringLiteral("libzovrane_print.so was not found.");
        return nullptr;
    };
    // Print Setup is enabled whichever pane is active, while Print is disabled until the map view
    // is, and triggering a disabled action does nothing.
    auto* setup = Frame().findChild<QAction*>(QStringLiteral("actionPrintSetup"));
    ASSERT_NE(setup, nullptr);
    setup->trigger();
    ASSERT_EQ(m_prompter.m_messages.size(), 1u);
    EXPECT_EQ(m_prompter.m_messages[0].text, "Printing is not available: libzovrane_print.so was not found.");
    EXPECT_EQ(m_prompter.m_messages[0].type, 48);
}

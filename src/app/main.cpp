// The editor's entry point: start-up, the event loop, the end.
#include "MainFrm.h"
#include "Zovrane.h"
#include "ZQtPrompter.h"
#include "view/render/ZPictures.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

namespace {
// The window's own icon, for the window manager and task bars.
QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int size : ZPictures::kWindowIconSizes)
        icon.addPixmap(ZPictures::Pixmap(ZPictures::IconPath(size)));
    return icon;
}

// FILE…: the map, scenario and deploy files to open.
void AddFileArguments(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A map, scenario or deploy file to open; several open in one go."),
                                 QStringLiteral("[FILE…]"));
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zovrane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("zovrane"));

    QApplication::setWindowIcon(ApplicationIcon());

    ZQtPrompter prompter;
    CZovraneApp theApp(prompter);
    QCommandLineParser parser;
    AddFileArguments(parser);
    parser.parse(QApplication::arguments()); // an option it does not know is passed over
    if (!theApp.InitInstance(parser.positionalArguments()))
        return theApp.MainFrame() ? 1 : 0; // a second copy ends quietly
    prompter.SetParent(theApp.MainFrame());
    return theApp.ExitInstance(QApplication::exec());
}

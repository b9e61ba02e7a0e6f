// The editor's entry point: start-up, the event loop, the end.
#include "MainFrm.h"
#include "Zovrane.h"
#include "ZQtPrompter.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

namespace {
QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : {32, 64, 128, 256})
        icon.addFile(QStringLiteral(":/images/zovrane-%1.png").arg(size), QSize(size, size));
    return icon;
}

// The document command line: the first argument that is not an option
// names a file to open as the document.
QString FileNameArgument(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (!arguments[i].startsWith(QLatin1Char('-')))
            return arguments[i];
    return {};
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zovrane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("zovrane"));

    ZQtPrompter prompter;
    CZovraneApp theApp(prompter);
    if (!theApp.InitInstance(FileNameArgument(QApplication::arguments())))
        return theApp.MainFrame() ? 1 : 0; // a second copy ends quietly
    prompter.SetParent(theApp.MainFrame());
    // The icon's four sizes take a few milliseconds to decode and only the
    // window manager shows them: they are set once the window is up.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(ApplicationIcon()); });
    return theApp.ExitInstance(QApplication::exec());
}

// The editor's entry point: start-up, the event loop, the end.
#include "MainFrm.h"
#include "Zovrane.h"
#include "ZQtPrompter.h"
#include "view/render/ZPictures.h"

#include <QApplication>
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

    QApplication::setWindowIcon(ApplicationIcon());

    ZQtPrompter prompter;
    CZovraneApp theApp(prompter);
    if (!theApp.InitInstance(FileNameArgument(QApplication::arguments())))
        return theApp.MainFrame() ? 1 : 0; // a second copy ends quietly
    prompter.SetParent(theApp.MainFrame());
    return theApp.ExitInstance(QApplication::exec());
}

// The editor's entry point: start-up, the event loop, the end.
#include "MainFrm.h"
#include "ZCommandLine.h"
#include "Zovrane.h"
#include "ZQtPrompter.h"
#include "doc/ZVersion.h"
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
} // namespace

int main(int argc, char** argv)
{
    QApplication::setApplicationName(QStringLiteral("zovrane"));
    QApplication::setApplicationVersion(QLatin1String(kZovraneVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZOVRANE_APP_ID));
    if (const auto exitCode = ZCommandLine::AnswerBeforeStart(argc, argv))
        return *exitCode;

    QApplication app(argc, argv);
    const QStringList files = ZCommandLine::Files(app);

    QApplication::setWindowIcon(ApplicationIcon());

    ZQtPrompter prompter;
    CZovraneApp theApp(prompter);
    if (!theApp.InitInstance(files))
        return theApp.MainFrame() ? 1 : 0; // a second copy ends quietly
    prompter.SetParent(theApp.MainFrame());
    return theApp.ExitInstance(QApplication::exec());
}

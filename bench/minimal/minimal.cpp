// The baseline for start-up figures: an empty Qt window as large as the
// screen, titled so the start-up script can find it.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(QGuiApplication::primaryScreen()->size());
    window.show();
    return app.exec();
}

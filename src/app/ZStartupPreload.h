#pragma once

#include <QImage>
#include <QStringList>

#include <thread>
#include <vector>

/// Start-up work that needs neither the display nor the main thread, done on
/// a second thread while QApplication connects to the display: loading
/// Fontconfig's configuration (parsing its files is most of the cost of the
/// first text laid out) and decoding the pictures the first frame shows.
/// Once the application object exists, a second thread fills Qt's font
/// database while the main thread goes on building the window.
class ZStartupPreload {
public:
    /// The pictures the main window shows at once: the two form backgrounds
    /// and the window icon's sizes.
    static QStringList FirstFramePictures();

    /// Starts the thread at once. Can be made before the application object.
    explicit ZStartupPreload(QStringList pictures);
    /// Waits for the thread if Finish was not called.
    ~ZStartupPreload();

    ZStartupPreload(const ZStartupPreload&) = delete;
    ZStartupPreload& operator=(const ZStartupPreload&) = delete;

    /// Waits for the thread, hands the decoded pictures to ZPictures and
    /// starts filling Qt's font database on another thread. GUI thread,
    /// after the application object exists; later calls do nothing.
    void Finish();

    /// Waits for the font database to be filled. Must be called before the
    /// application object is destroyed, which takes the database with it.
    void WaitForFonts();

private:
    const QStringList m_pictures;
    std::vector<QImage> m_images; // written by the thread until it is joined
    std::thread m_thread;
    std::thread m_fontThread;
};

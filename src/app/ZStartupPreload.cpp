#include "ZStartupPreload.h"

#include "view/render/ZPictures.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

QStringList ZStartupPreload::FirstFramePictures()
{
    QStringList pictures{QString::fromLatin1(ZPictures::kDeployBackground),
                         QString::fromLatin1(ZPictures::kScenarioBackground)};
    for (const int size : ZPictures::kWindowIconSizes)
        pictures << ZPictures::IconPath(size);
    return pictures;
}

ZStartupPreload::ZStartupPreload(QStringList pictures)
    : m_pictures(std::move(pictures)), m_thread([this] {
          // Fontconfig loads its configuration once per process, safely from
          // any thread; Qt's font database then finds it loaded.
          FcInit();
          m_images.reserve(static_cast<std::size_t>(m_pictures.size()));
          for (const QString& path : m_pictures)
              m_images.push_back(ZPictures::Read(path));
      })
{
}

ZStartupPreload::~ZStartupPreload()
{
    if (m_thread.joinable())
        m_thread.join();
    WaitForFonts();
}

void ZStartupPreload::WaitForFonts()
{
    if (m_fontThread.joinable())
        m_fontThread.join();
}

void ZStartupPreload::Finish()
{
    if (!m_thread.joinable())
        return;
    m_thread.join();
    for (std::size_t i = 0; i < m_images.size(); ++i)
        if (!m_images[i].isNull())
            ZPictures::Keep(m_pictures[static_cast<qsizetype>(i)], std::move(m_images[i]));
    m_images.clear();

    // The font database is shared by all threads and guarded by Qt; the first
    // text the forms lay out waits for it instead of filling it itself. The
    // application font's fallback families are looked up and kept there too.
    m_fontThread = std::thread([] {
        (void)QFontDatabase::families();
        (void)QFontMetrics(QGuiApplication::font()).height();
    });
}

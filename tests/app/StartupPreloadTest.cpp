// The start-up preload: pictures decoded on the second thread reach the
// forms with the pixels a direct read gives, and an unfinished preload
// still ends cleanly.
#include "app/ZStartupPreload.h"
#include "view/render/ZPictures.h"

#include <gtest/gtest.h>

TEST(StartupPreload, FinishedPreloadHandsOverThePictures)
{
    const QStringList pictures = ZStartupPreload::FirstFramePictures();
    ASSERT_TRUE(pictures.contains(QStringLiteral(":/images/BACK2.png")));
    ASSERT_TRUE(pictures.contains(QStringLiteral(":/images/BACK.png")));
    {
        ZStartupPreload preload(pictures);
        preload.Finish();
        preload.Finish(); // a second call does nothing
    }
    for (const QString& path : pictures) {
        const QImage handed = ZPictures::Image(path);
        ASSERT_FALSE(handed.isNull()) << path.toStdString();
        EXPECT_EQ(handed, ZPictures::Read(path)) << path.toStdString();
    }
}

TEST(StartupPreload, UnfinishedPreloadWaitsForItsThreadAndKeepsNothing)
{
    const QString path = QStringLiteral(":/images/BACK.png");
    {
        ZStartupPreload preload({path, QStringLiteral(":/images/none.png")});
    }
    // Nothing was handed over, so the picture is read anew (same pixels).
    EXPECT_EQ(ZPictures::Image(path), ZPictures::Read(path));
}

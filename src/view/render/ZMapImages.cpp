/*
 * Hands out the tile atlas and the flag as references to function-local statics, so each is built
 * on first use. Tiles prefers the user's atlas, and a null image there means the built-in one is
 * in use. UseTiles and UseBuiltInTiles change that shared state and set emptyTileIsBlack with it.
 * A reference kept from Tiles across such a call may show the new atlas or a null image.
 */
#include "ZMapImages.h"

#include "doc/ZGeometry.h"
#include "view/render/ZPictures.h"

using namespace ZGeometry;

namespace {
QImage Load(const char* path)
{
    return ZPictures::Image(QString::fromLatin1(path)).convertToFormat(QImage::Format_RGB32);
}

const QImage& BuiltInTiles()
{
    static const QImage image = Load(":/images/SMALL.png");
    return image;
}

// The user's atlas; null while the built-in one is in use.
struct UserTiles {
    QImage image;
    bool emptyTileIsBlack = true;
};

UserTiles& User()
{
    static UserTiles tiles;
    return tiles;
}

bool IsSolidBlack(const QImage& image, int left, int top, int size)
{
    for (int y = top; y < top + size; ++y)
        for (int x = left; x < left + size; ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                return false;
    return true;
}
} // namespace

const QImage& ZMapImages::Tiles()
{
    const QImage& user = User().image;
    return user.isNull() ? BuiltInTiles() : user;
}

const QImage& ZMapImages::Flag()
{
    static const QImage image = Load(":/images/FLAG.png");
    return image;
}

bool ZMapImages::UseTiles(const QImage& atlas)
{
    // A null atlas has width 0, so it is refused here too.
    if (atlas.width() != kAtlasWidth || atlas.height() != kAtlasHeight)
        return false;
    UserTiles& user = User();
    user.image = atlas.convertToFormat(QImage::Format_RGB32);
    // Tiles run down the columns, 30 to each: tile 1170 is column 39, row 0, so the square tested
    // starts at (780, 0).
    user.emptyTileIsBlack = IsSolidBlack(user.image, (kEmptyTile / kAtlasTileRows) * kMapCellSize,
                                         (kEmptyTile % kAtlasTileRows) * kMapCellSize, kMapCellSize);
    return true;
}

void ZMapImages::UseBuiltInTiles()
{
    UserTiles& user = User();
    if (user.image.isNull())
        return;
    user.image = QImage();
    user.emptyTileIsBlack = true;
}

bool ZMapImages::UsesBuiltInTiles()
{
    return User().image.isNull();
}

bool ZMapImages::EmptyTileIsBlack()
{
    return User().emptyTileIsBlack;
}

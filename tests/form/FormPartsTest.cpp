// The parts the forms and dialogs are built from: the dialog-unit
// conversion, the background picture drawn from its decoded palette
// picture, and the digits-only check of the number fields.
#include "form/qt/ZBackgroundPicture.h"
#include "form/qt/ZDialogTemplate.h"
#include "form/qt/ZDigitsValidator.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {
// A 3-colour palette picture with a different colour in each third, and
// its rows shifted so that every row differs from the one above.
QImage ThreeBands(int width = 30, int height = 20)
{
    QImage picture(width, height, QImage::Format_Indexed8);
    // The colour table comes before the pixels, as setPixel on an indexed image refuses an index
    // beyond the table.
    picture.setColorTable({qRgb(200, 10, 10), qRgb(10, 200, 10), qRgb(10, 10, 200)});
    // With width 30 the index is (x + y) / 10 modulo 3: row 0 holds ten pixels each of 0, 1 and 2,
    // and in row 1 the last pixel, x = 29, wraps to 0.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, static_cast<uint>(((x + y) * 3 / width) % 3));
    return picture;
}
} // namespace

TEST(DialogUnits, RoundOriginAndSizeEachToTheNearestPixel)
{
    struct Case {
        const char* name;
        QRect units;
        QRect pixels;
    };
    // The pixels follow from 1.5 a unit across and 1.625 down: 149 gives 223.5, so 224. In the
    // last case the width 9 gives 13.5, so 14; as the difference of the rounded edges, 21 less 8,
    // it would be 13.
    const std::vector<Case> cases = {
        {"deployment form: the 224 pixel pane", QRect(0, 0, 149, 321), QRect(0, 0, 224, 522)},
        {"scenario form", QRect(0, 0, 102, 293), QRect(0, 0, 153, 476)},
        {"halves round up", QRect(5, 15, 117, 12), QRect(8, 24, 176, 20)},
        {"the size does not depend on the origin", QRect(5, 113, 9, 8), QRect(8, 184, 14, 13)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZDialogTemplate::FromUnits(c.units), c.pixels) << c.name;
}

TEST(BackgroundPicture, DrawsThePaletteColoursAtTheirPlaces)
{
    ZBackgroundPicture widget;
    widget.SetPicture(ThreeBands());
    EXPECT_EQ(widget.size(), QSize(30, 20));
    EXPECT_EQ(widget.Picture().format(), QImage::Format_Indexed8) << "kept as decoded, not converted";

    // QImage comparison fails on differing formats, and a grab need not be indexed, so both sides
    // are brought to RGB32.
    const QImage drawn = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.size(), QSize(30, 20));
    EXPECT_EQ(drawn, ThreeBands().convertToFormat(QImage::Format_RGB32));
}

TEST(BackgroundPicture, LargePictureIsDrawnWholeBandByBand)
{
    // Larger than the bands the drawing works in (as BACK2, 230 x 700).
    ZBackgroundPicture widget;
    widget.SetPicture(ThreeBands(230, 700));
    const QImage drawn = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(drawn, ThreeBands(230, 700).convertToFormat(QImage::Format_RGB32));
}

TEST(BackgroundPicture, PartialRepaintDrawsThatPartFromThePicture)
{
    ZBackgroundPicture widget;
    widget.SetPicture(ThreeBands());
    // Here x + y runs from 15 to 32, so the part starts with index 1 and holds all three colours;
    // drawn from the picture's corner, it would start with index 0.
    const QRect part(12, 3, 10, 9);
    const QImage drawn = widget.grab(part).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(drawn, ThreeBands().copy(part).convertToFormat(QImage::Format_RGB32));
}

TEST(BackgroundPicture, NullPictureKeepsTheGivenSize)
{
    ZBackgroundPicture widget;
    // A null QImage measures 0 x 0, so taking over its size would collapse the widget.
    widget.resize(40, 50);
    widget.SetPicture(QImage());
    EXPECT_EQ(widget.size(), QSize(40, 50));
}

TEST(DigitsValidator, AcceptsOnlyTheDigitsZeroToNine)
{
    struct Case {
        const char* name;
        QString text;
        QValidator::State state;
    };
    // Empty is Acceptable, not Intermediate, so a blank field counts as finished input. The last
    // two texts are digits to QChar::isDigit, so a check built on that would fail here.
    const std::vector<Case> cases = {
        {"empty", QString(), QValidator::Acceptable},
        {"digits", QStringLiteral("0123456789"), QValidator::Acceptable},
        {"letter", QStringLiteral("12a"), QValidator::Invalid},
        {"minus", QStringLiteral("-1"), QValidator::Invalid},
        {"plus", QStringLiteral("+1"), QValidator::Invalid},
        {"blank", QStringLiteral("1 2"), QValidator::Invalid},
        {"other script's digit", QString(QChar(0x0663)), QValidator::Invalid},
        {"full-width digit", QString(QChar(0xFF11)), QValidator::Invalid},
    };
    const ZDigitsValidator validator;
    for (const Case& c : cases) {
        // validate takes its text by reference and could change it, hence the copy.
        QString text = c.text;
        int pos = static_cast<int>(text.size());
        EXPECT_EQ(validator.validate(text, pos), c.state) << c.name;
        EXPECT_EQ(text, c.text) << c.name << ": the text is left as it is";
    }
}

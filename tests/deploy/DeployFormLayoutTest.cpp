// The form's controls: places and sizes from the template, names, tab order.
#include "DeployFormFixture.h"

#include "form/qt/ZBackgroundPicture.h"
#include "form/qt/ZDialogTemplate.h"

#include <QLabel>

#include <vector>

namespace {
// Checks the built form against its dialog template: sizes and places in pixels, visibility and
// stacking, row numbers beside the list, captions, accessible names and the focus chain. Controls
// are looked up by object name through the fixture's Find, so a renamed control fails here even
// when it looks right. The tests only read the form, and none of them clicks a button or changes
// the roster.
TEST_F(DeployFormTest, ControlsSitAtTheirTemplatePlaces)
{
    // The form is as wide as its pane: 149 x 321 dialog units.
    EXPECT_EQ(m_form->sizeHint(), QSize(224, 522));
    // The pane may grow but not shrink below the template size, or the fixed places below would be
    // cut off.
    EXPECT_GE(m_form->minimumWidth(), 224);
    EXPECT_GE(m_form->minimumHeight(), 522);
    // Places of the template, in dialog units; a drop-down list's place is
    // that of its closed field.
    struct Place {
        const char* name;
        // Left, top, width and height in template units; the loop turns them into pixels.
        QRect units;
    };
    // Row 1 is 9 units high, so row 2 starts at 64 + 9 = 73; with 8 units a row from there, row 30
    // starts at 73 + 28 * 8 = 297.
    const Place places[] = {
        {"saveButton", {4, 3, 138, 13}},        {"loadButton", {86, 17, 55, 13}},
        {"sectionCombo", {4, 35, 113, 13}},     {"valueEdit", {126, 35, 14, 13}},
        {"slotList", {10, 64, 60, 243}},        {"typeCombo", {73, 64, 72, 13}},
        {"insertButton", {73, 129, 72, 18}},    {"deleteButton", {73, 152, 72, 17}},
        {"placeButton", {73, 175, 72, 17}},     {"showOneButton", {73, 198, 72, 17}},
        {"doNothingButton", {73, 221, 72, 17}}, {"rowLabel01", {0, 64, 9, 9}},
        {"rowLabel02", {0, 73, 9, 8}},          {"rowLabel30", {0, 297, 9, 9}},
    };
    for (const Place& place : places) {
        const QWidget* widget = Find<QWidget>(place.name);
        // ASSERT leaves the test here, because the next line reads through the pointer.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), ZDialogTemplate::FromUnits(place.units)) << place.name;
    }
}

TEST_F(DeployFormTest, LoadAndSaveAreShownAndBackgroundLiesUnderEverything)
{
    for (const char* name : {"loadButton", "saveButton"}) {
        // Qt calls a child visible only when its parents are shown too, so this relies on the
        // fixture having shown the form.
        EXPECT_TRUE(Find<QWidget>(name)->isVisible()) << name;
        EXPECT_TRUE(Find<QWidget>(name)->isEnabled()) << name;
    }
    auto* background = Find<ZBackgroundPicture>("backgroundPicture");
    EXPECT_EQ(background->geometry().topLeft(), QPoint(0, 0));
    // Larger than the 224 x 522 size hint, so from (0, 0) the picture covers the whole form at
    // that size.
    EXPECT_EQ(background->size(), QSize(230, 700));
    EXPECT_EQ(m_form->children().indexOf(background), 0) << "the picture is the bottom-most child";
}

// A caption under a control cannot be read: the "Load" button now shown
// stands where a caption above the value edit would be.
TEST_F(DeployFormTest, NoCaptionLiesUnderAControl)
{
    const auto* background = Find<QWidget>("backgroundPicture");
    // Direct children only: their geometries share the form's coordinates, while the inner widgets
    // of a combo box or list use those of their own parent.
    const QList<QWidget*> children = m_form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QLabel* caption : m_form->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        for (const QWidget* control : children) {
            // The picture lies under everything by design, labels are not controls, and a hidden
            // control covers nothing.
            if (control == background || qobject_cast<const QLabel*>(control) || !control->isVisible())
                continue;
            EXPECT_FALSE(caption->geometry().intersects(control->geometry()))
                << caption->objectName().toStdString() << " under " << control->objectName().toStdString();
        }
    }
}

TEST_F(DeployFormTest, ThirtyRowsFillTheListBesideTheirNumbers)
{
    // With no scroll bar a row that does not fit could not be reached, so all thirty must fit.
    // Sorting would part the entries from their slot numbers.
    EXPECT_EQ(m_list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(m_list->isSortingEnabled());
    // visualItemRect counts from the viewport, the number labels from the form; this offset makes
    // the two comparable.
    const int listTop = m_list->mapTo(m_form.get(), m_list->viewport()->geometry().topLeft()).y();
    for (int row = 0; row < 30; ++row) {
        const QRect entry = m_list->visualItemRect(m_list->item(row));
        EXPECT_EQ(entry.height(), 13) << row;
        // QRect::bottom is the last pixel inside, hence the - 1: with 13-pixel rows starting at 0,
        // row 29 covers 377 to 389.
        EXPECT_LE(entry.bottom(), m_list->viewport()->height() - 1) << row;
        const auto* number = Find<QLabel>(("rowLabel" + QString::asprintf("%02d", row + 1).toStdString()).c_str());
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->text(), QString::asprintf("%02d", row + 1));
        if (row > 0) { // the first number is one unit taller than the rest
            EXPECT_NEAR(number->y(), listTop + entry.top(), 2) << row;
        }
    }
}

TEST_F(DeployFormTest, CaptionsAndAccessibleNames)
{
    const std::vector<std::pair<const char*, const char*>> names = {
        {"loadButton", "Load"},
        {"saveButton", "SAVE"},
        {"sectionCombo", "Deploy Side"},
        {"valueEdit", "% Used"},
        {"slotList", "Deploy List"},
        {"typeCombo", "Deploy Unit Type"},
        {"yesNoCombo", "Deply side in Use"},
        {"insertButton", "Insert into List"},
        {"deleteButton", "Delete from List"},
        {"placeButton", "Place on Map"},
        {"doNothingButton", "Do Nothing"},
        {"showOneButton", "Show One Unit"},
    };
    for (const auto& [objectName, accessible] : names)
        EXPECT_EQ(Find<QWidget>(objectName)->accessibleName(), QString::fromLatin1(accessible)) << objectName;

    QStringList captions;
    // Row numbers are left out, as another test checks them.
    for (const QLabel* label : m_form->findChildren<QLabel*>())
        if (!label->objectName().startsWith(QStringLiteral("rowLabel")))
            captions << label->text();
    for (const char* text : {"Deploy Side", "% Used", "Deploy List", "Deploy Unit Type", "Deply side in Use",
                             "Available Options", "DEPLOY AREA"})
        EXPECT_TRUE(captions.contains(QString::fromLatin1(text))) << text;
    for (QWidget* widget : m_form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(widget->objectName().isEmpty()) << widget->metaObject()->className();
}

TEST_F(DeployFormTest, TabOrderFollowsTheTemplate)
{
    // Not the order on screen: "Load" comes before "SAVE" though it sits lower, and "Do Nothing"
    // before "Show One Unit" likewise.
    const QStringList expected = {"loadButton",   "saveButton",   "sectionCombo", "valueEdit",   "slotList",
                                  "typeCombo",    "yesNoCombo",   "insertButton", "deleteButton",
                                  "placeButton",  "doNothingButton", "showOneButton"};
    QStringList order;
    QWidget* const first = Find<QWidget>("loadButton");
    QWidget* widget = first;
    // The focus chain is a ring, so the walk ends on coming back to its start. Testing at the end
    // lets the first button be recorded too.
    do {
        // The chain also holds labels, hidden widgets and the inner parts of controls; only
        // visible direct children that take Tab count.
        if (widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus) && widget->parent() == m_form.get())
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    EXPECT_EQ(order, expected);
}
} // namespace

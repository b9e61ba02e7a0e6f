/*
 * Shows a snapshot of the document's victory locations. LoadVictories copies them into the
 * members, showEvent copies the members into the edits, and accept reads the edits back into the
 * members. LoadVictories therefore has to run before the dialog is shown; a later call does not
 * reach the edits until the next show.
 */
#include "ZPointsDlg.h"

#include "doc/ZTextNumber.h"
#include "doc/ZovraneDoc.h"
#include "form/qt/ZDialogTemplate.h"
#include "scenario/qt/ZDialogExchange.h"
#include "ui/qt/ZWindows1252Text.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {
// The order in which the rows are read back (row numbers 1..15).
constexpr int kExchangeOrder[ZPointsDlg::kRows] = {1, 10, 11, 12, 13, 14, 15, 2, 3, 4, 5, 6, 7, 8, 9};

// Click focus keeps the field out of the Tab order, while its text can still be selected and
// copied.
QLineEdit* ReadOnlyEdit(QDialog* dialog, const QRect& units, const QString& objectName, const QString& accessibleName)
{
    QLineEdit* edit = ZDialogTemplate::AddEdit(dialog, units, objectName, accessibleName);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}
} // namespace

ZPointsDlg::ZPointsDlg(ZPrompter& prompter, QWidget* parent) : QDialog(parent), m_prompter(prompter)
{
    using namespace ZDialogTemplate;
    setObjectName(QStringLiteral("pointsDialog"));
    SetUp(this, QStringLiteral("Victory Names & Points..."), 152, 249);
    AddBackground(this, QStringLiteral(":/images/DIALOG.png"), QStringLiteral("pointsBackground"));
    for (int i = 0; i < kRows; ++i) {
        const int row = i + 1;
        // Rows are 12 units high and 14 apart: the last starts at 211 and ends at 223, clear of
        // the button at 228.
        const int y = 15 + 14 * i;
        m_pNameEdit[i] = ReadOnlyEdit(this, QRect(5, y, 117, 12), QStringLiteral("pointsName%1").arg(row),
                                      QStringLiteral("Victory name %1").arg(row));
        m_pPointsEdit[i] = ReadOnlyEdit(this, QRect(130, y, 18, 12), QStringLiteral("pointsValue%1").arg(row),
                                        QStringLiteral("Victory points %1").arg(row));
    }
    m_pOkButton = AddOkButton(this, QRect(7, 228, 140, 14), QStringLiteral("pointsOk"));
    m_pOkButton->setFocus();
}

void ZPointsDlg::LoadVictories(const CZovraneDoc& doc)
{
    for (int v = 0; v < kRows; ++v) {
        m_strName[v] = ZWindows1252Text::ToQString(doc.m_victory[v].name.View());
        // A wrapped negative value is displayed as it is, and accept then refuses it as over the
        // limit.
        m_nPoints[v] = static_cast<unsigned>(ParseDecimal(doc.m_victory[v].pointsText.View()));
    }
}

void ZPointsDlg::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, such as restoring a minimized window, and
    // leaves the fields and focus alone.
    if (!event->spontaneous()) {
        for (int i = 0; i < kRows; ++i) {
            m_pNameEdit[i]->setText(m_strName[i]);
            // setText leaves the cursor at the end, which would scroll a long name; position 0
            // shows its beginning.
            m_pNameEdit[i]->setCursorPosition(0);
            m_pPointsEdit[i]->setText(QString::number(m_nPoints[i]));
        }
        m_pOkButton->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void ZPointsDlg::accept()
{
    ZDialogExchange exchange(m_prompter);
    QString names[kRows];
    unsigned points[kRows] = {};
    // The order decides which refusal is seen first: with names 2 and 10 both too long, row 10 is
    // reported.
    for (int row : kExchangeOrder) {
        const std::optional<QString> name = exchange.Text(m_pNameEdit[row - 1], kVictoryNameLimit);
        if (!name)
            return;
        names[row - 1] = *name;
    }
    for (int row : kExchangeOrder) {
        const std::optional<unsigned> value = exchange.UnsignedIn(m_pPointsEdit[row - 1], 0, kVictoryPointsLimit);
        if (!value)
            return;
        points[row - 1] = *value;
    }
    // Reached only when all fields passed, so a refusal leaves the members as they were.
    for (int i = 0; i < kRows; ++i) {
        m_strName[i] = names[i];
        m_nPoints[i] = points[i];
    }
    QDialog::accept();
}

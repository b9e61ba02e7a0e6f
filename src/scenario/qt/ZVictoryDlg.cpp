/*
 * Passes one name and one number between the caller and two fields through the public members,
 * which the caller fills before showing the dialog and reads after it is accepted. The constructor
 * builds the controls, showEvent copies the members into them, and accept checks both fields
 * before it writes either member.
 */
#include "ZVictoryDlg.h"

#include "doc/VictoryLocation.h"
#include "form/qt/ZDialogTemplate.h"
#include "form/qt/ZNameValidator.h"
#include "scenario/qt/ZDialogExchange.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

ZVictoryDlg::ZVictoryDlg(ZPrompter& prompter, QWidget* parent) : QDialog(parent), m_prompter(prompter)
{
    using namespace ZDialogTemplate;
    setObjectName(QStringLiteral("victoryDialog"));
    SetUp(this, QStringLiteral("Victory Location & Points"), 152, 55);
    AddBackground(this, QStringLiteral(":/images/DIALOG2.png"), QStringLiteral("victoryBackground"));
    m_pNameEdit = AddEdit(this, QRect(5, 15, 117, 12), QStringLiteral("victoryName"), QStringLiteral("Name"));
    // The edit does not take ownership of a validator set on it, so the edit is also its parent
    // and deletes it.
    m_pNameEdit->setValidator(new ZNameValidator(m_pNameEdit));
    m_pPointsEdit = AddEdit(this, QRect(130, 15, 18, 12), QStringLiteral("victoryPoints"), QStringLiteral("Points"));
    // The captions "Name" and "Points" are painted into the background
    // above the fields; screen readers get them with the fields.
    m_pNameEdit->setAccessibleDescription(QStringLiteral("Name: the victory location's name, at most 25 characters"));
    m_pPointsEdit->setAccessibleDescription(QStringLiteral("Points: what the victory location is worth, 0 to 100"));
    m_pOkButton = AddOkButton(this, QRect(7, 34, 140, 14), QStringLiteral("victoryOk"));
    setTabOrder(m_pNameEdit, m_pPointsEdit);
    setTabOrder(m_pPointsEdit, m_pOkButton);
}

void ZVictoryDlg::showEvent(QShowEvent* event)
{
    // Opening the dialog loads the fields; a window-system re-show does not.
    if (!event->spontaneous()) {
        // Reloading on each opening drops text left from an earlier, cancelled showing.
        m_pNameEdit->setText(m_strName);
        m_pPointsEdit->setText(QString::number(m_nPoints));
        m_pNameEdit->setFocus(Qt::OtherFocusReason);
        m_pNameEdit->selectAll();
    }
    QDialog::showEvent(event);
}

void ZVictoryDlg::accept()
{
    ZDialogExchange exchange(m_prompter);
    const std::optional<QString> name = exchange.Text(m_pNameEdit, kVictoryNameLimit);
    // Only whether the conversion succeeds matters here; the member takes the QString from Text,
    // not the converted bytes.
    if (!name || !exchange.GameText(m_pNameEdit))
        return;
    const std::optional<unsigned> points = exchange.UnsignedIn(m_pPointsEdit, 0, kVictoryPointsLimit);
    if (!points)
        return;
    // Both members change together, after the last check: a good name with 101 points returns
    // above and leaves the old name too.
    m_strName = *name;
    m_nPoints = *points;
    QDialog::accept();
}

#pragma once

#include "doc/ZGeometry.h"

#include <QDialog>
#include <QString>

class CZovraneDoc;
class QLineEdit;
class QPushButton;
class ZPrompter;

/// "Victory Names & Points...": shows the names and points of the 15
/// victory locations, row r for location r - 1, in read-only fields. The
/// fields are loaded from the members when the dialog is shown; OK checks
/// them as the victory dialog does and closes; nothing is written back.
class ZPointsDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kRows = ZGeometry::kVictoryCount;

    /// Refusals are reported through prompter, which must outlive the dialog.
    explicit ZPointsDlg(ZPrompter& prompter, QWidget* parent = nullptr);

    /// Fills the members from the document's victory locations: row v + 1
    /// gets location v's name and the value of its points text, a negative
    /// value wrapping to a large unsigned one (-1 as 4294967295).
    void LoadVictories(const CZovraneDoc& doc);

    /// Checks the names (at most 25 characters), then the points (0 to
    /// 100), each in the row order 1, 10..15, 2..9; stays open on a refusal.
    void accept() override;

    /// Row r (1..15) is index r - 1.
    QString m_strName[kRows];
    unsigned m_nPoints[kRows] = {};

protected:
    void showEvent(QShowEvent* event) override;

private:
    ZPrompter& m_prompter;
    QLineEdit* m_pNameEdit[kRows];   // 1044..1058
    QLineEdit* m_pPointsEdit[kRows]; // 1059..1073
    QPushButton* m_pOkButton;        // 1
};

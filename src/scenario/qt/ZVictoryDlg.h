#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class ZPrompter;

/// "Victory Location & Points": asks for one victory location's name (at
/// most 25 characters, each with a Windows-1252 byte; a control character
/// typed or pasted becomes a blank) and points (0 to 100). The fields are
/// loaded from m_strName and m_nPoints when the dialog is shown (exec or
/// show); OK validates them in order and takes them back; Cancel keeps the
/// members as they were.
class ZVictoryDlg : public QDialog {
    Q_OBJECT

public:
    /// Refusals are reported through prompter, which must outlive the dialog.
    explicit ZVictoryDlg(ZPrompter& prompter, QWidget* parent = nullptr);

    /// Validates the name (its length, then its characters), then the
    /// points; on a refusal the dialog stays open with the refused field
    /// focused and its text (or the refused character) selected.
    void accept() override;

    QString m_strName;
    unsigned m_nPoints = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ZPrompter& m_prompter;
    QLineEdit* m_pNameEdit;   // 1097
    QLineEdit* m_pPointsEdit; // 1096
    QPushButton* m_pOkButton; // 1
};

#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

/// "Victory Location & Points": asks for one victory location's name (at
/// most 25 characters) and points (0 to 100). The fields are loaded from
/// m_strName and m_nPoints when the dialog opens (exec); OK validates them
/// in order and takes them back; Cancel keeps the members as they were.
class ZVictoryDlg : public QDialog {
    Q_OBJECT

public:
    explicit ZVictoryDlg(QWidget* parent = nullptr);

    int exec() override;

    QString m_strName;
    unsigned m_nPoints = 0;
};

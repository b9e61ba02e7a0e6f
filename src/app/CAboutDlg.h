#pragma once

#include <QDialog>

/// The About box: the logo, the title line and an OK button. Closes with OK,
/// Enter or Escape.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

#pragma once

#include <QObject>

class QMainWindow;
class ZCheckDock;
class ZDocument;

/// The deployment check, kept current as the user edits: it runs again on
/// every change the document announces (once after any number of them),
/// shows its findings in the check dock and tells their count. File > Check Deployment runs it at once and shows the
/// dock with the focus in its list.
class ZCheckRunner : public QObject {
    Q_OBJECT

public:
    /// Docks the findings at the bottom of window, hidden. The check reads
    /// the document alone, which must outlive this object.
    ZCheckRunner(QMainWindow& window, const ZDocument& document);

    ZCheckDock& Dock() const { return *m_pDock; }
    /// Runs the check once the control's own handler has done its work; any
    /// number of requests before then give one run.
    void RequestCheck();
    /// File > Check Deployment.
    void ShowCheck();

signals:
    /// The count of the latest run's findings: "2 errors, 1 warning", "No findings".
    void countChanged(const QString& text);

private:
    void RunCheck();

    QMainWindow& m_window;
    const ZDocument& m_document;
    ZCheckDock* m_pDock;
    bool m_bPending = false;
};

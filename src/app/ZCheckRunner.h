#pragma once

#include <QObject>

class CZovraneDoc;
class QMainWindow;
class ZCheckDock;
class ZScenarioForm;

/// The deployment check, kept current as the user edits: it runs once
/// after any number of requests, shows its findings in the check dock and
/// tells their count. File > Check Deployment runs it at once and shows the
/// dock with the focus in its list.
class ZCheckRunner : public QObject {
    Q_OBJECT

public:
    /// Docks the findings at the bottom of window, hidden. doc and form must
    /// outlive this object.
    ZCheckRunner(QMainWindow& window, const CZovraneDoc& doc, const ZScenarioForm& form);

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
    const CZovraneDoc& m_doc;
    const ZScenarioForm& m_form;
    ZCheckDock* m_pDock;
    bool m_bPending = false;
};

#pragma once

#include <QObject>

class CZovraneView;
class QSettings;
class ZFrameActions;

/// View > Zoom In, Zoom Out, Actual Size and Fit to Window on the map view,
/// the Fit item checked while the view fits, and the zoom remembered in
/// the profile as "Settings"/"Zoom" (percent) and "Settings"/"ZoomFit".
class ZZoomCommands : public QObject {
    Q_OBJECT

public:
    /// actions and view must outlive this object.
    ZZoomCommands(const ZFrameActions& actions, CZovraneView& view, QObject* parent = nullptr);

    /// Shows the zoom the profile remembers; a value out of range or not a
    /// number gives 100 %.
    void Read(const QSettings& profile);
    void Write(QSettings& profile) const;

private:
    void UpdateActions();

    const ZFrameActions& m_actions;
    CZovraneView& m_view;
};

#pragma once

class QAction;
class QWidget;

/// The frame's commands as actions: texts, status tips, keys and object
/// names. The ones with keys and no menu item (New, Open, Save, the pane
/// keys) live on the window itself so that their keys work anywhere in it.
/// The frame connects them to what they do.
class ZFrameActions {
public:
    /// The actions are children of window, which must outlive this object.
    explicit ZFrameActions(QWidget& window);

    QAction* const m_pPrint;
    QAction* const m_pPrintPreview;
    QAction* const m_pPrintSetup;
    QAction* const m_pTilePicture;
    QAction* const m_pBuiltInTiles;
    QAction* const m_pCheck;
    /// View > Label Markers, checkable; off until the profile says on.
    QAction* const m_pLabelMarkers;
    QAction* const m_pExit;
    QAction* const m_pAbout;
    QAction* const m_pNew;
    QAction* const m_pOpen;
    QAction* const m_pSave;
    QAction* const m_pNextPane;
    QAction* const m_pPrevPane;
};

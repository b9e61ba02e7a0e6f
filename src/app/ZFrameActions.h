#pragma once

class QAction;
class QWidget;

/// The frame's commands as actions: texts, status tips, keys and object
/// names. The ones with keys (New, Open, the two Saves, the pane keys) live
/// on the window itself so that their keys work anywhere in it. The frame
/// connects them to what they do.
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
    /// Save Scenario (Ctrl+S) and Save Deploy (Ctrl+Shift+S): to the file
    /// last saved or read; the As commands always ask for a name.
    QAction* const m_pSave;
    QAction* const m_pSaveScenarioAs;
    QAction* const m_pSaveDeploy;
    QAction* const m_pSaveDeployAs;
    /// The forms' Open, Load Map and Load, from the File menu.
    QAction* const m_pOpenScenario;
    QAction* const m_pLoadMap;
    QAction* const m_pLoadDeploy;
    QAction* const m_pNextPane;
    QAction* const m_pPrevPane;
    // The View menu's zoom items; Fit to Window is checkable.
    QAction* const m_pZoomIn;
    QAction* const m_pZoomOut;
    QAction* const m_pActualSize;
    QAction* const m_pFitToWindow;
};

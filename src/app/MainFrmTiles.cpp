// The frame's tile picture commands: the map drawn from a tile picture of
// the user's own (the game's own atlas, say) instead of the built-in one.
#include "MainFrm.h"

#include "ui/core/ZPrompter.h"
#include "ui/qt/ZPathText.h"
#include "view/qt/CZovraneView.h"
#include "view/render/ZMapImages.h"
#include "view/render/ZTilePicture.h"

#include <QAction>
#include <QFileInfo>
#include <QStatusBar>

void CMainFrame::OnTilePicture()
{
    const auto chosen = m_prompter.OpenFileName({"Tile Picture", "Pictures", ""});
    if (!chosen)
        return;
    const ZTilePicture picture = ZTilePicture::Read(*chosen);
    const QString path = QFileInfo(ZPathText::ToQString(*chosen)).absoluteFilePath();
    if (!picture.Ok()) {
        const std::string name = ZPathText::FileName(*chosen).toStdString();
        m_prompter.ShowMessage("The tile picture " + name + " cannot be used: " + picture.Reason()
                                   + ".\nThe map keeps the tiles it has.",
                               kMessageExclamation);
        return;
    }
    ZMapImages::UseTiles(picture.m_image);
    m_strTilePicture = path;
    UpdateTilePictureActions();
    m_pView->Repaint();
}

void CMainFrame::OnBuiltInTilePicture()
{
    ZMapImages::UseBuiltInTiles();
    m_strTilePicture.clear();
    UpdateTilePictureActions();
    m_pView->Repaint();
}

void CMainFrame::RestoreTilePicture()
{
    ZMapImages::UseBuiltInTiles();
    if (!m_strTilePicture.isEmpty()) {
        const ZTilePicture picture = ZTilePicture::Read(ZPathText::ToBytes(m_strTilePicture));
        if (picture.Ok()) {
            ZMapImages::UseTiles(picture.m_image);
        } else {
            m_strTilePictureNote = QStringLiteral("The tile picture %1 cannot be used (%2): the map shows the built-in tiles.")
                                       .arg(m_strTilePicture, QString::fromStdString(picture.Reason()));
            // Forgotten at once: a start cut short must not meet it again.
            m_strTilePicture.clear();
            writeSettings();
        }
    }
    UpdateTilePictureActions();
}

// A status bar message hides its normal panes only while they are shown:
// set before the window shows, pane 0's "Ready" would be drawn over it.
void CMainFrame::ShowTilePictureNote()
{
    if (m_strTilePictureNote.isEmpty())
        return;
    statusBar()->showMessage(m_strTilePictureNote);
    m_strTilePictureNote.clear();
}

void CMainFrame::UpdateTilePictureActions()
{
    // An empty path stands for the built-in tiles, so the path must be settled before this is
    // called.
    m_pBuiltInTilesAct->setEnabled(!m_strTilePicture.isEmpty());
}

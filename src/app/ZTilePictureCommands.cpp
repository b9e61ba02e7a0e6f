/*
 * Switches the map's tiles between the built-in set and a picture the user picks, and carries that
 * choice across runs. The path in m_strPicture is the shared state: empty means built-in tiles,
 * and both the saved setting and the built-in action follow it. At start Read has to come before
 * Restore, which puts the path into effect, and ShowNote then reports a failure Restore met.
 */
#include "ZTilePictureCommands.h"

#include "ui/core/ZPrompter.h"
#include "ui/qt/ZPathText.h"
#include "view/render/ZMapImages.h"
#include "view/render/ZTilePicture.h"

#include <QAction>
#include <QFileInfo>
#include <QSettings>
#include <QStatusBar>

namespace {
const QString kTilePictureKey = QStringLiteral("Settings/TilePicture");
} // namespace

ZTilePictureCommands::ZTilePictureCommands(ZPrompter& prompter, QAction& builtIn, QObject* parent)
    : QObject(parent), m_prompter(prompter), m_builtIn(builtIn)
{
}

void ZTilePictureCommands::ChoosePicture()
{
    const auto chosen = m_prompter.OpenFileName({"Tile Picture", "Pictures", ""});
    if (!chosen)
        return;
    const ZTilePicture picture = ZTilePicture::Read(*chosen);
    // Kept absolute, so the saved path still names the same file when a later run starts in
    // another working folder.
    const QString path = QFileInfo(ZPathText::ToQString(*chosen)).absoluteFilePath();
    if (!picture.Ok()) {
        const std::string name = ZPathText::FileName(*chosen).toStdString();
        m_prompter.ShowMessage("The tile picture " + name + " cannot be used: " + picture.Reason()
                                   + ".\nThe map keeps the tiles it has.",
                               kMessageExclamation);
        return;
    }
    // Reached only with a usable picture, so a failed choice leaves tiles, path and action as they
    // were.
    ZMapImages::UseTiles(picture.m_image);
    m_strPicture = path;
    UpdateBuiltInAction();
    emit pictureChanged();
}

void ZTilePictureCommands::UseBuiltIn()
{
    ZMapImages::UseBuiltInTiles();
    m_strPicture.clear();
    UpdateBuiltInAction();
    emit pictureChanged();
}

void ZTilePictureCommands::Read(const QSettings& profile)
{
    m_strPicture = profile.value(kTilePictureKey).toString();
}

void ZTilePictureCommands::Write(QSettings& profile) const
{
    // With the key gone, the next Read gets an empty path, which Restore takes as built-in tiles.
    if (m_strPicture.isEmpty())
        profile.remove(kTilePictureKey);
    else
        profile.setValue(kTilePictureKey, m_strPicture);
}

bool ZTilePictureCommands::Restore()
{
    bool forgotten = false;
    // Set first, so an empty path or an unusable picture needs no fallback below.
    ZMapImages::UseBuiltInTiles();
    if (!m_strPicture.isEmpty()) {
        const ZTilePicture picture = ZTilePicture::Read(ZPathText::ToBytes(m_strPicture));
        if (picture.Ok()) {
            ZMapImages::UseTiles(picture.m_image);
        } else {
            m_strNote = QStringLiteral("The tile picture %1 cannot be used (%2): the map shows the built-in tiles.")
                            .arg(m_strPicture, QString::fromStdString(picture.Reason()));
            // Forgotten at once: a start cut short must not meet it again.
            m_strPicture.clear();
            forgotten = true;
        }
    }
    UpdateBuiltInAction();
    return forgotten;
}

// A status bar message hides its normal panes only while they are shown:
// set before the window shows, pane 0's "Ready" would be drawn over it.
void ZTilePictureCommands::ShowNote(QStatusBar& bar)
{
    if (m_strNote.isEmpty())
        return;
    bar.showMessage(m_strNote);
    // Cleared so that a second call does not show it again.
    m_strNote.clear();
}

void ZTilePictureCommands::UpdateBuiltInAction()
{
    m_builtIn.setEnabled(!m_strPicture.isEmpty());
}

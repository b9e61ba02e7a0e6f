#pragma once

#include <QObject>
#include <QString>

class QAction;
class QSettings;
class QStatusBar;
class ZPrompter;

/// File > Tile Picture... and Built-in Tile Picture: the map drawn from a
/// tile picture of the user's own (the game's own atlas, say) instead of
/// the built-in one, remembered in the profile as "Settings"/"TilePicture"
/// and taken up again at start-up.
class ZTilePictureCommands : public QObject {
    Q_OBJECT

public:
    /// builtIn is the Built-in Tile Picture action, offered only while a
    /// picture of the user's own is in use. prompter and builtIn must outlive
    /// this object.
    ZTilePictureCommands(ZPrompter& prompter, QAction& builtIn, QObject* parent = nullptr);

    /// File > Tile Picture...: a picture chosen by the user, drawn at once;
    /// a picture that cannot be used is reported and the current one stays.
    void ChoosePicture();
    /// File > Built-in Tile Picture.
    void UseBuiltIn();

    void Read(const QSettings& profile);
    void Write(QSettings& profile) const;
    /// At start-up: the picture read from the profile, or the built-in one.
    /// A picture that cannot be used any more is forgotten, and said in the
    /// status bar once ShowNote is called; returns true then, for the
    /// profile to be written at once.
    bool Restore();
    /// Shows in bar why the remembered picture was not used, once.
    void ShowNote(QStatusBar& bar);

signals:
    /// The map is to be drawn with other tiles.
    void pictureChanged();

private:
    void UpdateBuiltInAction();

    ZPrompter& m_prompter;
    QAction& m_builtIn;
    /// The user's tile picture in use; empty for the built-in one.
    QString m_strPicture;
    /// Why the remembered picture was not used, until the window shows.
    QString m_strNote;
};

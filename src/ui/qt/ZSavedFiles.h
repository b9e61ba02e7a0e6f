#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <string>

class CZovraneDoc;

/// What the document holds against the two files it is saved to: for the
/// scenario file and the deploy file, the path last saved to or read from
/// (empty for one not yet saved or read: "Untitled") and whether what SAVE
/// would write now differs from what it wrote or read then. The bytes at
/// that clean point are kept, so that an undo back to it counts as
/// unchanged again. The scenario's map-name line follows the map loaded,
/// not the scenario's own work: it is left out of the comparison, so that
/// loading a map leaves the scenario unchanged.
class ZSavedFiles : public QObject {
    Q_OBJECT

public:
    enum File { kScenarioFile, kDeployFile };
    static constexpr int kFileCount = 2;

    /// doc must outlive this object.
    explicit ZSavedFiles(const CZovraneDoc& doc, QObject* parent = nullptr);

    /// The file last saved to or read from; empty when none.
    QString FilePath(File file) const { return m_files[file].path; }
    /// What SAVE would write now is not what was last saved or read (as of
    /// the last Refresh).
    bool IsModified(File file) const { return m_files[file].modified; }
    /// Either file is modified.
    bool HasUnsavedWork() const;

    /// The bytes SAVE would write to file now; nothing when SAVE would
    /// refuse (a scenario field with a character the game's files lack).
    std::optional<std::string> SaveBytes(File file) const;

    /// file was saved to or read from path: what it holds now is its clean point.
    void SetFileSaved(File file, const QString& path);
    /// Work that belongs to path and was never saved there was brought back:
    /// modified until the next save or read.
    void SetFileModified(File file, const QString& path);
    /// A new document: both files untitled, unchanged as they stand.
    void Reset();

    /// Compares what SAVE would write now with each clean point; emits
    /// fileStateChanged when a file's state changed. The document calls it
    /// after each change.
    void Refresh();

signals:
    /// A file's path or modified state changed.
    void fileStateChanged();
    /// A file's clean point was set: it was saved or read, or work brought
    /// back was given to it (sent before fileStateChanged).
    void cleanPointSet();

private:
    struct State {
        QString path;
        /// The bytes at the clean point; nothing for work never saved.
        std::optional<std::string> clean;
        bool modified = false;
    };

    /// What the comparison looks at: the bytes SAVE would write, the
    /// scenario's without its map name.
    std::optional<std::string> WorkBytes(File file) const;
    bool Differs(File file) const;
    void Set(File file, const QString& path, std::optional<std::string> clean);

    const CZovraneDoc& m_doc;
    std::array<State, kFileCount> m_files;
};

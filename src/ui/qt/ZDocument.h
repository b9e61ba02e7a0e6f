#pragma once

#include "ui/qt/ZDialogPlaces.h"
#include "ui/qt/ZSavedFiles.h"

#include <QFlags>
#include <QObject>

#include <optional>
#include <string>

class CZovraneDoc;

/// The editor's one document as the widgets see it: the plain document and
/// a signal that says what changed. Every change a user makes (a form, a
/// map press, a file read, New and Open, Undo and Redo) is announced here
/// once, and the views, the hover text, the terrain cache and the check
/// listen instead of looking for changes themselves.
class ZDocument : public QObject {
    Q_OBJECT

public:
    /// The parts of the document a change touched.
    enum Part {
        kMap = 0x01,    ///< the map cells (terrain) and the map's name
        kZones = 0x02,  ///< zone corners and rectangles, and switches turned off with them
        kFlags = 0x04,  ///< flag cells and victory locations
        kRoster = 0x08, ///< deploy sections and slots: titles, values, YES/NO, unit types
        kDots = 0x10,   ///< the slots' positions and the marker dots on the map
        kTexts = 0x20,  ///< the scenario's name and number, the fields' texts, the name of the map loaded
        kModes = 0x40,  ///< the edit modes (what the next press does)
        kSwitches = 0x80, ///< a zone switched on: the switches alone, which the map does not draw
        kAll = kMap | kZones | kFlags | kRoster | kDots | kTexts | kModes | kSwitches,
        /// The parts the map draws: a change of any of them needs a repaint.
        kDrawn = kMap | kZones | kFlags | kDots,
    };
    Q_DECLARE_FLAGS(Parts, Part)
    Q_FLAG(Parts)

    /// doc must outlive this object.
    explicit ZDocument(CZovraneDoc& doc, QObject* parent = nullptr);

    CZovraneDoc& Doc() { return m_doc; }
    const CZovraneDoc& Doc() const { return m_doc; }
    /// The scenario and deploy files' paths and saved state, brought up
    /// to date after each change.
    ZSavedFiles& SavedFiles() { return m_savedFiles; }
    const ZSavedFiles& SavedFiles() const { return m_savedFiles; }
    /// Where the file dialogs open and the names they propose.
    ZDialogPlaces& DialogPlaces() { return m_dialogPlaces; }

    /// file was saved to or read from path (bytes): its clean point, and the
    /// place its dialogs open next.
    void FileUsed(ZSavedFiles::File file, const std::string& path);
    /// Where a save of file writes: the file last saved or read, or, with
    /// askName or when there is none, the path prompter's save dialog
    /// (dialog, opened at file's place) gives; nothing on Cancel.
    std::optional<std::string> SaveTarget(ZSavedFiles::File file, bool askName, ZPrompter& prompter,
                                          const ZFileDialogSpec& dialog);

    /// Announces that parts changed: emits changed(parts) now, or, inside
    /// a Batch, once when the outermost batch ends. Nothing for no parts.
    void Changed(Parts parts);

    /// Gathers the changes announced while it lives into one signal: one
    /// user action (a press, a file read, an undo step) is one change.
    class Batch {
    public:
        explicit Batch(ZDocument& document);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        ZDocument& m_document;
    };

signals:
    /// parts of the document changed; sent once per user action.
    void changed(ZDocument::Parts parts);

private:
    CZovraneDoc& m_doc;
    ZSavedFiles m_savedFiles;
    ZDialogPlaces m_dialogPlaces;
    int m_nBatchDepth = 0;
    Parts m_pending;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ZDocument::Parts)

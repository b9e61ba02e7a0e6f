#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstddef>
#include <memory>

class CZovraneDoc;
class ZDocument;
class QAction;
class ZDeployForm;
class ZScenarioForm;

/// Undo and redo for every edit. The history is a list of the steps the
/// user took (a zone captured, a flag placed, a slot filled, a map loaded,
/// New, ...), each held as copies of the document before and after it, which
/// share the tables that did not change (ZShared). Undo puts the document
/// before the step back, redo the one after it; the forms show it again and
/// the document announces it as one change of every part, which the views,
/// the hover text and the check follow. A new step after undos drops the
/// steps that could be redone.
///
/// An edit armed and not finished (a zone waiting for its corners, a flag
/// for its cell, a unit for its positions) is no step. While one is armed,
/// Undo cancels it: the state before it was armed comes back (the zone's
/// rectangle, the flag counts, the unit's dots and the positions taken so
/// far) and the history stays as it was. An armed edit still open when
/// another step finishes becomes part of that step.
///
/// What the user types into the scenario's name and number fields is no
/// step either: those fields keep their own undo, and a step puts them back
/// only when it changed them itself (New, Open, a scenario read).
class ZEditHistory : public QObject {
    Q_OBJECT

public:
    /// The number of steps kept; the oldest go first.
    static constexpr int kStepLimit = 200;

    /// The three must outlive the history; document's change signal
    /// announces each state put back.
    ZEditHistory(ZDocument& document, ZDeployForm& deployForm, ZScenarioForm& scenarioForm, QObject* parent = nullptr);
    ~ZEditHistory() override;

    /// True once a first state has been taken.
    bool Started() const { return m_pBase != nullptr; }
    /// Starts over from the editor's state now, with no steps.
    void Restart();

    /// The user finished a step: records the change since the last state
    /// recorded under name. A step that changed nothing is dropped. Steps
    /// with the same non-empty mergeKey in a row become one.
    void RecordStep(const QString& name, const QString& mergeKey = QString());
    /// The user armed an edit named name: until a step is recorded, Undo
    /// cancels it.
    void NoteArmed(const QString& name);
    /// A file was saved or read: steps recorded from now on merge only with
    /// one another, so that an undo comes back to this point.
    void BreakMerge() { ++m_nMergeRound; }
    /// The user changed something that is no step (typed a name, saved):
    /// it becomes part of the state recorded last, so no undo takes it back.
    void NoteUnrecordedChange();

    /// Cancels the armed edit, or else undoes the last step.
    void Undo();
    void Redo();

    /// The Edit menu's "Undo" and "Redo": named after the step they would
    /// take back or replay, greyed when there is none.
    QAction* UndoAction() const { return m_pUndoAct; }
    QAction* RedoAction() const { return m_pRedoAct; }

    /// An edit is armed and not finished.
    bool HasUnfinishedEdit() const { return !m_strArmed.isEmpty(); }
    const QUndoStack& Stack() const { return m_stack; }
    /// The memory the recorded documents hold, each shared table counted once.
    std::size_t HeldBytes() const;

private:
    class Step;

    std::shared_ptr<const CZovraneDoc> Capture() const;
    void JoinUnrecordedChange();
    /// Shows target, the state on one side of a step whose other side is
    /// otherSide.
    void Apply(const std::shared_ptr<const CZovraneDoc>& target, const CZovraneDoc& otherSide);
    void UpdateActions();

    ZDocument& m_document;
    CZovraneDoc& m_doc;
    ZDeployForm& m_deployForm;
    ZScenarioForm& m_scenarioForm;
    QUndoStack m_stack;
    /// The state recorded last: the next step's state before.
    std::shared_ptr<const CZovraneDoc> m_pBase;
    /// Counts the breaks of merging: steps merge only within one round.
    int m_nMergeRound = 0;
    /// The name of the armed edit, empty when none.
    QString m_strArmed;
    QAction* m_pUndoAct = nullptr;
    QAction* m_pRedoAct = nullptr;
};

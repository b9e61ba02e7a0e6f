#include "ZEditHistory.h"

#include "deploy/qt/ZDeployForm.h"
#include "doc/ZovraneDoc.h"
#include "ui/qt/ZDocument.h"
#include "scenario/qt/ZScenarioForm.h"
#include "ui/qt/ZStepNames.h"

#include <QAction>
#include <QKeySequence>
#include <QUndoCommand>

#include <unordered_set>
#include <utility>

namespace {
// QUndoStack offers two commands for merging only when their ids are equal and not -1. All
// mergeable steps share this id, and mergeWith then compares their keys.
constexpr int kMergeableId = 1;

// "&Undo" or "&Undo <step>"; an ampersand of the step's name stays a character.
QString MenuText(const QString& verb, const QString& step)
{
    // The verb "Undo" with the step "A & B" gives "&Undo A && B": the single ampersand marks the
    // shortcut letter, the doubled one is shown as a character.
    QString text = QLatin1Char('&') + verb;
    if (!step.isEmpty())
        text += QLatin1Char(' ') + QString(step).replace(QLatin1Char('&'), QStringLiteral("&&"));
    return text;
}
} // namespace

/// One step: the states before and after it.
class ZEditHistory::Step : public QUndoCommand {
public:
    Step(ZEditHistory& history, const QString& name, const QString& mergeKey,
         std::shared_ptr<const CZovraneDoc> before, std::shared_ptr<const CZovraneDoc> after)
        : QUndoCommand(name), m_history(history), m_strMergeKey(mergeKey), m_pBefore(std::move(before)),
          m_pAfter(std::move(after))
    {
    }

    int id() const override { return m_strMergeKey.isEmpty() ? -1 : kMergeableId; }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const Step*>(other);
        if (next->m_strMergeKey != m_strMergeKey)
            return false;
        // The merged step keeps its own state before and takes the newer state after: A to B
        // followed by B to C becomes A to C.
        m_pAfter = next->m_pAfter;
        setText(next->text());
        // Typed back to where it started: the stack drops the step.
        setObsolete(*m_pAfter == *m_pBefore);
        return true;
    }

    // The state being left goes along as the other side, so that Apply can tell which typed texts
    // this step changed.
    void undo() override { m_history.Apply(m_pBefore, *m_pAfter); }

    void redo() override
    {
        // The stack runs the first redo as it takes the step in, when the
        // editor already shows the state after it.
        if (std::exchange(m_bPushed, true))
            m_history.Apply(m_pAfter, *m_pBefore);
    }

    ZEditHistory& m_history;
    QString m_strMergeKey;
    std::shared_ptr<const CZovraneDoc> m_pBefore;
    std::shared_ptr<const CZovraneDoc> m_pAfter;
    bool m_bPushed = false;
};

ZEditHistory::ZEditHistory(ZDocument& document, ZDeployForm& deployForm, ZScenarioForm& scenarioForm,
                           QObject* parent)
    : QObject(parent), m_document(document), m_doc(document.Doc()), m_deployForm(deployForm),
      m_scenarioForm(scenarioForm)
{
    m_stack.setUndoLimit(kStepLimit);

    // The shortcuts are the window's: a text field with the keyboard focus
    // takes them first for its own undo.
    m_pUndoAct = new QAction(this);
    m_pUndoAct->setObjectName(QStringLiteral("actionUndo"));
    m_pUndoAct->setStatusTip(QStringLiteral("Undo the last action"));
    m_pUndoAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(m_pUndoAct, &QAction::triggered, this, &ZEditHistory::Undo);

    m_pRedoAct = new QAction(this);
    m_pRedoAct->setObjectName(QStringLiteral("actionRedo"));
    m_pRedoAct->setStatusTip(QStringLiteral("Redo the previously undone action"));
    m_pRedoAct->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(m_pRedoAct, &QAction::triggered, this, &ZEditHistory::Redo);

    connect(&m_stack, &QUndoStack::indexChanged, this, &ZEditHistory::UpdateActions);
    UpdateActions();
}

// The stack empties itself as it goes, after the members it would bring the
// actions up to date from: it tells this history no more.
ZEditHistory::~ZEditHistory()
{
    m_stack.disconnect(this);
}

void ZEditHistory::Restart()
{
    m_stack.clear();
    m_pBase = Capture();
    m_strArmed.clear();
    UpdateActions();
}

std::shared_ptr<const CZovraneDoc> ZEditHistory::Capture() const
{
    std::shared_ptr<CZovraneDoc> state = m_doc.HistoryCopy();
    // A table read through the editable document took a piece of its own:
    // both the copy and the document go back to the one they share.
    if (m_pBase) {
        state->ShareUnchanged(*m_pBase);
        m_doc.ShareUnchanged(*state);
    }
    return state;
}

void ZEditHistory::RecordStep(const QString& name, const QString& mergeKey)
{
    if (!Started()) {
        Restart();
    } else {
        std::shared_ptr<const CZovraneDoc> now = Capture();
        m_strArmed.clear();
        if (*now != *m_pBase) {
            const QString key =
                mergeKey.isEmpty() ? mergeKey : mergeKey + QLatin1Char('#') + QString::number(m_nMergeRound);
            auto* step = new Step(*this, name.isEmpty() ? QStringLiteral("Edit") : name, key, m_pBase, now);
            m_pBase = std::move(now);
            m_stack.push(step);
        }
        UpdateActions();
    }
}

void ZEditHistory::NoteArmed(const QString& name)
{
    if (Started()) {
        m_strArmed = name;
        UpdateActions();
    }
}

void ZEditHistory::NoteUnrecordedChange()
{
    if (Started())
        JoinUnrecordedChange();
}

void ZEditHistory::JoinUnrecordedChange()
{
    std::shared_ptr<const CZovraneDoc> now = Capture();
    if (!HasUnfinishedEdit()) {
        m_pBase = std::move(now);
        return;
    }
    // Cancelling the armed edit must still find the state before it: only
    // the typed texts join that state.
    auto base = std::make_shared<CZovraneDoc>(*m_pBase);
    base->m_strNameText = now->m_strNameText;
    base->m_strNumberText = now->m_strNumberText;
    m_pBase = std::move(base);
}

void ZEditHistory::Undo()
{
    if (HasUnfinishedEdit())
        Apply(m_pBase, *m_pBase);
    else
        m_stack.undo();
}

void ZEditHistory::Redo() { m_stack.redo(); }

void ZEditHistory::Apply(const std::shared_ptr<const CZovraneDoc>& target, const CZovraneDoc& otherSide)
{
    // A typed text the step did not change stays as the user left it.
    std::shared_ptr<const CZovraneDoc> shown = target;
    const bool keepName = target->m_strNameText == otherSide.m_strNameText;
    const bool keepNumber = target->m_strNumberText == otherSide.m_strNumberText;
    if ((keepName && target->m_strNameText != m_doc.m_strNameText)
        || (keepNumber && target->m_strNumberText != m_doc.m_strNumberText)) {
        auto kept = std::make_shared<CZovraneDoc>(*target);
        if (keepName)
            kept->m_strNameText = m_doc.m_strNameText;
        if (keepNumber)
            kept->m_strNumberText = m_doc.m_strNumberText;
        shown = std::move(kept);
    }

    {
        // One change of the whole document: the forms show it again here,
        // and the views, the hover text and the check follow the signal.
        const ZDocument::Batch batch(m_document);
        m_doc.PutBack(*shown);
        m_pBase = std::move(shown);
        m_strArmed.clear();
        m_deployForm.ShowDocument();
        m_scenarioForm.ShowDocument();
        m_document.Changed(ZDocument::kAll);
    }
    UpdateActions();
}

void ZEditHistory::UpdateActions()
{
    // An armed edit takes precedence over the stack, as it does in Undo, so Undo is enabled for it
    // even with no steps recorded.
    const bool armed = HasUnfinishedEdit();
    m_pUndoAct->setEnabled(armed || m_stack.canUndo());
    m_pUndoAct->setText(MenuText(QStringLiteral("Undo"), armed ? ZStepNames::Unfinished(m_strArmed) : m_stack.undoText()));
    m_pRedoAct->setEnabled(m_stack.canRedo());
    m_pRedoAct->setText(MenuText(QStringLiteral("Redo"), m_stack.redoText()));
}

std::size_t ZEditHistory::HeldBytes() const
{
    std::unordered_set<const void*> seen;
    std::size_t bytes = 0;
    const auto add = [&](const std::shared_ptr<const CZovraneDoc>& state) {
        if (!state || !seen.insert(state.get()).second)
            return;
        bytes += sizeof(CZovraneDoc);
        state->ForEachSharedTable([&](const void* piece, std::size_t size) {
            if (seen.insert(piece).second)
                bytes += size;
        });
    };
    add(m_pBase);
    for (int i = 0; i < m_stack.count(); ++i) {
        const auto* step = static_cast<const Step*>(m_stack.command(i));
        add(step->m_pBefore);
        add(step->m_pAfter);
    }
    return bytes;
}

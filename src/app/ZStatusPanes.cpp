#include "ZStatusPanes.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>
#include <QStringList>

namespace {
// A status pane's accessible description names what it shows; its name is
// the text it shows (what a screen reader reads), or that description while
// the pane is empty.
QLabel* MakePane(const QString& name, const QString& purpose, const QString& text = {})
{
    auto* pane = new QLabel(text);
    pane->setObjectName(name);
    pane->setAccessibleDescription(purpose);
    pane->setAccessibleName(text.isEmpty() ? purpose : text);
    return pane;
}

void SetPaneText(QLabel* pane, const QString& text)
{
    pane->setText(text);
    pane->setAccessibleName(text.isEmpty() ? pane->accessibleDescription() : text);
}
} // namespace

ZStatusPanes::ZStatusPanes(QStatusBar& bar)
    // Pane 0 gives way to a hovered command's status tip while it shows.
    : m_pMessagePane(MakePane(QStringLiteral("messagePane"), QStringLiteral("Message"), QStringLiteral("Ready")))
    , m_pPromptPane(MakePane(QStringLiteral("promptPane"), QStringLiteral("Next click")))
    // The deployment check's count, left of the panes the window always had.
    , m_pCheckPane(MakePane(QStringLiteral("checkPane"), QStringLiteral("Deployment check")))
    , m_pTilePane(MakePane(QStringLiteral("tilePane"), QStringLiteral("Tile selected")))
{
    bar.addWidget(m_pMessagePane, 1);
    bar.addWidget(m_pPromptPane);
    m_pPromptPane->hide();
    bar.addPermanentWidget(m_pCheckPane);
    m_pTilePane->setFixedWidth(QFontMetrics(bar.font()).horizontalAdvance(QStringLiteral("Tile selected=9999 ")));
    bar.addPermanentWidget(m_pTilePane);

    // Qt offers no portable way to read the lock keys' state, so the three
    // indicator panes keep their place and stay empty.
    const QStringList texts{QStringLiteral("CAP"), QStringLiteral("NUM"), QStringLiteral("SCRL")};
    const QStringList names{QStringLiteral("capsPane"), QStringLiteral("numPane"), QStringLiteral("scrollPane")};
    const QStringList accessible{QStringLiteral("Caps Lock"), QStringLiteral("Num Lock"),
                                 QStringLiteral("Scroll Lock")};
    for (int i = 0; i < texts.size(); ++i) {
        QLabel* lock = MakePane(names[i], accessible[i]);
        lock->setMinimumWidth(QFontMetrics(bar.font()).horizontalAdvance(texts[i] + QLatin1Char(' ')));
        bar.addPermanentWidget(lock);
    }
}

void ZStatusPanes::SetMessage(const QString& text)
{
    SetPaneText(m_pMessagePane, text);
}

void ZStatusPanes::SetPressPrompt(const QString& text)
{
    SetPaneText(m_pPromptPane, text);
    m_pPromptPane->setVisible(!text.isEmpty());
}

void ZStatusPanes::SetCheckCount(const QString& text)
{
    SetPaneText(m_pCheckPane, text);
}

void ZStatusPanes::SetTileSelected(int cell)
{
    SetPaneText(m_pTilePane, QStringLiteral("Tile Selected=%1 ").arg(cell));
    m_pTilePane->repaint();
}

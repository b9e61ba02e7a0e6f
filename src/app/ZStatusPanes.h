#pragma once

#include <QString>

class QLabel;
class QStatusBar;

/// The frame's status panes, left to right: the message line ("Ready", or
/// what stands on the hovered cell), what the next press on the map does,
/// the deployment check's count, the selected tile, and the three lock-key
/// indicators. Each pane's accessible name is the text it shows, or what it
/// is for while it is empty.
class ZStatusPanes {
public:
    /// Puts the panes into bar, which owns them.
    explicit ZStatusPanes(QStatusBar& bar);

    void SetMessage(const QString& text);
    /// What the next press on the map does; shown only while an edit is
    /// armed (text not empty).
    void SetPressPrompt(const QString& text);
    void SetCheckCount(const QString& text);
    /// "Tile Selected=<cell> ", repainted at once.
    void SetTileSelected(int cell);

private:
    QLabel* m_pMessagePane;
    QLabel* m_pPromptPane;
    QLabel* m_pCheckPane;
    QLabel* m_pTilePane;
};

#pragma once

#include "ui/core/ZPrompter.h"

class QWidget;

/// The real prompter: QMessageBox and QFileDialog, captioned "Zovrane", and
/// the victory location dialog. Messages are UTF-8, the victory name crosses
/// as the Windows-1252 bytes of the game's files, paths in the locale's
/// encoding.
class ZQtPrompter : public ZPrompter {
public:
    /// parent owns the dialogs while they are open; may be nullptr.
    explicit ZQtPrompter(QWidget* parent = nullptr) : m_pParent(parent) {}

    void SetParent(QWidget* parent) { m_pParent = parent; }

    void ShowMessage(const std::string& text, ZMessageType type) override;
    std::optional<std::string> OpenFileName(const ZFileDialogSpec& spec) override;
    std::optional<std::string> SaveFileName(const ZFileDialogSpec& spec) override;
    bool EditVictory(std::string& name, unsigned& points) override;
    ZAnswer Ask(const ZQuestionSpec& spec) override;

private:
    QWidget* m_pParent;
};

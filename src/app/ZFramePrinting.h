#pragma once

#include "ZPrintCommands.h"

#include <QString>

#include <functional>
#include <memory>

class CZovraneDoc;
class QSettings;
class ZPrompter;

/// File > Print, Print Preview and Print Setup: the map drawn to fit one
/// page. The printing commands are made on the first of them; when printing
/// is not available the user is told why, each time one is asked for.
class ZFramePrinting {
public:
    /// doc and prompter must outlive this object.
    ZFramePrinting(const CZovraneDoc& doc, ZPrompter& prompter);
    ~ZFramePrinting();

    void Print(QWidget* parent);
    void PrintPreview(QWidget* parent);
    void PageSetup(QWidget* parent);

    /// "Settings"/"PreviewPages", kept as the profile had it.
    void Read(const QSettings& profile);
    void Write(QSettings& profile) const;

    /// Makes the printing commands; by default from the printing module
    /// (tests give their own).
    std::function<std::unique_ptr<ZPrintCommands>(QString* error)> m_makePrintCommands;

private:
    /// The printing commands, made on first use; nullptr (after telling the
    /// user why) when printing is not available.
    ZPrintCommands* Commands();
    void DrawMap(QPainter& painter, const QRect& page) const;

    const CZovraneDoc& m_doc;
    ZPrompter& m_prompter;
    std::unique_ptr<ZPrintCommands> m_pCommands;
    int m_nPreviewPages = 0;
};

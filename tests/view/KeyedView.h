#pragma once

#include "EventWaits.h"
#include "HoveredCells.h"
#include "ScriptedPrompter.h"
#include "doc/ZovraneDoc.h"
#include "ui/qt/ZDocument.h"
#include "ui/qt/ZWindows1252Text.h"
#include "view/core/ZHoverText.h"
#include "view/qt/CZovraneView.h"
#include "view/render/ZMapPainter.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

/// A map view beside a text field (somewhere else for the focus to go) in
/// an active window, the document at its defaults, everything the view
/// tells the frame in order, and the keys and looks of the keyboard tests.
struct KeyedView {
    KeyedView() : m_pDoc(std::make_unique<CZovraneDoc>()), doc(*m_pDoc), m_document(doc)
    {
        doc.ApplyDeployDefaults();
        doc.ApplyScenarioDefaults();
        auto* layout = new QHBoxLayout(&m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        m_pEdit = new QLineEdit;
        m_pEdit->setFixedWidth(120);
        m_pView = new CZovraneView(m_document, m_prompter);
        layout->addWidget(m_pEdit);
        layout->addWidget(m_pView);
        QObject::connect(m_pView, &CZovraneView::activated, [this] { m_events.push_back("activated"); });
        QObject::connect(m_pView, &CZovraneView::tileSelected, [this](int cell, int x, int y) {
            m_events.push_back("tile " + std::to_string(cell) + " at " + std::to_string(x) + ","
                               + std::to_string(y));
        });
        QObject::connect(m_pView, &CZovraneView::stepDone,
                         [this](const QString& name) { m_events.push_back("step " + name.toStdString()); });
        QObject::connect(m_pView, &CZovraneView::deployFormResetRequested,
                         [this] { m_events.push_back("reset"); });
        RecordHovers(*m_pView, m_hovered);
    }

    CZovraneView& View() const { return *m_pView; }

    // The window shown and active with the focus in the text field; the
    // view's viewport is viewSize.
    void ShowAt(QSize viewSize)
    {
        m_window.resize(viewSize.width() + 120, viewSize.height());
        View().OnInitialUpdate();
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window, kWaitLimitMs));
        m_pEdit->setFocus(Qt::OtherFocusReason);
        HandlePostedEvents();
        const QSize margin = View().size() - View().viewport()->size();
        m_window.resize(viewSize.width() + 120 + margin.width(), viewSize.height() + margin.height());
        HandlePostedEvents();
        ASSERT_EQ(View().viewport()->size(), viewSize);
    }
    // Tab from the text field into the view.
    void TabIntoView()
    {
        QTest::keyClick(m_pEdit, Qt::Key_Tab);
        ASSERT_TRUE(View().hasFocus());
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&View(), key, modifiers);
    }
    // Arrow keys from the cursor's cell to cell.
    void KeysTo(int cell)
    {
        ASSERT_GE(View().CursorCell(), 0);
        const int from = View().CursorCell();
        for (int c = from % 25; c < cell % 25; ++c)
            Key(Qt::Key_Right);
        for (int c = from % 25; c > cell % 25; --c)
            Key(Qt::Key_Left);
        for (int r = from / 25; r < cell / 25; ++r)
            Key(Qt::Key_Down);
        for (int r = from / 25; r > cell / 25; --r)
            Key(Qt::Key_Up);
        ASSERT_EQ(View().CursorCell(), cell);
    }
    QPoint Scroll() const { return {View().horizontalScrollBar()->value(), View().verticalScrollBar()->value()}; }
    QRect Shown() const { return QRect(Scroll(), View().viewport()->size()); }
    static QRect CellRect(int cell) { return QRect(cell % 25 * 60, cell / 25 * 60, 60, 60); }
    QImage OnScreen() const { return View().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The shown part of the map as the screen draws it, without the
    // keyboard's highlight and the other overlays.
    QImage Drawn() const { return ZMapPainter::Render(doc, ZDrawOptions::Screen(false)).copy(Shown()); }
    QString TextOf(int cell) const { return ZWindows1252Text::ToQString(DescribeCell(doc, doc.m_zoneOn, cell)); }

    std::unique_ptr<CZovraneDoc> m_pDoc;
    CZovraneDoc& doc;
    ZDocument m_document;
    ScriptedPrompter m_prompter;
    QWidget m_window;
    QLineEdit* m_pEdit = nullptr;
    CZovraneView* m_pView = nullptr;
    std::vector<std::string> m_events;
    std::vector<Hovered> m_hovered;
};


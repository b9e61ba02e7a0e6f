#pragma once

#include "EventWaits.h"
#include "ScriptedPrompter.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"
#include "ui/qt/ZDocument.h"
#include "view/qt/CZovraneView.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

/// In a table of factors: Fit to Window.
inline constexpr double kFit = -1;

/// A map view of a new document with the example map and the roster's
/// defaults, for tests of what the view shows at a zoom.
class ExampleMapView : public ::testing::Test {
protected:
    ExampleMapView() : m_doc(std::make_unique<CZovraneDoc>()), doc(*m_doc), document(doc), view(document, prompter)
    {
        doc.OnNewDocument();
        const ZMapReadResult read = LoadMapFile(ZOVRANE_EXAMPLE_MAP);
        m_bMapRead = read.outcome == ZReadOutcome::kRead;
        ApplyMapFile(doc, read);
        doc.ApplyDeployDefaults();
    }

    void SetUp() override { ASSERT_TRUE(m_bMapRead) << ZOVRANE_EXAMPLE_MAP; }

    /// Shows the map at factor (or kFit).
    void ZoomTo(double factor)
    {
        if (factor == kFit)
            view.SetFit(true);
        else
            view.SetZoomFactor(factor);
        HandlePostedEvents();
    }

    /// The viewport as it shows now.
    QImage Shown() const { return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    std::unique_ptr<CZovraneDoc> m_doc;
    CZovraneDoc& doc;
    ZDocument document;
    ScriptedPrompter prompter;
    CZovraneView view;
    bool m_bMapRead = false;
};

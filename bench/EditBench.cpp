// The work behind one edit at the most a document holds: the change
// announced, the deployment check run again, the map view brought up to
// date and repainted.
#include "BenchDocument.h"
#include "PaintCounter.h"

#include "check/core/ZDeploymentCheck.h"
#include "check/core/ZDocCheckInput.h"
#include "deploy/qt/ZDeployForm.h"
#include "doc/ZEditMode.h"
#include "doc/ZGeometry.h"
#include "doc/ZovraneDoc.h"
#include "ui/qt/ZDocument.h"
#include "scenario/qt/ZScenarioForm.h"
#include "ui/core/ZPrompter.h"
#include "view/qt/CZovraneView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {
using namespace ZGeometry;

// A prompter that answers nothing: the edit timed opens no dialog.
class SilentPrompter : public ZPrompter {
public:
    void ShowMessage(const std::string&, ZMessageType) override {}
    std::optional<std::string> OpenFileName(const ZFileDialogSpec&) override { return std::nullopt; }
    std::optional<std::string> SaveFileName(const ZFileDialogSpec&) override { return std::nullopt; }
    bool EditVictory(std::string&, unsigned&) override { return false; }
    ZAnswer Ask(const ZQuestionSpec& spec) override { return spec.escapeAnswer; }
};

// One edit at maximal content: a loaded map, all eight zones captured and
// switched on, 15 flags, every slot of the six deploy sections placed.
// Each iteration is a press on the map that takes the second corner of US 1
// (two cells in turn), as the user makes it: the press announces the
// change, the check runs on it as the frame's does, the view repaints the
// whole map (1500 x 900 in view) and updates hover, cursor and prompt.
void BM_EditUpdate(benchmark::State& state)
{
    auto doc = LoadedBusyDocument();
    const std::string problem = BusyDocumentProblem(*doc);
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    ZDocument document(*doc);
    SilentPrompter prompter;
    ZDeployForm deployForm(document, prompter);
    ZScenarioForm scenarioForm(document, prompter);
    for (const char* box : {"us2Box", "us3Box", "us4Box", "ge2Box", "ge3Box", "ge4Box"})
        scenarioForm.findChild<QAbstractButton*>(QLatin1String(box))->click();
    CZovraneView view(document, prompter);
    std::size_t findings = 0;
    QObject::connect(&document, &ZDocument::changed, [&] {
        findings = CheckDeployment(*doc, CheckInputOf(*doc)).size();
    });
    view.resize(kMapWidth + 40, kMapHeight + 40);
    view.OnInitialUpdate();
    view.show();
    PaintCounter paints(view.viewport());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The mouse rests on the edited cell: each change tells its hover text.
    const QPointF resting(310, 310);
    QMouseEvent move(QEvent::MouseMove, resting, view.viewport()->mapToGlobal(resting), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &move);
    QString hover;
    QObject::connect(&view, &CZovraneView::cellHovered, [&hover](int, const QString& text) { hover = text; });

    int press = 0;
    paints.m_nPaints = 0;
    for (auto _ : state) {
        doc->m_zoneMode[0] = ZEditMode::kZoneSecondArmed;
        view.OnLButtonDown(QPoint(300 + 60 * (press % 2), 300));
        ++press;
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(findings);
    }
    state.counters["paints_per_edit"] = double(paints.m_nPaints) / double(press);
    state.counters["findings"] = double(findings);
    state.counters["hover_chars"] = double(hover.size());
}
BENCHMARK(BM_EditUpdate);
} // namespace

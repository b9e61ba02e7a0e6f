// Benchmarks of the work behind every press and every file command. The
// figures that matter are ratios within one run: a repaint against the
// floor every repaint pays (one plain drawImage of a map-sized picture).
// See bench/README.md.
#include "BenchDocument.h"

#include "deploy/core/DeployWriter.h"
#include "doc/ZStringLineSource.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"
#include "scenario/core/ScenarioReader.h"
#include "scenario/core/ScenarioWriter.h"
#include "view/core/ZViewZoom.h"
#include "view/render/ZMapImages.h"
#include "view/render/ZMapPainter.h"
#include "view/render/ZMapPicture.h"
#include "view/render/ZTerrainCache.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {
using namespace ZGeometry;

// The picture the view paints on: the window's backing store, a 32-bit
// opaque image on X11 and on the offscreen platform.
QImage BackingStore()
{
    QImage image(kMapWidth, kMapHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Skips the benchmark when its fixture would time less than it claims.
bool FixtureReady(benchmark::State& state, const CZovraneDoc& doc)
{
    const QImage& atlas = ZMapImages::Tiles();
    if (atlas.width() != kAtlasWidth || atlas.height() != kAtlasHeight || ZMapImages::Flag().isNull()) {
        state.SkipWithError("the built-in pictures did not load");
        return false;
    }
    const std::string problem = BusyDocumentProblem(doc);
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return false;
    }
    return true;
}

// The view's paint: a painter on its surface, the map drawn from (0, 0),
// terrain and grid from the view's cache.
void PaintMap(QImage& target, const CZovraneDoc& doc, ZTerrainCache& cache, const ZDrawOptions& options = {})
{
    QPainter painter(&target);
    ZMapPainter::Draw(painter, doc, cache, options);
    painter.end();
    benchmark::DoNotOptimize(target.constBits());
    benchmark::ClobberMemory();
}

// A full map file on disk for BM_LoadMapFile.
struct MapFileOnDisk {
    QTemporaryDir dir;
    std::string path;
    MapFileOnDisk()
    {
        path = (dir.path() + "/Map101").toStdString();
        const std::string bytes = FullMapFileBytes();
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file)
            return;
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
};

// One RGB32 picture of size put 1:1 onto an RGB32 surface of that size
// through QPainter, as the view's paint has to.
void TimeCopy(benchmark::State& state, QSize size)
{
    QImage source(size, QImage::Format_RGB32);
    source.fill(Qt::darkGreen);
    QImage target(size, QImage::Format_RGB32);
    target.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(0, 0, source);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
        benchmark::ClobberMemory();
    }
}

// The floor of any repaint of the whole map: a map-sized picture copied.
void BM_CopyFloor(benchmark::State& state)
{
    TimeCopy(state, QSize(kMapWidth, kMapHeight));
}
BENCHMARK(BM_CopyFloor);

// The same bytes moved by memcpy: what the copy costs without QPainter.
void BM_CopyFloorMemcpy(benchmark::State& state)
{
    QImage source(kMapWidth, kMapHeight, QImage::Format_RGB32);
    source.fill(Qt::darkGreen);
    QImage target = BackingStore();
    for (auto _ : state) {
        std::memcpy(target.bits(), source.constBits(), static_cast<std::size_t>(source.sizeInBytes()));
        benchmark::DoNotOptimize(target.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyFloorMemcpy);

// Repaints after presses: the map already drawn once; each press changes a
// dot (as placing a hypothetical unit does) and selects a cell, and the
// whole picture is drawn again from the document.
void RepaintAfterPresses(benchmark::State& state, CZovraneDoc& doc, const ZDrawOptions& options = {})
{
    QImage target = BackingStore();
    ZTerrainCache cache;
    PaintMap(target, doc, cache, options);
    int press = 0;
    for (auto _ : state) {
        HypoMarker& marker = doc.m_hypoMarkers[press % 120];
        marker.shown = marker.shown ? 0 : 1;
        ++press;
        PaintMap(target, doc, cache, options);
    }
}

// The repaint after a press with a map loaded.
void BM_Repaint(benchmark::State& state)
{
    auto doc = LoadedBusyDocument();
    if (FixtureReady(state, *doc))
        RepaintAfterPresses(state, *doc);
}
BENCHMARK(BM_Repaint);

// The same with View > Label Markers on: every zone tinted and named, the
// flags named, every dot in its side's colour with its slot numbers.
void BM_RepaintLabelled(benchmark::State& state)
{
    auto doc = LoadedBusyDocument();
    if (FixtureReady(state, *doc))
        RepaintAfterPresses(state, *doc, ZDrawOptions::Screen(true));
}
BENCHMARK(BM_RepaintLabelled);

// The zoomed view. Arguments: the map pane's width and height (that of a
// 1280 x 800 screen, 875 x 720, and of 1920 x 1080, 1530 x 1000) and the
// zoom in percent, 0 for Fit to Window.
ZViewZoom PaneZoom(const benchmark::State& state)
{
    ZViewZoom zoom;
    if (state.range(2) == 0) {
        zoom.SetFit(true);
        zoom.FitTo(int(state.range(0)), int(state.range(1)));
    } else {
        zoom.SetFactor(state.range(2) / 100.0);
    }
    return zoom;
}

QSize PaneSize(const benchmark::State& state)
{
    return {int(state.range(0)), int(state.range(1))};
}

// Scrolled to the middle of the map, wherever it can scroll.
QPoint MiddleScroll(const ZViewZoom& zoom, QSize pane)
{
    return {std::max(0, (zoom.ScaledWidth() - pane.width()) / 2),
            std::max(0, (zoom.ScaledHeight() - pane.height()) / 2)};
}

void ZoomArgs(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"w", "h", "percent"});
    for (const auto& pane : {std::pair{875, 720}, std::pair{1530, 1000}})
        for (const int percent : {0, 100, 200})
            bench->Args({pane.first, pane.second, percent});
}

// The floor of a zoomed repaint: the shown picture copied once, a
// pane-sized picture drawn 1:1 onto a pane-sized surface.
void BM_ShownCopyFloor(benchmark::State& state)
{
    TimeCopy(state, QSize(int(state.range(0)), int(state.range(1))));
}
BENCHMARK(BM_ShownCopyFloor)->Apply([](benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"w", "h"})->Args({875, 720})->Args({1530, 1000});
});

// The view's paint with nothing changed since the last one (a scroll, an
// expose, the zone band following the mouse): the shown part of the drawn
// map copied, scaled at other zooms than 100 %, and the surround.
// After a press, each paint follows a press that changed a dot, so the map
// is drawn anew first (and shrunk again below 100 %). Labelled: with View >
// Label Markers on.
void RepaintZoomed(benchmark::State& state, bool afterPress, bool labelled = false)
{
    auto doc = LoadedBusyDocument();
    if (!FixtureReady(state, *doc))
        return;
    const ZViewZoom zoom = PaneZoom(state);
    const QSize pane = PaneSize(state);
    const QPoint scroll = MiddleScroll(zoom, pane);
    QImage target(pane, QImage::Format_RGB32);
    ZMapPicture picture;
    int press = 0;
    const auto paint = [&] {
        QPainter painter(&target);
        picture.Paint(painter, *doc, ZDrawOptions::Screen(labelled), zoom, scroll, pane);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
        benchmark::ClobberMemory();
    };
    paint();
    for (auto _ : state) {
        if (afterPress) {
            HypoMarker& marker = doc->m_hypoMarkers[press % 120];
            marker.shown = marker.shown ? 0 : 1;
            ++press;
            picture.Invalidate();
        }
        paint();
    }
    state.counters["factor"] = zoom.Factor();
}

void BM_RepaintZoomed(benchmark::State& state)
{
    RepaintZoomed(state, false);
}
BENCHMARK(BM_RepaintZoomed)->Apply(ZoomArgs);

void BM_RepaintZoomedAfterPress(benchmark::State& state)
{
    RepaintZoomed(state, true);
}
BENCHMARK(BM_RepaintZoomedAfterPress)->Apply(ZoomArgs);

void BM_RepaintZoomedLabelled(benchmark::State& state)
{
    RepaintZoomed(state, false, true);
}
BENCHMARK(BM_RepaintZoomedLabelled)->Apply(ZoomArgs);

void BM_RepaintZoomedLabelledAfterPress(benchmark::State& state)
{
    RepaintZoomed(state, true, true);
}
BENCHMARK(BM_RepaintZoomedLabelledAfterPress)->Apply(ZoomArgs);

// The same before any map was loaded: the empty map is drawn without the
// terrain cache (see ZTerrainCache::IsEmptyMap).
void BM_RepaintEmptyMap(benchmark::State& state)
{
    auto doc = std::make_unique<CZovraneDoc>();
    doc->OnNewDocument();
    FillBusyDocument(*doc);
    RepaintAfterPresses(state, *doc);
}
BENCHMARK(BM_RepaintEmptyMap);

// The first drawing after Load Map read a new map: two documents with
// different maps drawn in turn, the cache told of the new map each time as
// the view is after Load Map, so the terrain is drawn anew every time.
void BM_RenderAfterLoad(benchmark::State& state)
{
    std::unique_ptr<CZovraneDoc> docs[2] = {LoadedBusyDocument(0), LoadedBusyDocument(1)};
    if (!FixtureReady(state, *docs[0]) || !FixtureReady(state, *docs[1]))
        return;
    QImage target = BackingStore();
    ZTerrainCache cache;
    int which = 0;
    for (auto _ : state) {
        cache.MapChanged();
        PaintMap(target, *docs[which], cache);
        which ^= 1;
    }
}
BENCHMARK(BM_RenderAfterLoad);

// Load Map once the dialog has closed, as the scenario form runs it: the
// file read into memory, the new-document reset, the reader.
void BM_LoadMapFile(benchmark::State& state)
{
    MapFileOnDisk file;
    auto doc = std::make_unique<CZovraneDoc>();
    for (auto _ : state) {
        const ZMapReadResult read = LoadMapFile(file.path);
        if (read.outcome != ZReadOutcome::kRead) {
            state.SkipWithError("the map file was not read");
            return;
        }
        ApplyMapFile(*doc, read);
        benchmark::DoNotOptimize(doc->m_mapCells[kMapCellCount - 1].tile);
        benchmark::ClobberMemory();
    }
    if (doc->m_mapCells[kMapCellCount - 1].tile == kEmptyTile)
        state.SkipWithError("the map file was not read");
}
BENCHMARK(BM_LoadMapFile);

void BM_WriteScenario(benchmark::State& state)
{
    auto doc = LoadedBusyDocument();
    for (auto _ : state) {
        const std::string bytes = WriteScenarioFile(*doc, "Bench Battle", "101", "Map101");
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_WriteScenario);

void BM_ReadScenario(benchmark::State& state)
{
    auto doc = LoadedBusyDocument();
    const std::string bytes = WriteScenarioFile(*doc, "Bench Battle", "101", "Map101");
    for (auto _ : state) {
        ZStringLineSource source(bytes);
        ApplyScenarioFile(*doc, ReadScenarioFile(source));
        benchmark::DoNotOptimize(doc->m_nFlagsPlaced);
    }
}
BENCHMARK(BM_ReadScenario);

void BM_WriteDeploy(benchmark::State& state)
{
    auto doc = LoadedBusyDocument();
    for (auto _ : state) {
        const std::string bytes = WriteDeployFile(*doc);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_WriteDeploy);
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets: the edit benchmark runs the map view and the forms.
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

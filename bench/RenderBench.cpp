// What the command-line renderer spends its time on after drawing: finding
// the picture's exact palette and compressing the PNG, at every zlib level,
// for the palette picture and for the true-colour one. The map is
// examples/Map01, the one bench/render.sh renders. See bench/README.md.
#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"
#include "view/render/ZExactPalette.h"
#include "view/render/ZMapPainter.h"
#include "view/render/ZMapPng.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
// The example map as the renderer draws it; null when it cannot be read.
const QImage& ExampleMap()
{
    static const QImage map = [] {
        auto doc = std::make_unique<CZovraneDoc>();
        doc->OnNewDocument();
        const ZMapReadResult read = LoadMapFile(ZOVRANE_EXAMPLE_MAP);
        if (read.outcome != ZReadOutcome::kRead)
            return QImage();
        ApplyMapFile(*doc, read);
        return ZMapPainter::Render(*doc);
    }();
    return map;
}

bool MapReady(benchmark::State& state)
{
    if (ExampleMap().isNull() || ToExactPalette(ExampleMap()).isNull()) {
        state.SkipWithError("the example map did not load, or has more than 256 colours");
        return false;
    }
    return true;
}

void BM_ExactPalette(benchmark::State& state)
{
    if (!MapReady(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(ToExactPalette(ExampleMap()).constBits());
    state.counters["colours"] = double(ToExactPalette(ExampleMap()).colorCount());
}
BENCHMARK(BM_ExactPalette);

// Arguments: 1 for the palette picture, 0 for the true-colour one; the
// zlib level. The counter is the PNG's size in bytes.
void BM_EncodePng(benchmark::State& state)
{
    if (!MapReady(state))
        return;
    const QImage picture = state.range(0) ? ToExactPalette(ExampleMap()) : ExampleMap();
    const int level = int(state.range(1));
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray png = EncodePng(picture, level);
        bytes = png.size();
        benchmark::DoNotOptimize(png.constData());
    }
    if (bytes == 0)
        state.SkipWithError("the picture was not encoded");
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_EncodePng)->ArgsProduct({{1, 0}, benchmark::CreateDenseRange(1, 9, 1)})->ArgNames({"palette", "level"});
} // namespace

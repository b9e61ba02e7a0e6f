// Benchmarks of the work behind every press and every file command. The
// figures that matter are ratios within one run: a repaint against one
// plain copy of the map picture, a map read against reading its bytes.
#include "BenchDocument.h"

#include "deploy/core/DeployWriter.h"
#include "doc/FileLineSource.h"
#include "doc/StringLineSink.h"
#include "doc/StringLineSource.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"
#include "scenario/core/ScenarioReader.h"
#include "scenario/core/ScenarioWriter.h"
#include "scenario/core/ZScenarioFormOps.h"
#include "view/render/ZMapPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {
using namespace ZGeometry;

class NullFormOps : public ZScenarioFormOps {
public:
    void ShowText(int, const std::string&) override {}
    void SetCheck(int, bool) override {}
    void SetZoneEntry(int, const std::string&) override {}
    void RequestRepaint() override {}
    void ShowMessage(const std::string&, int) override {}
};

std::unique_ptr<CZovraneDoc> LoadedBusyDocument()
{
    auto doc = std::make_unique<CZovraneDoc>();
    FillBusyDocument(*doc);
    StringLineSource source(FullMapFileBytes());
    doc->OnNewDocument();
    ReadMapFile(*doc, source);
    return doc;
}

// A map file on disk for the two reading benchmarks.
struct MapFileOnDisk {
    QTemporaryDir dir;
    std::string path;
    MapFileOnDisk()
    {
        path = (dir.path() + "/Map101").toStdString();
        const std::string bytes = FullMapFileBytes();
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
};

void BM_CopyFloor(benchmark::State& state)
{
    QImage source(kMapWidth, kMapHeight, QImage::Format_RGB32);
    source.fill(Qt::darkGreen);
    QImage target(kMapWidth, kMapHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        std::memcpy(target.bits(), source.constBits(), static_cast<std::size_t>(source.sizeInBytes()));
        benchmark::DoNotOptimize(target.bits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyFloor);

void BM_Repaint(benchmark::State& state)
{
    auto doc = LoadedBusyDocument();
    QImage target(kMapWidth, kMapHeight, QImage::Format_RGB32);
    {
        QPainter warm(&target);
        ZMapPainter::Draw(warm, *doc);
    }
    for (auto _ : state) {
        QPainter painter(&target);
        ZMapPainter::Draw(painter, *doc);
        painter.end();
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(BM_Repaint);

void BM_RenderAfterLoad(benchmark::State& state)
{
    auto doc = LoadedBusyDocument();
    QImage target(kMapWidth, kMapHeight, QImage::Format_RGB32);
    int shift = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++shift;
        for (int i = 0; i < kMapCellCount; ++i)
            doc->m_mapCells[i].tile = (i + shift) % kEmptyTile;
        state.ResumeTiming();
        QPainter painter(&target);
        ZMapPainter::Draw(painter, *doc);
        painter.end();
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(BM_RenderAfterLoad);

void BM_ReadMapFile(benchmark::State& state)
{
    MapFileOnDisk file;
    auto doc = std::make_unique<CZovraneDoc>();
    for (auto _ : state) {
        FileLineSource source(file.path);
        doc->OnNewDocument();
        ReadMapFile(*doc, source);
        benchmark::DoNotOptimize(doc->m_mapCells[0].tile);
    }
}
BENCHMARK(BM_ReadMapFile);

void BM_ReadFileBytes(benchmark::State& state)
{
    MapFileOnDisk file;
    std::vector<char> buffer(64 * 1024);
    for (auto _ : state) {
        std::FILE* f = std::fopen(file.path.c_str(), "rb");
        std::size_t total = 0;
        while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), f))
            total += n;
        std::fclose(f);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReadFileBytes);

void BM_WriteScenario(benchmark::State& state)
{
    auto doc = LoadedBusyDocument();
    for (auto _ : state) {
        StringLineSink sink;
        WriteScenarioFile(*doc, "Bench Battle", "101", "Map101", sink);
        benchmark::DoNotOptimize(sink.Bytes().data());
    }
}
BENCHMARK(BM_WriteScenario);

void BM_ReadScenario(benchmark::State& state)
{
    auto doc = LoadedBusyDocument();
    StringLineSink sink;
    WriteScenarioFile(*doc, "Bench Battle", "101", "Map101", sink);
    NullFormOps form;
    for (auto _ : state) {
        StringLineSource source(sink.Bytes());
        ReadScenarioFile(*doc, source, form);
        benchmark::DoNotOptimize(doc->m_nFlagsPlaced);
    }
}
BENCHMARK(BM_ReadScenario);

void BM_WriteDeploy(benchmark::State& state)
{
    auto doc = LoadedBusyDocument();
    for (auto _ : state) {
        StringLineSink sink;
        WriteDeployFile(*doc, sink);
        benchmark::DoNotOptimize(sink.Bytes().data());
    }
}
BENCHMARK(BM_WriteDeploy);
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

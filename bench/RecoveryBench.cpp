// What keeping the recovery file costs at the most a document holds: on
// the thread that edits (the record made and handed over after a step),
// and on the writer's thread (the file written whole and synced).
#include "BenchDocument.h"

#include "doc/ZovraneDoc.h"
#include "recovery/core/ZRecoveryFile.h"
#include "recovery/core/ZRecoveryRecord.h"
#include "recovery/qt/ZRecovery.h"
#include "recovery/qt/ZRecoveryWriter.h"
#include "ui/qt/ZDocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {
// A busy document with every zone switched on and designer's texts.
std::unique_ptr<CZovraneDoc> FullDocument(benchmark::State& state)
{
    auto doc = LoadedBusyDocument();
    if (const std::string problem = BusyDocumentProblem(*doc); !problem.empty())
        state.SkipWithError(problem.c_str());
    doc->m_zoneOn.fill(true);
    doc->m_strNameText = "Village and Bridges";
    doc->m_strNumberText = "7";
    return doc;
}

// A step announced: a flag cell toggled, the change signal sent, the
// record made and handed to the writer, whose thread writes meanwhile.
void BM_RecoveryAfterStep(benchmark::State& state)
{
    auto doc = FullDocument(state);
    QTemporaryDir dir;
    ZDocument document(*doc);
    ZRecovery recovery(document, dir.filePath(QStringLiteral("state")));
    if (!recovery.Active())
        state.SkipWithError("the recovery folder cannot be made");
    // Unsaved from here on, whichever way the flag goes.
    doc->m_strNumberText = "8";
    int step = 0;
    for (auto _ : state) {
        doc->m_flagCells[0].hasFlag = step++ % 2;
        document.Changed(ZDocument::kFlags);
    }
    QCoreApplication::sendPostedEvents();
}
BENCHMARK(BM_RecoveryAfterStep);

// The record alone, in memory.
void BM_RecoveryRecordWrite(benchmark::State& state)
{
    const auto doc = FullDocument(state);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string record = ZRecoveryFormat::Write(*doc, {"/maps/Map01", "/work/Scenario01", ""}, 1767225600);
        bytes = record.size();
        benchmark::DoNotOptimize(record.data());
    }
    state.counters["record_bytes"] = double(bytes);
}
BENCHMARK(BM_RecoveryRecordWrite);

// The writer's thread: the record written to a new temporary file, synced
// and renamed over the old one.
void BM_RecoveryFileWrite(benchmark::State& state)
{
    const auto doc = FullDocument(state);
    const std::string record = ZRecoveryFormat::Write(*doc, {}, 1767225600);
    QTemporaryDir dir;
    const std::string path = QFile::encodeName(dir.filePath(QStringLiteral("1-0.recovery"))).toStdString();
    std::string error;
    for (auto _ : state) {
        if (!ZRecoveryFile::Write(path, record, &error))
            state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_RecoveryFileWrite)->UseRealTime();

// Start-up: a record read back strictly.
void BM_RecoveryRecordRead(benchmark::State& state)
{
    const std::string record = ZRecoveryFormat::Write(*FullDocument(state), {}, 1767225600);
    for (auto _ : state) {
        const auto read = ZRecoveryFormat::Read(record);
        if (!read)
            state.SkipWithError("the record does not read back");
        benchmark::DoNotOptimize(read->doc.get());
    }
}
BENCHMARK(BM_RecoveryRecordRead);
} // namespace

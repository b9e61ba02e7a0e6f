// Writes the seeds of fuzz_recovery_file into the folder given: the records
// of a document as constructed, as the editor starts, and at its fullest.
#include "BenchDocument.h"

#include "doc/ZovraneDoc.h"
#include "recovery/core/ZRecoveryRecord.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: seed_recovery_files FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    auto started = std::make_unique<CZovraneDoc>();
    started->OnNewDocument();
    started->ApplyDeployDefaults();
    started->ApplyScenarioDefaults();
    const auto write = [&](const std::string& name, const CZovraneDoc& doc, const ZRecoveryPaths& paths) {
        std::ofstream(folder + "/" + name, std::ios::binary) << ZRecoveryFormat::Write(doc, paths, 1767225600);
    };
    write("constructed.recovery", CZovraneDoc(), {});
    write("started.recovery", *started, {"/maps/Map01", "", ""});
    write("busy.recovery", *LoadedBusyDocument(), {"/m/Map\xe9", "/s/\"Scenario\"", "/d/Deploy\\01"});
    return 0;
}

#include "ZCheckJson.h"

#include "doc/ZGeometry.h"
#include "doc/ZWindows1252.h"

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;

/// Puts the path into finding as "file", and as "file_hex" when it is not
/// valid UTF-8, which a JSON string must be.
void PutPath(Json& finding, const std::string& path)
{
    // The library's lenient dump writes U+FFFD for what is no UTF-8; read
    // back, the text equals the path exactly when the path is valid.
    const std::string quoted = Json(path).dump(-1, ' ', false, Json::error_handler_t::replace);
    const std::string text = Json::parse(quoted).get<std::string>();
    finding["file"] = text;
    if (text == path)
        return;
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    finding["file_hex"] = hex;
}
} // namespace

std::string CheckJson(const std::vector<ZPrintedFinding>& printed, const std::string& scenarioPath,
    const std::string& deployPath)
{
    Json findings = Json::array();
    int errors = 0;
    for (const ZPrintedFinding& p : printed) {
        Json finding = Json::object();
        PutPath(finding, p.where.file == ZCheckFile::kDeploy ? deployPath : scenarioPath);
        finding["line"] = p.where.line > 0 ? Json(p.where.line) : Json(nullptr);
        const bool error = p.finding->severity == ZSeverity::kError;
        errors += error ? 1 : 0;
        finding["severity"] = error ? "error" : "warning";
        finding["text"] = ZWindows1252::ToUtf8(p.finding->text);
        Json cells = Json::array();
        for (const int cell : p.finding->cells)
            cells.push_back(
                { { "row", cell / ZGeometry::kGridColumns }, { "column", cell % ZGeometry::kGridColumns } });
        finding["cells"] = std::move(cells);
        findings.push_back(std::move(finding));
    }
    const Json document = { { "findings", std::move(findings) }, { "errors", errors },
        { "warnings", static_cast<int>(printed.size()) - errors } };
    return document.dump(2) + "\n";
}

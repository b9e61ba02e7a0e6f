#include "DeployReader.h"

#include "deploy/core/ZDeployParser.h"
#include "doc/ZFileBytes.h"
#include "doc/ZLineSource.h"
#include "doc/ZReadRefusal.h"
#include "doc/ZStringLineSource.h"

#include <cstring>
#include <string_view>

namespace {
constexpr int kMaxLines = 256;                // the writer's longest file has 197
constexpr std::size_t kMaxLineLength = 200;   // its longest line 37 characters
constexpr std::size_t kBufferSize = 256;

enum class LineStatus { kLine, kEnd, kNul, kTooLong };

/// Reads the next line into text, without its line feed.
LineStatus NextLine(ZLineSource& source, char (&buf)[kBufferSize], std::string_view& text)
{
    // ReadString writes the line and one NUL and leaves the rest of the
    // buffer: in a buffer filled with other bytes first, the last NUL ends
    // the line and any earlier one is a NUL byte of the file.
    std::memset(buf, 1, sizeof buf);
    if (!source.ReadString(buf, sizeof buf))
        return LineStatus::kEnd;
    std::size_t len = sizeof buf - 1;
    while (len > 0 && buf[len] != '\0')
        --len;
    text = std::string_view(buf, len);
    if (text.find('\0') != std::string_view::npos)
        return LineStatus::kNul;
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    else if (len == sizeof buf - 1)
        return LineStatus::kTooLong;
    return text.size() > kMaxLineLength ? LineStatus::kTooLong : LineStatus::kLine;
}
} // namespace

ZDeployReadResult ReadDeployFile(ZLineSource& source)
{
    ZDeployReadResult result;
    ZDeployParser parser(result);
    char buf[kBufferSize];
    int n = 0;
    bool going = true;
    while (going) {
        std::string_view text;
        const LineStatus status = NextLine(source, buf, text);
        if (status == LineStatus::kEnd)
            break;
        ++n;
        if (n > kMaxLines)
            going = parser.Refuse(n, "the file goes on past the length of any deploy file (the longest holds 197 lines)");
        else if (status == LineStatus::kNul)
            going = parser.Refuse(n, "a NUL byte: a deploy file is plain text");
        else if (status == LineStatus::kTooLong)
            going = parser.Refuse(n, "longer than any line of a deploy file");
        else
            going = parser.Feed(n, ZDeployLine::Parse(text), text);
    }
    if (going)
        parser.Finish(n);
    return result;
}

ZDeployReadResult LoadDeployFile(const std::string& path)
{
    // One more byte than the longest file the reader takes: the first part
    // of a longer file holds a line too many or a line too long, so the
    // reader refuses it from that part alone.
    constexpr std::size_t kMaxFileBytes = kMaxLines * (kMaxLineLength + 2) + 1;
    ZDeployReadResult result;
    const ZFileBytes file = ReadFileOfKind(path, kMaxFileBytes, ZFileKind::Kind::kDeploy, &result.m_refusal);
    if (file.outcome == ZReadOutcome::kRefused) {
        result.m_status = ZDeployReadResult::Status::kOtherKind;
        result.m_strMessage = result.m_refusal.Reason();
        return result;
    }
    if (file.outcome != ZReadOutcome::kRead) {
        result.m_status = ZDeployReadResult::Status::kUnreadable;
        result.m_readOutcome = file.outcome;
        result.m_strMessage = "File can not be opened.";
        return result;
    }
    ZStringLineSource source(file.bytes);
    return ReadDeployFile(source);
}

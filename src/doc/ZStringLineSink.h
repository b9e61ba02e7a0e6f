#pragma once

#include "ZLineSink.h"

#include <string>

/// A line sink collecting the bytes in memory, for an atomic save or a test.
class ZStringLineSink : public ZLineSink {
public:
    bool WriteString(std::string_view text) override;

    /// The bytes written so far, with CR LF line ends.
    const std::string& Bytes() const { return m_strBytes; }

private:
    std::string m_strBytes;
};

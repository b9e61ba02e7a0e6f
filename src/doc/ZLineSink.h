#pragma once

#include <string>
#include <string_view>

/// A sink of text written in text mode: each line feed becomes CR LF.
class ZLineSink {
public:
    virtual ~ZLineSink() = default;

    /// Writes text, turning every "\n" into "\r\n". Returns false once a
    /// write has failed.
    virtual bool WriteString(std::string_view text) = 0;
};

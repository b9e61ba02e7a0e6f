#pragma once

#include "ZLineSource.h"

#include <string>
#include <string_view>

/// A line source over bytes held in memory (a file's whole content).
class ZStringLineSource : public ZLineSource {
public:
    /// Keeps its own copy of bytes.
    explicit ZStringLineSource(std::string_view bytes) : m_strBytes(bytes) {}

protected:
    std::size_t Refill(char* data, std::size_t capacity) override;

private:
    std::string m_strBytes;
    std::size_t m_nOffset = 0;
};

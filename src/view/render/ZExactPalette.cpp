#include "ZExactPalette.h"

#include <array>
#include <cstdint>

namespace {
constexpr int kMaxColours = 256;

// An open-addressing table from colour to palette index, four times as
// large as the palette can grow, so that probes stay short.
class ColourIndex {
public:
    ColourIndex() { m_index.fill(-1); }

    /// The index of colour, given the next free one if it is new; -1 when
    /// it is new and the palette is full.
    int Find(QRgb colour, QList<QRgb>& table)
    {
        std::uint32_t slot = (colour * 0x9E3779B1u) >> (32 - kBits);
        while (m_index[slot] >= 0) {
            if (m_colour[slot] == colour)
                return m_index[slot];
            slot = (slot + 1) & (kSlots - 1);
        }
        if (table.size() == kMaxColours)
            return -1;
        m_colour[slot] = colour;
        m_index[slot] = int(table.size());
        table.push_back(colour);
        return m_index[slot];
    }

private:
    static constexpr int kBits = 10;
    static constexpr std::uint32_t kSlots = 1u << kBits;
    std::array<QRgb, kSlots> m_colour{};
    std::array<int, kSlots> m_index{};
};
} // namespace

QImage ToExactPalette(const QImage& picture)
{
    const QImage rgb = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull())
        return {};
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    if (indexed.isNull())
        return {};
    ColourIndex index;
    QList<QRgb> table;
    table.reserve(kMaxColours);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* to = indexed.scanLine(y);
        // Neighbouring pixels mostly share a colour: look up only changes.
        QRgb last = 0;
        int lastIndex = -1;
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb colour = from[x] | 0xFF000000;
            if (lastIndex < 0 || colour != last) {
                lastIndex = index.Find(colour, table);
                if (lastIndex < 0)
                    return {};
                last = colour;
            }
            to[x] = uchar(lastIndex);
        }
    }
    indexed.setColorTable(table);
    return indexed;
}

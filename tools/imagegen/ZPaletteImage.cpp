/*
 * Reduces a picture to 256 colours in two passes. The first collects the non-black pixels and lets
 * MedianCut split them into at most 255 boxes, whose mean colours follow black in the palette. The
 * second maps each pixel to its nearest palette entry, remembering the answer per colour so that
 * the search runs once for each distinct one.
 */
#include "ZPaletteImage.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace {
using Colour = std::array<int, 3>;

// A group of pixels, duplicates included. It must not be empty: Span dereferences the extremes and
// Mean divides by the size.
struct Box {
    std::vector<Colour> colours;
    int Span(int& channel) const
    {
        int best = -1;
        for (int c = 0; c < 3; ++c) {
            const auto [lo, hi] = std::minmax_element(colours.begin(), colours.end(),
                [c](const Colour& a, const Colour& b) { return a[c] < b[c]; });
            if ((*hi)[c] - (*lo)[c] > best) {
                best = (*hi)[c] - (*lo)[c];
                channel = c;
            }
        }
        return best;
    }
    Colour Mean() const
    {
        long long sum[3] = {0, 0, 0};
        for (const Colour& c : colours)
            for (int i = 0; i < 3; ++i)
                sum[i] += c[i];
        const long long n = static_cast<long long>(colours.size());
        // Adding n / 2 rounds to nearest: 10 and 11 sum to 21, and (21 + 1) / 2 gives 11.
        return {static_cast<int>((sum[0] + n / 2) / n), static_cast<int>((sum[1] + n / 2) / n),
            static_cast<int>((sum[2] + n / 2) / n)};
    }
};

std::vector<Colour> MedianCut(std::vector<Colour> colours, int count)
{
    std::vector<Box> boxes;
    if (!colours.empty())
        boxes.push_back({std::move(colours)});
    while (static_cast<int>(boxes.size()) < count) {
        // Split the box with the widest spread, weighted by its pixel count.
        int pick = -1;
        long long score = 0;
        int channel = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            int c = 0;
            const int span = boxes[i].Span(c);
            // The cap stops large flat areas from taking the palette: 100000 pixels with span 10
            // score 40000, while 4000 pixels with span 20 score 80000.
            const long long s = static_cast<long long>(span) * static_cast<long long>(std::min<std::size_t>(boxes[i].colours.size(), 4000));
            if (span > 0 && s > score) {
                score = s;
                pick = static_cast<int>(i);
                channel = c;
            }
        }
        // No box has two different colours left, so the palette comes out shorter than count.
        if (pick < 0)
            break;
        std::vector<Colour>& v = boxes[static_cast<std::size_t>(pick)].colours;
        // A stable sort fixes the order of equal values, and with it which pixels go to which
        // half.
        std::stable_sort(v.begin(), v.end(), [channel](const Colour& a, const Colour& b) { return a[channel] < b[channel]; });
        // Five pixels split into two below and three above; a span above 0 means at least two, so
        // neither half is empty. v refers into boxes and must not be used after the push_back
        // below, which may move them.
        Box upper{std::vector<Colour>(v.begin() + static_cast<long>(v.size() / 2), v.end())};
        v.resize(v.size() / 2);
        boxes.push_back(std::move(upper));
    }
    std::vector<Colour> palette;
    for (const Box& b : boxes)
        palette.push_back(b.Mean());
    return palette;
}
} // namespace

QImage ZPaletteImage::FromRgb(const QImage& rgb)
{
    const QImage src = rgb.convertToFormat(QImage::Format_RGB32);
    std::vector<Colour> colours;
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const QRgb p = src.pixel(x, y);
            // The mask drops the alpha byte. Black has its own entry and would otherwise pull the
            // means darker.
            if ((p & 0xFFFFFF) != 0)
                colours.push_back({qRed(p), qGreen(p), qBlue(p)});
        }
    std::vector<Colour> palette{{0, 0, 0}};
    for (const Colour& c : MedianCut(std::move(colours), 255))
        palette.push_back(c);
    while (palette.size() < 256)
        palette.push_back({0, 0, 0});

    QImage out(src.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const Colour& c : palette)
        table.push_back(qRgb(c[0], c[1], c[2]));
    out.setColorTable(table);

    std::map<QRgb, int> nearest;
    for (int y = 0; y < src.height(); ++y) {
        uchar* line = out.scanLine(y);
        for (int x = 0; x < src.width(); ++x) {
            const QRgb p = src.pixel(x, y) & 0xFFFFFF;
            auto it = nearest.find(p);
            if (it == nearest.end()) {
                int best = 0;
                long long bestDist = -1;
                for (std::size_t i = 0; i < palette.size(); ++i) {
                    const long long dr = qRed(p) - palette[i][0];
                    const long long dg = qGreen(p) - palette[i][1];
                    const long long db = qBlue(p) - palette[i][2];
                    const long long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    // The strict comparison keeps the first of equal entries, so black maps to
                    // entry 0 and not to the black padding at the end.
                    if (bestDist < 0 || d < bestDist) {
                        bestDist = d;
                        best = static_cast<int>(i);
                    }
                }
                it = nearest.emplace(p, best).first;
            }
            line[x] = static_cast<uchar>(it->second);
        }
    }
    return out;
}

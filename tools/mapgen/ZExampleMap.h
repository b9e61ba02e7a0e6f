#pragma once

#include "ZMapSketch.h"

#include "imagegen/ZRandom.h"

#include <string>
#include <vector>

/// Our own example map, Map01, from the built-in tile families: a river
/// from north to south, a tarmac road over it on a bridge and a dirt road on
/// another, roads that join in a village west of the river, two farms,
/// woods, fields, an orchard and a pond; 45 rows of 75 tiles. The same
/// bytes on every run.
class ZExampleMap {
public:
    ZExampleMap();

    const ZMapSketch::Tiles& Tiles() const { return m_tiles; }
    /// Empty when every road and the river joined as drawn.
    const std::vector<std::string>& Problems() const { return m_problems; }

    /// The map file: 8 header lines (name, columns, the row count 45 and
    /// five empty lines), one line of 75 tile numbers per row, "END"; CR LF.
    std::string FileText() const;

private:
    void Fields();
    void Woods();
    void River();
    void Roads();
    void Village();
    void Farms();
    void Details();

    /// Cells of a rough ellipse, frayed at its edge.
    void Wood(int row, int column, double rows, double columns, int seed);
    void FieldRect(int top, int left, int bottom, int right, int depth);

    ZMapSketch m_sketch;
    ZRandom m_rng;
    int m_nParcels = 0;
    ZMapSketch::Tiles m_tiles{};
    std::vector<std::string> m_problems;
};

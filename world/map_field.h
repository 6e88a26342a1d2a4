#pragma once

class CMap;

// A field of the world as a function a table of fields can keep, reached through the group that
// holds it: MapField<&CMap::Grid, &MapGrid::MapWidth> or MapField<&CMap::Economy, &MapEconomy::Population>.
template <auto... Path>
auto& MapField(CMap& map) {
    return (map.*....*Path);
}

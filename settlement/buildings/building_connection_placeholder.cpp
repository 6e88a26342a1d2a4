// Stand-in until buildings keep their road link to the city hall: the link is not computed.
#include "settlement/buildings/building.h"

void CBuilding::UpdateConnection() { Connection = -1; }

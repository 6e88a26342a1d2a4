#pragma once

class CQuest;

// The buildings a finished quest leaves behind are marked for removal: the drained swamp's kinds
// once quest 110 is done. A null quest, another id or an unfinished quest changes nothing.
void MarkQuestBuildings(CQuest* quest);

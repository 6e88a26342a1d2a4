#pragma once
#include <cstdint>

#include "tools/datagen/canvas.h"

// The celebration windows' ornaments, the quest speakers and their speech box, the quest
// window's button tray and the HUD's top frame pieces, drawn in the interface pictures' look.
namespace datagen {

// The banner over a finished quest or science: a red cloth with folded gold-edged ends and the
// words of praise, w x h.
Canvas WindowPraiseBanner(int32_t w, int32_t h);
// The harvest emblem: a sheaf of wheat tied with a red band, side x side.
Canvas WindowHarvestEmblem(int32_t side);
// The learning emblem: an open book under a bright star, side x side.
Canvas WindowLearningEmblem(int32_t side);
// The banner's streaming end, running from the left edge to the right under the banner, w x h.
Canvas WindowRibbonTail(int32_t w, int32_t h);
// The tray under the quest window's two buttons: a sunken wooden board, w x h.
Canvas QuestButtonTray(int32_t w, int32_t h);
// Who speaks on a quest page: the tribe's elder (hood, beard, staff), the pale spirit of the gods,
// or the war lord's envoy (red cloak, crested helmet, spear).
enum class QuestSpeaker : int32_t { Elder, Spirit, Envoy };
// A quest page's speaker, standing on the picture's bottom edge and facing right.
Canvas QuestSpeakerFigure(QuestSpeaker who, int32_t w, int32_t h);
// The speech box of a quest page: parchment in a wooden frame, with a tail at its lower left
// pointing down to the speaker. The box's body spans the columns `bodyLeft` .. w - 1 - `tail`.
Canvas QuestSpeechBox(int32_t w, int32_t h, int32_t bodyLeft);

// The HUD's top: the crest hung at the top edge's middle, the board of the day bar with the
// trough of its fill, the fill itself, and the population plate (full or at its limit).
Canvas HudTopCrest(int32_t w, int32_t h);
Canvas HudDayBoard(int32_t w, int32_t h);
Canvas HudDayFill(int32_t w, int32_t h);
Canvas HudPopulationPlate(int32_t w, int32_t h, bool atLimit);

// The causeway's bridge head, laid over the water where the map's southern edge opens: planks on
// posts with rope rails, running from the top of the picture to its bottom, w x h.
Canvas MapEdgeBridge(int32_t w, int32_t h);

}  // namespace datagen

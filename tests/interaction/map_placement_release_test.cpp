#include "tests/interaction/map_input_fixture.h"

#include "interaction/hud_actions.h"
#include "interaction/map_controls.h"
#include "interaction/map_hud.h"

#include <string>
#include <vector>

#include "game/effects/text_effects.h"
#include "world/interface_entries.h"
#include "world/map_warnings.h"
#include "world/scenery/tree.h"

using map_input_test::Box, map_input_test::BoxBuilding, map_input_test::BoxUnit, map_input_test::kCentre;
using map_input_test::MapInputTest;

TEST_F(MapInputTest, ARefusedSpotKeepsTheGhostAndAnOffMapOneIsSilent) {
    ControlsOf(map_).StartPlacement(Desc(20));
    for (CMapEllement* cell : CellsAround(500, 380)) cell->TerrainType = Terrain::Closed;
    const int32_t effects = map_.EffectLists.ScreenEffects.count;
    map_.OnInput(1, At(500, 380));
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500, 380)), 1);
    EXPECT_EQ(map_.Placement.PlacementResult, 0);
    EXPECT_EQ(map_.EffectLists.ScreenEffects.count, effects + 1);  // the message
    EXPECT_EQ(map_.Placement.PlacementDesc, Desc(20));
    EXPECT_EQ(GhostCount(), 1);
    map_.Placement.PlacementWidth = 30;  // reaches off the map
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500, 380)), 1);
    EXPECT_EQ(map_.Placement.PlacementResult, -1);
    EXPECT_EQ(map_.EffectLists.ScreenEffects.count, effects + 1);
    EXPECT_EQ(map_.Placement.PlacementDesc, Desc(20));
    EXPECT_EQ(map_.BuildingReg.Buildings.count, 0);
}

TEST_F(MapInputTest, AHouseWithoutIdleBuildersGetsTheBuilderMessage) {
    ControlsOf(map_).StartPlacement(Desc(20));
    const int32_t effects = map_.EffectLists.ScreenEffects.count;
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500, 380)), 1);
    EXPECT_EQ(map_.BuildingReg.Buildings.count, 0);
    EXPECT_EQ(map_.EffectLists.ScreenEffects.count, effects + 1);
    EXPECT_EQ(map_.Placement.PlacementDesc, Desc(20));
    AddUnit(0, Box{}, 1, 1);  // an idle builder
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500, 380)), 1);
    ASSERT_EQ(map_.BuildingReg.Buildings.count, 1);
    const Point2i cell = map_.Grid.ScreenToCell(500, 380);
    EXPECT_EQ(map_.BuildingReg.Buildings[0]->Col, cell.x);
    EXPECT_EQ(map_.BuildingReg.Buildings[0]->Row, cell.y);
    EXPECT_EQ(map_.Placement.PlacementDesc, -1);
    EXPECT_EQ(map_.PassGrids.PassabilityDirty, 1);
    EXPECT_EQ(Count("effect_place_building"), 1);
}

TEST_F(MapInputTest, ARoadToolLaysPieceAfterPieceUntilARightPress) {
    FindMapHud(map_)->CreateInterface();
    OnRoadButton1(nullptr);
    EXPECT_EQ(map_.Acts.RoadTool, 0);
    EXPECT_EQ(map_.Placement.PlacementDesc, Desc(34));
    for (int32_t k = 0; k < 3; ++k) {
        MoveTo(400 + 64 * k, 380);
        map_.OnInput(1, At(400 + 64 * k, 380));
        EXPECT_EQ(map_.OnMouseButtonUp(1, At(400 + 64 * k, 380)), 1);
        EXPECT_EQ(map_.Placement.PlacementDesc, Desc(34));  // the next piece follows at once
    }
    EXPECT_EQ(map_.BuildingReg.Buildings.count, 3);
    map_.OnInput(2, At(600, 380));
    EXPECT_EQ(map_.Placement.PlacementDesc, -1);
    EXPECT_EQ(map_.Acts.RoadTool, -1);
    OnRoadButton3(nullptr);
    EXPECT_EQ(map_.Acts.RoadTool, 2);
    EXPECT_EQ(map_.Placement.PlacementDesc, Desc(35));
}

TEST_F(MapInputTest, ACarriedRoadMovesItsFlagsOrRaisesDustOnItsOwnCell) {
    const Point2i cell = map_.Grid.ScreenToCell(500, 380);
    CMapEllement* source = map_.Grid.GetEllement(cell.x, cell.y);
    source->RoadWood = 1;
    ControlsOf(map_).StartPlacement(Desc(34));
    map_.Placement.RoadStartCol = cell.x;
    map_.Placement.RoadStartRow = cell.y;
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500, 380)), 1);
    EXPECT_EQ(source->RoadWood, 1);
    EXPECT_EQ(Count("effect_place_road"), 0);
    EXPECT_EQ(source->GetInnerEllement(4, 4)->Effects.count, 1);
    EXPECT_EQ(map_.Placement.PlacementDesc, -1);
    EXPECT_EQ(map_.BuildingReg.Buildings.count, 0);

    ControlsOf(map_).StartPlacement(Desc(34));
    map_.Placement.RoadStartCol = cell.x;
    map_.Placement.RoadStartRow = cell.y;
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500 + 64, 380)), 1);
    const Point2i next = map_.Grid.ScreenToCell(500 + 64, 380);
    EXPECT_EQ(map_.Grid.GetEllement(next.x, next.y)->RoadWood, 1);
    EXPECT_EQ(source->RoadWood, 0);
    EXPECT_EQ(Count("effect_place_road"), 1);
}

TEST_F(MapInputTest, ACarriedBuildingMovesFree) {
    BoxBuilding* b = AddBuilding(Desc(20), Box{}, 2, 2);
    ControlsOf(map_).StartPlacement(Desc(20));
    map_.Placement.MovedBuildingId = b->Id;
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500, 380)), 1);  // no builder needed
    const Point2i cell = map_.Grid.ScreenToCell(500, 380);
    EXPECT_EQ(b->Col, cell.x);
    EXPECT_EQ(b->Row, cell.y);
    EXPECT_EQ(map_.BuildingReg.Buildings.count, 1);
    EXPECT_EQ(map_.Placement.MovedBuildingId, -1);
}

namespace {
std::string NarrowText(const char16_t* s) {
    std::string out;
    for (; s && *s; ++s) out += static_cast<char>(*s);
    return out;
}

// The HUD made and the wooden road tool taken, with a tree growing in the cell under the screen
// point.
void RoadToolOverATree(CMap& map, int32_t x, int32_t y) {
    FindMapHud(map)->CreateInterface();
    OnRoadButton2(nullptr);
    const Point2i cell = map.Grid.ScreenToCell(x, y);
    CMapEllement* tree = map.Grid.GetEllement(cell.x, cell.y);
    tree->GetInnerEllement(2, 2)->Tree = new CTree;
    tree->RebuildTreeList();
}
}  // namespace

// A road piece refused on a cell says why at the pointer, naming the building whose plot is in
// the way; a reason without a text of its own keeps the plain message.
TEST_F(MapInputTest, ARefusedRoadPieceSaysWhyItCannotStandThere) {
    WriteTexts(
        "CANT_PLACE_MESSAGE_TEXT=NOT HERE\r\nCANT_PLACE_TREE=A TREE GROWS HERE\r\n"
        "CANT_PLACE_BUILDING=THE %s OWNS THIS CELL\r\nCANT_PLACE_ROAD=A ROAD LIES HERE\r\n",
        "[BuildingText]\r\nHOUSE=HOUSE\r\n");
    Text(static_cast<int32_t>(InterfaceEntry::CantPlaceMessage), "CANT_PLACE_MESSAGE_TEXT");
    map_.BuildingReg.BuildingDescs[Desc(20)]->NameTextId = scene_->AddText("HOUSE", "BuildingText");
    RoadToolOverATree(map_, 400, 380);
    ASSERT_EQ(map_.Placement.PlacementDesc, Desc(33));  // the wooden road
    const auto reasonAt = [&](int32_t x, int32_t y) {
        const int32_t before = map_.EffectLists.ScreenEffects.count;
        MoveTo(x, y);
        map_.OnInput(1, At(x, y));
        EXPECT_EQ(map_.OnMouseButtonUp(1, At(x, y)), 1);
        if (map_.EffectLists.ScreenEffects.count != before + 1) return std::string("(no message)");
        const auto* text = dynamic_cast<CTextEffect*>(map_.EffectLists.ScreenEffects[before]);
        return text ? NarrowText(text->Text()) : std::string("(not a text)");
    };
    EXPECT_EQ(reasonAt(400, 380), "A TREE GROWS HERE");
    const Point2i houseCell = map_.Grid.ScreenToCell(500, 380);
    AddBuilding(Desc(20), Box{}, houseCell.x, houseCell.y);
    map_.Grid.GetEllement(houseCell.x, houseCell.y)->BuildingId = 100;
    EXPECT_EQ(reasonAt(500, 380), "THE HOUSE OWNS THIS CELL");
    const Point2i waterCell = map_.Grid.ScreenToCell(600, 380);
    map_.Grid.GetEllement(waterCell.x, waterCell.y)->TerrainType = Terrain::Water;
    EXPECT_EQ(reasonAt(600, 380), "NOT HERE");  // no text of its own in this list
    EXPECT_EQ(map_.BuildingReg.Buildings.count, 1);
}

// What the help says of the road tools: a click lays one piece; a drag scrolls the map and lays
// nothing, and the tool stays in hand for the next click.
TEST_F(MapInputTest, WithARoadToolADragScrollsTheMapAndAClickLaysOnePiece) {
    FindMapHud(map_)->CreateInterface();
    OnRoadButton2(nullptr);
    MoveTo(400, 380);
    map_.OnInput(1, At(400, 380));
    for (int32_t step = 1; step <= 6; ++step) MoveTo(400 - 20 * step, 380);
    EXPECT_EQ(map_.Acts.DragScrolling, 1);
    EXPECT_LT(map_.Camera.CameraX, -90.0f);
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(280, 380)), 1);
    EXPECT_EQ(map_.BuildingReg.Buildings.count, 0);
    EXPECT_EQ(map_.Placement.PlacementDesc, Desc(33));
    map_.Camera.ScrollInertiaX = map_.Camera.ScrollInertiaY = 0.0f;
    MoveTo(300, 380);
    map_.OnInput(1, At(300, 380));
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(300, 380)), 1);
    ASSERT_EQ(map_.BuildingReg.Buildings.count, 1);
    EXPECT_EQ(map_.BuildingReg.Buildings[0]->Col, map_.Placement.PlacementCol);
    EXPECT_EQ(map_.Placement.PlacementDesc, Desc(33));
}

// Before the click, the pointer over a spot the road cannot take shows the same reason above it.
TEST_F(MapInputTest, TheRoadsGhostOverARefusedCellShowsWhyAboveThePointer) {
    WriteTexts("CANT_PLACE_TREE=A TREE GROWS HERE\r\n");
    RoadToolOverATree(map_, 400, 380);
    const auto shown = [&](int32_t x, int32_t y) {
        MoveTo(x, y);
        Frame();
        map_.Draw(1.0f);
        return TextOf(Quads());
    };
    EXPECT_NE(shown(400, 380).find("A TREE GROWS HERE"), std::string::npos);
    EXPECT_EQ(shown(600, 380).find("A TREE GROWS HERE"), std::string::npos);  // a free cell: nothing to tell
}

// A click with the road tool lays its piece and the tool stays in hand: the ghost over the piece
// just laid is refused, and no words under the still pointer say "a road lies here", as if the
// click had failed; off that cell and back the ghost says why again.
TEST_F(MapInputTest, TheRoadPieceJustLaidIsNotToldAsARefusalUnderTheStillPointer) {
    WriteTexts("CANT_PLACE_ROAD=A ROAD LIES HERE\r\nCANT_PLACE_BUILDING=THE %s OWNS THIS CELL\r\n");
    FindMapHud(map_)->CreateInterface();
    OnRoadButton2(nullptr);
    const auto told = [&] {
        Frame();
        map_.Draw(1.0f);
        const std::string text = TextOf(Quads());
        return text.find("LIES HERE") != std::string::npos || text.find("OWNS THIS CELL") != std::string::npos;
    };
    MoveTo(300, 380);
    map_.OnInput(1, At(300, 380));
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(300, 380)), 1);
    ASSERT_EQ(map_.BuildingReg.Buildings.count, 1);
    ASSERT_EQ(map_.Placement.PlacementDesc, Desc(33));
    EXPECT_EQ(map_.Placement.PlacementResult, 0);  // the piece stands there now
    EXPECT_FALSE(told());
    MoveTo(300, 380);
    EXPECT_FALSE(told());
    MoveTo(500, 380);
    MoveTo(300, 380);
    EXPECT_EQ(map_.Placement.PlacementResult, 0);
    EXPECT_TRUE(told());
}

// Under a still pointer the ghost shows what a click there would get: when the ground under it
// changes or something is put up there, the footprint is tested again where it stands, and the
// click agrees with it.
TEST_F(MapInputTest, UnderAStillPointerTheGhostShowsWhatAClickThereGets) {
    ControlsOf(map_).StartPlacement(Desc(20));
    AddUnit(0, Box{}, 1, 1);  // an idle builder
    MoveTo(500, 380);
    ASSERT_EQ(map_.Placement.PlacementResult, 1);
    const Point2i at = map_.Grid.ScreenToCell(500, 380);
    const std::vector<CMapEllement*> around = CellsAround(500, 380);
    for (CMapEllement* ground : around) ground->TerrainType = Terrain::Closed;
    ControlsOf(map_).UpdateHud(0.025f);
    EXPECT_EQ(map_.Placement.PlacementResult, 0);  // red, as the click is refused
    EXPECT_EQ(GhostCount(), 1);
    const int32_t effects = map_.EffectLists.ScreenEffects.count;
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500, 380)), 1);
    EXPECT_EQ(map_.BuildingReg.Buildings.count, 0);
    EXPECT_EQ(map_.EffectLists.ScreenEffects.count, effects + 1);  // why it is refused
    for (CMapEllement* ground : around) {
        ground->TerrainType = Terrain::Land;
        ground->RoadWood = 1;  // road pieces laid under the ghost and around it
    }
    ControlsOf(map_).UpdateHud(0.025f);
    EXPECT_EQ(map_.Placement.PlacementResult, 0);
    for (CMapEllement* ground : around) ground->RoadWood = 0;
    ControlsOf(map_).UpdateHud(0.025f);
    EXPECT_EQ(map_.Placement.PlacementResult, 1);  // green again
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500, 380)), 1);
    ASSERT_EQ(map_.BuildingReg.Buildings.count, 1);
    EXPECT_EQ(map_.BuildingReg.Buildings[0]->Col, at.x);
}

// A refused click says why once: its warning takes the place of the same words still rising (three
// clicks leave one), the ghost's line waits while the warning says it, both are written in the bold
// tips font, and a warning at the screen's side keeps its words on the screen.
TEST_F(MapInputTest, RepeatedRefusalsShowTheirReasonOnceInTheBoldTipsFont) {
    WriteTexts("CANT_PLACE_TREE=A TREE GROWS HERE\r\nCANT_MOVE_MESSAGE_TEXT=IT STAYS\r\n");
    RoadToolOverATree(map_, 400, 380);
    const std::string words = "A TREE GROWS HERE";
    // How often the words are drawn (a dark shadow under the ghost's line left out), in all and in
    // the bold tips font.
    const auto drawn = [&](size_t* bold) {
        Frame();
        map_.Draw(1.0f);
        std::vector<Quad> light, boldGlyphs;
        for (const Quad& t : Quads()) {
            if (!t.glyph || (t.colour & 0xFFFFFFu) == 0) continue;
            light.push_back(t);
            if (t.texture == fontTextures_[4]) boldGlyphs.push_back(t);
        }
        const auto count = [&](const std::string& text) {
            size_t n = 0;
            for (size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) ++n;
            return n;
        };
        *bold = count(TextOf(boldGlyphs));
        return count(TextOf(light));
    };
    size_t bold = 0;
    MoveTo(400, 380);
    EXPECT_EQ(drawn(&bold), 1u);  // the ghost's line
    EXPECT_EQ(bold, 1u);
    for (int32_t k = 0; k < 3; ++k) {
        map_.OnInput(1, At(400, 380));
        EXPECT_EQ(map_.OnMouseButtonUp(1, At(400, 380)), 1);
    }
    int32_t rising = 0;
    for (int32_t k = 0; k < map_.EffectLists.ScreenEffects.count; ++k) {
        const auto* text = dynamic_cast<const CTextEffect*>(map_.EffectLists.ScreenEffects[k]);
        if (text && !text->finished && text->Text() && std::u16string(text->Text()) == u"A TREE GROWS HERE") ++rising;
    }
    EXPECT_EQ(rising, 1);
    EXPECT_EQ(drawn(&bold), 1u);  // the warning, without the ghost's line under it
    EXPECT_EQ(bold, 1u);

    ShowCantMoveMessage(map_.EffectLists, 0, 300);
    const auto* side =
        dynamic_cast<const CTextEffect*>(map_.EffectLists.ScreenEffects[map_.EffectLists.ScreenEffects.count - 1]);
    ASSERT_NE(side, nullptr);
    EXPECT_GT(side->Width(), 0.0f);
    EXPECT_GE(side->x - side->Width() / 2.0f, 0.0f);
}

// A road piece is paid when it is put down; a click the stores cannot pay puts nothing down (no
// order waits for stone) and says what is missing, while the pieces already paid stay on their
// cells for the builders and the tool stays in hand.
TEST_F(MapInputTest, ARoadPieceIsPaidWhenPutDownAndAnUnpaidClickLeavesNoOrder) {
    constexpr int32_t kStone = 11;
    map_.BuildingReg.BuildingDescs[Desc(34)]->Levels[0]->BuildCost.Add(new CResource(kStone, 1));
    map_.Economy.Resources[kStone]->Stock = 2;
    FindMapHud(map_)->CreateInterface();
    OnRoadButton1(nullptr);  // the stone road
    ASSERT_EQ(map_.Placement.PlacementDesc, Desc(34));
    std::vector<int32_t> messages;
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t before = map_.EffectLists.ScreenEffects.count;
        MoveTo(400 + 64 * k, 380);
        map_.OnInput(1, At(400 + 64 * k, 380));
        EXPECT_EQ(map_.OnMouseButtonUp(1, At(400 + 64 * k, 380)), 1);
        messages.push_back(map_.EffectLists.ScreenEffects.count - before);
    }
    EXPECT_EQ(map_.Economy.Resources[kStone]->Stock, 0);
    EXPECT_EQ(map_.BuildingReg.Buildings.count, 2);
    EXPECT_EQ(messages, (std::vector<int32_t>{0, 0, 1}));  // only the unpaid click is told
    const Point2i third = map_.Grid.ScreenToCell(528, 380);
    EXPECT_LT(map_.Grid.GetEllement(third.x, third.y)->BuildingId, 0);
    EXPECT_EQ(map_.Placement.PlacementDesc, Desc(34));
}

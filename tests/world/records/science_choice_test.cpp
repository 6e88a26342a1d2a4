// What a science's own prerequisite does, and which science a building's discovery picks.
#include "tests/world/world_fixture.h"
#include "world/records/science.h"

class ScienceChoiceTest : public WorldTest {
protected:
    CScience* Add(int32_t id, int32_t cost, int32_t progress = 0) {
        auto* s = new CScience();
        s->Id = id;
        s->PointsCost = cost;
        s->Progress = progress;
        map_.AddScience(s);
        return s;
    }
};

TEST_F(ScienceChoiceTest, AScienceNamingItselfNeverOpensButCanStillBeDiscovered) {
    CScience* self = Add(8, 40);
    self->Prerequisites.Add(8);
    EXPECT_EQ(self->CanResearch(), 0);
    EXPECT_EQ(map_.FindCheapestScience(), 8);
    CScience* gone = Add(9, -3);  // cost 0 or below: researched from the start, never researchable
    EXPECT_TRUE(gone->IsResearched());
    EXPECT_EQ(gone->CanResearch(), 0);
    self->Progress = 40;
    EXPECT_EQ(map_.FindCheapestScience(), -1);
}

TEST_F(ScienceChoiceTest, TheCheapestGoesToTheEarlierOnATieAndSkipsRunningSlots) {
    Add(20, 50);
    Add(5, 30);
    Add(12, 30);
    Add(3, 10, 10);  // researched
    EXPECT_EQ(map_.FindCheapestScience(), 5);  // list order decides a tie, not the id
    map_.ResearchScienceId = 5;
    map_.ResearchTimer = 2.0f;
    EXPECT_EQ(map_.FindCheapestScience(), 12);
    map_.ResearchScienceId2 = 12;
    map_.ResearchTimer2 = 1.0f;
    EXPECT_EQ(map_.FindCheapestScience(), 20);
    map_.ResearchTimer = 0.0f;  // a slot that has run out no longer holds its science back
    EXPECT_EQ(map_.FindCheapestScience(), 5);

    CScience* shown = Add(30, 5);
    shown->MinPopulation = 30;
    map_.Population = 100;
    map_.ShownPopulation = 29.9f;
    EXPECT_EQ(shown->CanResearch(), 0);
    map_.ShownPopulation = 30.0f;
    EXPECT_EQ(shown->CanResearch(), 1);
}

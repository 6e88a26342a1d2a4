/*
 * Plays an animation of one object against wait and jump stops, the waiting indicator, the clock
 * and sound cues, and checks the object list and the name index of the animation list. The fixture
 * builds the tracks first and collects stop keys afterwards, and the cue fixture extends the same
 * object and collects again. Play receives a requested time and returns the time really shown, so
 * many tests feed that result into the next call. The clock tests go through Advance and
 * PlayCurrent instead, which keep the time inside the animation.
 */
#include "tests/game/animation/animation_fixture.h"

#include <cmath>

namespace {

class AnimationPlayTest : public AnimationTest {
protected:
    // One object whose opacity track holds a stop at 2 s, a jump point at 1 s and ends at 4 s.
    void SetUp() override {
        AnimationTest::SetUp();
        object_ = Visible(0.0f, 0.0f, 8.0f, 8.0f);
        FloatKey(object_->opacityKeys, 1.0f, 1.0f)->stopKind = kAnimStopJump;
        FloatKey(object_->opacityKeys, 2.0f, 1.0f)->stopKind = kAnimStopWait;
        FloatKey(object_->opacityKeys, 4.0f, 1.0f);
        anim_.AddObject(object_);
        // Runs after the keys are in the track and the object is in the animation. Of the three
        // keys added here, only the two with a stop kind end up in the stops; the one at 4 s just
        // sets the length.
        anim_.CollectStopKeys();
    }
    void TearDown() override {
        // Frees the object made in SetUp and whatever a test left in the list, while the base
        // fixture is still up.
        anim_.DeleteObjects();
        AnimationTest::TearDown();
    }
    // Static because it is stored as a plain function pointer, so it cannot reach the fixture and
    // reports through the static Levels. The x it expects is the 400 the indicator test passes to
    // Play.
    static void Indicator(float, float opacity, const float* position) {
        Levels().push_back(opacity);
        EXPECT_EQ(position[0], 400.0f);
    }
    // The vector lives as long as the process, so a test that reads it has to clear it first.
    static std::vector<float>& Levels() {
        static std::vector<float> levels;
        return levels;
    }
    C_Animation anim_{"x.anm"};
    C_AnimationObject* object_ = nullptr;
};

TEST_F(AnimationPlayTest, PlaybackHoldsAtAStopUntilReleased) {
    ASSERT_EQ(anim_.stops.count, 2);
    EXPECT_EQ(anim_.stops[0].kind, kAnimStopJump);
    // With a last argument of 1 the wait stop at 2 s cuts the requested 3 s short, while the jump
    // point at 1 s does not hold. With 0 the next call runs past both.
    EXPECT_EQ(anim_.Play(3.0f, 1.0f, 400.0f, 300.0f, 1), 2.0f);
    EXPECT_EQ(object_->cachedTime, 2.0f);
    EXPECT_EQ(anim_.Play(3.0f, 1.0f, 400.0f, 300.0f, 0), 3.0f);

    EXPECT_EQ(anim_.ReleaseStop(0.5f), 1.0f);  // to the jump point before the stop
    EXPECT_EQ(anim_.ReleaseStop(1.5f), 2.0f);  // running towards the stop: to it, still held
    EXPECT_EQ(anim_.stops[1].released, 0);
    EXPECT_EQ(anim_.ReleaseStop(2.0f), 2.0f);  // waiting at it: released
    EXPECT_EQ(anim_.stops[1].released, 1);
    // Once released, the stop at 2 s lets playback pass in the same mode that held it before.
    EXPECT_EQ(anim_.Play(2.5f, 1.0f, 400.0f, 300.0f, 1), 2.5f);
    EXPECT_EQ(anim_.ReleaseStop(2.5f), 2.5f);  // nothing left ahead

    // Restart also forgets the release: the same request for 2.5 that passed above is held at 2.0
    // again.
    anim_.Restart();
    EXPECT_EQ(anim_.currentTime, 0.0f);
    EXPECT_EQ(anim_.Play(2.5f, 1.0f, 400.0f, 300.0f, 1), 2.0f);
}

TEST_F(AnimationPlayTest, TheWaitingIndicatorFadesInWhileHeldAndOutTwiceAsFast) {
    Levels().clear();
    anim_.waitingIndicator = &AnimationPlayTest::Indicator;
    float t = anim_.Play(1.9f, 1.0f, 400.0f, 300.0f, 1);
    EXPECT_TRUE(Levels().empty());
    // Play returns 2.0 while held, so each later frame asks for 2.1 and its extra 0.1 s counts as
    // waiting. The level rises 0.2 per frame and stays at 1.0 from the fifth.
    for (int frame = 0; frame < 6; ++frame) t = anim_.Play(t + 0.1f, 1.0f, 400.0f, 300.0f, 1);
    // The first frame reaches the stop from 1.9: a whole 0.1 s of waiting.
    ASSERT_EQ(Levels().size(), 6u);
    const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f};
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(Levels()[i], expected[i], 1e-5f) << i;
    t = anim_.ReleaseStop(t);
    // Fading out takes 0.4 per 0.1 s, so 1.0 drops to 0.6. The opacity of 0.5 scales only what the
    // callback gets, 0.3, and leaves the stored level alone.
    t = anim_.Play(t + 0.1f, 0.5f, 400.0f, 300.0f, 1);
    EXPECT_NEAR(anim_.waitingLevel, 0.6f, 1e-5f);
    EXPECT_NEAR(Levels().back(), 0.3f, 1e-5f);
    anim_.Play(t + 0.1f, 1.0f, 400.0f, 300.0f, 1);
    EXPECT_NEAR(anim_.waitingLevel, 0.2f, 1e-5f);
}

TEST_F(AnimationPlayTest, TheClockRunsToTheEnd) {
    EXPECT_EQ(anim_.GetLength(), 4.0f);
    // The clock is clamped to the length, so 10 s gives 4. The animation is still not finished,
    // because nothing has been played up to that time yet.
    anim_.Advance(10.0f);
    EXPECT_EQ(anim_.currentTime, 4.0f);
    EXPECT_EQ(anim_.IsFinished(), 0);
    anim_.PlayCurrent(1.0f);
    EXPECT_EQ(anim_.playedTime, 2.0f);  // the stop holds
    anim_.ReleaseStopAtCurrent();
    // 3000 ms is more than the 2 s between the stop and the end, so the next play lands on the end
    // and finishes.
    anim_.AdvanceMs(3000);
    anim_.PlayCurrent(1.0f);
    EXPECT_EQ(anim_.playedTime, 4.0f);
    EXPECT_EQ(anim_.IsFinished(), 1);
    // A fraction is taken of the whole length: 0.25 of 4 s is 1 s.
    EXPECT_EQ(anim_.PlayFraction(0.25f, 1.0f, 0.0f, 0.0f, 0), 1.0f);
}

TEST_F(AnimationPlayTest, ObjectsAreAddedFoundAndDeleted) {
    C_AnimationObject* second = anim_.CreateObject();
    second->name = "second";
    auto* grandchild = new C_AnimationObject();
    grandchild->name = "deep";
    auto* child = new C_AnimationObject();
    child->AddChild(grandchild);
    second->AddChild(child);
    EXPECT_EQ(anim_.AddObject(second), 1);
    // An object already in the list is refused, as null is, so it cannot be listed and later
    // deleted twice.
    EXPECT_EQ(anim_.AddObject(second), -1);
    EXPECT_EQ(anim_.AddObject(nullptr), -1);
    EXPECT_EQ(anim_.FindObject("deep"), grandchild);
    // Both searches descend into children, while the index lookup below covers top-level objects
    // only and gives -1 for the grandchild.
    EXPECT_EQ(anim_.FindObjectBySerial(grandchild->serial), grandchild);
    EXPECT_EQ(anim_.IndexOfObjectBySerial(second->serial), 1);
    EXPECT_EQ(anim_.IndexOfObjectBySerial(grandchild->serial), -1);
    EXPECT_EQ(anim_.SwapObjects(0, 1), 0);
    EXPECT_EQ(anim_.GetObject(0), second);
    EXPECT_EQ(anim_.SwapObjectPointers(second, object_), 0);
    EXPECT_EQ(anim_.GetObject(0), object_);
    EXPECT_NE(anim_.SwapObjects(0, 2), 0);
    // Deleting a nested object also takes it out of its parent's children, so no stale pointer
    // stays there.
    EXPECT_EQ(anim_.DeleteObject(grandchild), 0);
    EXPECT_EQ(child->GetChildCount(), 0);
    // Removing does not delete: the same pointer is inserted again on the next line, in front of
    // object_.
    EXPECT_EQ(anim_.RemoveObjectAt(1), 0);
    EXPECT_EQ(anim_.InsertObject(0, second), 0);
    // A created object is not in the list yet. The insert at 5 is refused, so it still belongs to
    // the test, which deletes it.
    C_AnimationObject* loose = anim_.CreateObject();
    EXPECT_EQ(anim_.InsertObject(5, loose), -1);
    delete loose;
    EXPECT_EQ(anim_.DeleteObjectAt(0), 0);
    EXPECT_EQ(anim_.GetObjectCount(), 1);
    EXPECT_NE(anim_.DeleteObjectAt(3), 0);
}

// Cues: a short one at 0.5 s, a long one at 1 s and another long one at 3 s.
class AnimationCueTest : public AnimationPlayTest {
protected:
    void SetUp() override {
        AnimationPlayTest::SetUp();
        WriteWav("tap.wav");
        WriteWav("long_a.wav");
        WriteWav("long_b.wav");
        FloatKey(object_->scaleKeys, 0.5f, 1.0f)->sound = "tap.wav";
        // Visible has already put one key in the opacity track, so index 1 is the jump key at 1 s.
        object_->opacityKeys[1]->sound = "long_a.wav";
        auto* child = Visible(0.0f, 0.0f, 4.0f, 4.0f);
        FloatKey(child->rotationKeys, 3.0f, 0.0f)->sound = "long_b.wav";
        object_->AddChild(child);
        // Repeated after the base SetUp because the cues and the child were added since then.
        anim_.CollectSoundKeys();
        anim_.CollectStopKeys();
    }
};

TEST_F(AnimationCueTest, CuesSoundOncePerPassAndALongCueSilencesEarlierOnes) {
    // The child's cue is not counted here; it stays with the child's own keys.
    ASSERT_EQ(object_->soundKeys.count, 2);
    EXPECT_EQ(object_->soundKeys[0]->isLong, 0);
    EXPECT_EQ(object_->soundKeys[1]->isLong, 1);
    anim_.Play(0.0f, 1.0f, 400.0f, 300.0f, 0);
    anim_.Play(0.6f, 1.0f, 400.0f, 300.0f, 0);
    // Still past 0.5 s in the same pass, so the tap does not sound a second time.
    anim_.Play(0.7f, 1.0f, 400.0f, 300.0f, 0);
    EXPECT_EQ(Playing("tap.wav"), 1);
    anim_.Play(1.5f, 1.0f, 400.0f, 300.0f, 0);
    EXPECT_EQ(Playing("long_a.wav"), 1);
    EXPECT_NE(object_->soundKeys[1]->sound, nullptr);
    // The new long cue stops the other long one, though they belong to different objects, and
    // leaves the short tap playing.
    anim_.Play(3.2f, 1.0f, 400.0f, 300.0f, 0);
    EXPECT_EQ(Playing("long_b.wav"), 1);
    EXPECT_EQ(Playing("long_a.wav"), 0);
    EXPECT_EQ(Playing("tap.wav"), 1);

    // The scene drawn at a moving place (a scrolling camera) sounds nothing again.
    for (float x = 401.0f; x < 410.0f; x += 1.0f) anim_.Play(3.3f, 1.0f, x, 300.0f, 0);
    EXPECT_EQ(Playing("tap.wav"), 1);
    EXPECT_EQ(Playing("long_b.wav"), 1);
    EXPECT_EQ(object_->cachedTime, 3.3f);

    // A reset starts the cues again, as a new pass does.
    anim_.Reset();
    anim_.Play(3.4f, 1.0f, 400.0f, 300.0f, 0);
    EXPECT_EQ(Playing("tap.wav"), 2);
    anim_.StopSounds(10.0f);
    // The first long_b sound lost its handle when its cue sounded again: it plays on.
    EXPECT_EQ(Playing("long_b.wav"), 1);
    EXPECT_EQ(Playing("long_a.wav"), 0);
}

TEST_F(AnimationCueTest, ACueHandleOutlivesItsSound) {
    anim_.Play(0.0f, 1.0f, 400.0f, 300.0f, 0);
    anim_.Play(1.5f, 1.0f, 400.0f, 300.0f, 0);
    ASSERT_NE(object_->soundKeys[1]->sound, nullptr);
    // The sound ends and is collected while the cue still holds it.
    sndStop(object_->soundKeys[1]->sound);
    sndCollectFinished();
    // The handle now refers to a collected sound. StopSounds has to cope with that and still clear
    // it.
    anim_.StopSounds(10.0f);
    EXPECT_EQ(object_->soundKeys[1]->sound, nullptr);
}

TEST(AnimationListTest, NamesAreIndexedWhateverTheirCase) {
    C_AnimationList list;
    EXPECT_EQ(list.Add("b.anm"), 0);
    EXPECT_EQ(list.Add("a.anm"), 1);
    // The index holds list positions in name order: a.anm sits at position 1 and b.anm at 0, so it
    // reads 1, 0.
    ASSERT_EQ(list.nameIndex.count, 2);
    EXPECT_EQ(list.nameIndex[0], 1);
    EXPECT_EQ(list.nameIndex[1], 0);
    EXPECT_EQ(list.Find("A.ANM"), 1);
    EXPECT_EQ(list.Find(""), -1);
    EXPECT_EQ(list.Find(nullptr), -1);
    EXPECT_EQ(list.FindAnimation("B.anm"), list.Get(0));
    // A capital name keeps its spelling for opening and is found in any case.
    EXPECT_EQ(list.Add("Data\\C.anm"), 2);
    EXPECT_EQ(list.Get(2)->fileName, "Data\\C.anm");
    EXPECT_EQ(list.Find("data\\c.ANM"), 2);
    // Later entries move down one place and the index must follow: a.anm goes from 1 to 0 and
    // C.anm from 2 to 1.
    list.Remove(0);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Find("a.anm"), 0);
    EXPECT_EQ(list.Find("b.anm"), -1);
    EXPECT_EQ(list.Find("Data\\C.anm"), 1);
    list.Remove(1);
    ASSERT_EQ(list.nameIndex.count, 1);
    EXPECT_EQ(list.nameIndex[0], 0);
    list.Clear();
    EXPECT_EQ(list.Get(0), nullptr);
}

}  // namespace

/*
 * Steps particle, lightning, meteor and volcano effects by hand and checks what they ask of their
 * emitters and what they draw. A fake particle file creates emitters that write each call into a
 * log shared with the fixture, so a test can read the calls even after the effect has deleted its
 * instances. Picture-based effects are judged by the quads they leave behind, and the meteor by
 * the impacts the map records. The last test loads a real particle library instead, because there
 * the order of teardown is what matters.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/screen_scale.h"
#include "engine/particles/pyro_adapter.h"
#include "game/effects/lightning_effect.h"
#include "game/effects/particle_effect.h"
#include "particlekit/pyro_interfaces.h"
#include "tests/game/effects/effect_fixture.h"
#include "world/map_text_tables.h"

namespace {

using effect_test::EffectQuad;
using effect_test::EffectTest;

// What one emitter of the fake kit was asked, kept after the effect deletes the emitter.
struct EffectEmitterLog {
    // One entry per Update call holding its emit flag, so the length also tells how many updates
    // the emitter lived through.
    std::vector<int32_t> emits;
    int32_t renders = 0;
    float tint = 1.0f, scale = 0.0f, x = 0.0f, y = 0.0f;
};

// An emitter of the fake kit: while told to emit it holds three particles, afterwards one dies
// per update.
class EffectFakeEmitter : public PyroParticles::IPyroEmitter {
public:
    explicit EffectFakeEmitter(std::shared_ptr<EffectEmitterLog> log) : log_(std::move(log)) {}
    // Only the alpha passes through the log; red, green and blue read as 1 whatever was set.
    void GetTint(float& r, float& g, float& b, float& a) const override { r = g = b = 1.0f, a = log_->tint; }
    void SetTint(float, float, float, float a) override { log_->tint = a; }
    void SetScale(float s) override { log_->scale = s; }
    void Move(float px, float py, float) override { log_->x = px, log_->y = py; }
    void Prepare(float, float) override {}
    void Update(float, float, float, float, float, int32_t emit) override {
        log_->emits.push_back(emit);
        // The count jumps straight to three, so once emission stops HasParticles turns false on
        // the third update: 2, 1, 0.
        particles_ = emit ? 3 : std::max(0, particles_ - 1);
    }
    bool HasParticles() const override { return particles_ > 0; }
    void Render() override { ++log_->renders; }
    void SetSeed(uint32_t) override {}
    int32_t ParticleCount() const override { return particles_; }

private:
    std::shared_ptr<EffectEmitterLog> log_;
    int32_t particles_ = 0;
};

class EffectFakeFileEmitter : public PyroParticles::IPyroFileEmitter {
public:
    explicit EffectFakeFileEmitter(std::string n) : name(std::move(n)) {}
    const char* GetName() const override { return name.c_str(); }
    std::string name;
};

// A particle file of named emitters; the instances it made stay reachable for the test.
class EffectFakePyroFile : public PyroParticles::IPyroFile {
public:
    EffectFakePyroFile(const std::vector<std::string>& names, std::vector<std::shared_ptr<EffectEmitterLog>>* made)
        : made_(made) {
        for (auto& n : names) emitters_.emplace_back(n);
    }
    int32_t CreateTextures() override { return 0; }
    void DestroyTextures() override {}
    int32_t GetNumEmitters() const override { return static_cast<int32_t>(emitters_.size()); }
    // The pointer leads into the vector, which is filled in the constructor and not changed
    // afterwards, so it stays valid as long as the file does.
    PyroParticles::IPyroFileEmitter* GetFileEmitter(int32_t i) override { return &emitters_[static_cast<size_t>(i)]; }
    // The emitter name is ignored: logs land in made_ in order of creation, and tests find them by
    // index.
    PyroParticles::IPyroEmitter* CreateEmitter(const char*) override {
        made_->push_back(std::make_shared<EffectEmitterLog>());
        return new EffectFakeEmitter(made_->back());
    }

private:
    std::vector<EffectFakeFileEmitter> emitters_;
    std::vector<std::shared_ptr<EffectEmitterLog>>* made_;
};

// Collects the logs of the emitters made by its fake files. The files keep a pointer to made_, so
// they must not create emitters once the fixture is gone.
class ParticleEffectTest : public EffectTest {
protected:
    int32_t FakeFile(const std::vector<std::string>& names) {
        // The current count goes into the name, so several fake files in one test get different
        // names.
        const int32_t index = scene_->AddParticleDesc(("fake" + std::to_string(scene_->ParticleDescCount())).c_str());
        scene_->GetParticleDesc(index)->file = new EffectFakePyroFile(names, &made_);
        return index;
    }
    std::vector<std::shared_ptr<EffectEmitterLog>> made_;
};

TEST_F(ParticleEffectTest, TwoEmittersStopEmittingAfterTheirTimeAndTheEffectEndsWithTheLastParticle) {
    CParticleEffect e(1, 100, 50, 1.0f, FakeFile({"Smoke", "Lava"}));
    ASSERT_EQ(e.instances.count, 2);
    int32_t updates = 0;
    // A step of 0.25 is exact in binary, so four updates add up to the emission time of 1.0
    // without rounding. The limit of 20 keeps an effect that does not finish from hanging the
    // test.
    while (!e.finished && updates < 20) {
        e.Update(0.25f);
        e.Draw(1.0f);
        ++updates;
    }
    EXPECT_EQ(updates, 7);  // four emit, three die out, the instances go and the draw finishes it
    ASSERT_EQ(made_.size(), 2u);
    for (const auto& m : made_) {
        EXPECT_EQ(m->emits, (std::vector<int32_t>{1, 1, 1, 1, 0, 0, 0}));
    }
    EXPECT_EQ(e.instances.count, 0);
}

TEST_F(ParticleEffectTest, InstancesFollowThePositionScaleAndOpacity) {
    CParticleEffect e(1, 100, 50, 5.0f, FakeFile({"One"}));
    // The raw pointer stays good even if the effect drops its emitter, since made_ holds a share
    // of the log.
    EffectEmitterLog* m = made_.at(0).get();
    e.offsetX = 5;
    e.scale = 2.0f;
    map_.Camera.CameraX = -40;
    map_.Camera.CameraY = 10;
    e.Update(0.1f);
    // Position plus offset plus camera: 100 + 5 - 40 = 65, and 50 + 10 = 60 down the screen.
    EXPECT_EQ(m->x, 65.0f);
    EXPECT_EQ(m->y, 60.0f);
    EXPECT_EQ(m->scale, ScaleX(1.0f) * 2.0f);
    // Drawn at half opacity: a constant-colour effect stops new particles, a tinted one fades.
    e.Draw(0.5f);
    EXPECT_EQ(m->renders, 1);
    e.Update(0.1f);
    EXPECT_EQ(m->emits.back(), 0);
    // The opacity of 0.5 from the last Draw still holds, but now it goes into the tint's alpha and
    // emission starts again.
    e.constantColour = 0;
    e.Update(0.1f);
    EXPECT_EQ(m->emits.back(), 1);
    EXPECT_EQ(m->tint, 0.5f);
}

TEST_F(ParticleEffectTest, StopEndsEmissionAndAMissingFileFinishesAtOnce) {
    CParticleEffect e(0, 0, 0, 100.0f, FakeFile({"One"}));
    e.Update(0.1f);
    e.Stop();
    for (int i = 0; i < 5; ++i) e.Update(0.1f);
    // The emission time of 100 is far from over, so the zeros come from Stop. Six updates leave
    // four entries: the particles are gone after the fourth, and the last two find no emitter to
    // call. Here the effect finishes without a Draw.
    EXPECT_EQ(made_[0]->emits, (std::vector<int32_t>{1, 0, 0, 0}));
    EXPECT_EQ(e.finished, 1);

    CParticleEffect missing(0, 0, 0, 1.0f, "data\\effect\\absent.pyro");
    EXPECT_EQ(missing.finished, 1);
    CParticleEffect empty(0, 0, 0, 1.0f, FakeFile({}));
    EXPECT_EQ(empty.finished, 1);
}

TEST_F(ParticleEffectTest, LightningLayersFadeFirstFrameFirst) {
    CLightningEffect e(0, 300, 400);
    int32_t steps = 0;
    while (!e.finished && steps < 20) {
        e.Update(0.1f);
        ++steps;
    }
    EXPECT_EQ(steps, 7);
    EXPECT_EQ(e.progress, 1.0f);
    EXPECT_EQ(e.Draw(1.0f), 0);

    float levels[3];
    // At 0.55 the first layer is half faded while the other two are full; at 0.95 only the last is
    // left, at half. The check at 0.05 catches the second layer halfway in.
    CLightningEffect::LayerLevels(0.55f, levels);
    EXPECT_NEAR(levels[0], 0.5f, 1e-5f);
    EXPECT_EQ(levels[1], 1.0f);
    EXPECT_EQ(levels[2], 1.0f);
    CLightningEffect::LayerLevels(0.95f, levels);
    EXPECT_EQ(levels[0], 0.0f);
    EXPECT_EQ(levels[1], 0.0f);
    EXPECT_NEAR(levels[2], 0.5f, 1e-5f);
    CLightningEffect::LayerLevels(0.05f, levels);
    EXPECT_NEAR(levels[1], 0.5f, 1e-5f);

    // The effect's constructor takes no picture, so it is supplied through this variable, which
    // goes back to -1 at the end.
    LightningPicture = Picture("lightning.png", 20, 50, 3);
    CLightningEffect lit(0, 300, 400);
    lit.progress = 0.55f;
    EXPECT_EQ(lit.Draw(1.0f), 1);
    const std::vector<EffectQuad> q = Quads();
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[0].colour, 0xFFFFFFFFu);  // the third frame first
    // The level dims the colour channels and leaves alpha full: half of 255 cuts to 127, which is
    // 7F.
    EXPECT_EQ(q[2].colour, 0xFF7F7F7Fu);  // the first frame at half
    // The picture is centred across the point and stands on it: 300 - 20 / 2 = 290, and 400 - 50 =
    // 350 down to 400.
    EXPECT_EQ(q[0].x1, 290.0f);
    EXPECT_EQ(q[0].y1, 350.0f);
    EXPECT_EQ(q[0].y2, 400.0f);
    LightningPicture = -1;
}

TEST_F(ParticleEffectTest, AMeteorHitsItsCellOnceAtTheEndOfItsFall) {
    CMeteorEffect e(1, 200, 300, 4, 7);
    EXPECT_TRUE(e.direction == 1 || e.direction == -1);
    // The fourth step completes one second and brings the impact; steps five and six prove that a
    // finished meteor does not strike again.
    for (int i = 1; i <= 6; ++i) {
        e.Update(0.25f);
        EXPECT_EQ(map_.impacts.size(), i < 4 ? 0u : 1u) << i;
    }
    ASSERT_EQ(map_.impacts.size(), 1u);
    EXPECT_EQ(map_.impacts[0], std::make_pair(4, 7));
    EXPECT_EQ(e.finished, 1);
    EXPECT_EQ(e.Draw(1.0f), 0);
}

TEST_F(ParticleEffectTest, AFallingMeteorComesDownAlongItsDirection) {
    MeteorPicture = Picture("meteor.png", 16, 16, 8);
    CMeteorEffect e(0, 500, 400, 0, 0);
    // The constructor may pick either side, so the direction is fixed before positions are
    // checked.
    e.direction = 1;
    e.Update(0.5f);  // half a second left, fully faded in
    EXPECT_EQ(e.Draw(1.0f), 1);
    std::vector<EffectQuad> q = Quads();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].colour, 0xFFFFFFFFu);
    // 10 past the target less 500 x the half second left along (64, 67) / |(64, 67)|: the
    // bottom-right corner lies on that point.
    const float len = std::sqrt(64.0f * 64.0f + 67.0f * 67.0f);
    // The length is about 92.66, so the corner lies near (334.2, 226.5), up and to the left of the
    // target.
    EXPECT_NEAR(q[0].x2, 500.0f - 240.0f * 64.0f / len, 1.5f);
    EXPECT_NEAR(q[0].y2, 400.0f - 240.0f * 67.0f / len, 1.5f);
    e.direction = -1;
    e.Draw(1.0f);
    q = Quads();
    ASSERT_EQ(q.size(), 1u);
    // Mirrored, the meteor comes from the right and its left edge is the one on the path, near
    // 665.8.
    EXPECT_NEAR(q[0].x1, 500.0f + 240.0f * 64.0f / len, 1.5f);
    MeteorPicture = -1;
}

TEST_F(ParticleEffectTest, AVolcanoGlowsFullyBetweenHalfASecondAndHalfASecondBeforeTheEnd) {
    // With a duration of 12 the fade out starts at 11.5, so 11.49 is still just inside the full
    // stretch.
    for (float t : {0.5f, 1.0f, 6.0f, 11.49f}) EXPECT_EQ(CVolcanoParticleEffect::GlowLevel(t, 12.0f), 1.0f) << t;
    EXPECT_NEAR(CVolcanoParticleEffect::GlowLevel(0.25f, 12.0f), 0.5f, 1e-6f);
    EXPECT_NEAR(CVolcanoParticleEffect::GlowLevel(11.75f, 12.0f), 0.5f, 1e-6f);
    // At or past the end the level may be negative, so callers must treat anything up to zero as
    // no glow.
    EXPECT_LE(CVolcanoParticleEffect::GlowLevel(12.0f, 12.0f), 0.0f);
    EXPECT_LE(CVolcanoParticleEffect::GlowLevel(13.0f, 12.0f), 0.0f);

    const int32_t glow = Picture("glow.png", 30, 30);
    CVolcanoParticleEffect e(0, 100, 100, glow, FakeFile({"Smoke"}));
    EXPECT_GE(e.emitDuration, 10.0f);
    EXPECT_LT(e.emitDuration, 30.0f);
    // The constructor's duration varies from 10 up to 30, so it is set to a known value; elapsed
    // is then set directly, without updates. The fake emitters draw no quads, which leaves the
    // glow as the only one.
    e.emitDuration = 12.0f;
    e.elapsed = 6.0f;
    e.Draw(1.0f);
    std::vector<EffectQuad> q = Quads();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].colour, 0xFFFFFFFFu);
    EXPECT_EQ(q[0].x1, 85.0f);
    e.elapsed = 12.1f;
    e.Draw(1.0f);
    EXPECT_TRUE(Quads().empty());
}

TEST_F(ParticleEffectTest, AnEffectOutlivesItsReleasedParticleFile) {
    // The path has to be set before pyroInit, which loads the library from it.
    pyroSetLibraryPath(KH_PYRO_LIBRARY);
    pyroInit();
    ASSERT_NE(pyroLibrary(), nullptr);
    Write("data/effect/fx.pyro", "pyro 1\n[Glow]\nrate = 40\nburst = 6\nlife = 2\n[Smoke]\nrate = 10\nlife = 2\n");
    auto* e = new CParticleEffect(0, 100, 100, 1.0f, "data\\effect\\fx.pyro");
    ASSERT_EQ(e->instances.count, 2);
    // From here the scene owns the effect and Clear deletes it, so e must not be used after that
    // call.
    scene_->AddEffect(e);
    e->Update(0.1f);
    e->Draw(1.0f);
    scene_->ReleaseResources();  // the file goes first, as at shutdown
    // The instances must keep working without the file they came from. The particles' life of 2
    // far outlasts the two updates of 0.1, so some must still be alive.
    e->Update(0.1f);
    EXPECT_TRUE(e->instances[0]->HasParticles());
    scene_->Clear();  // then the effect and its instances
    EXPECT_EQ(scene_->EffectCount(), 0);
    grEndScene();
    // The library is shut down only after Clear has deleted the instances, whose code lives in it.
    pyroDone();
    pyroSetLibraryPath("");
    grBeginFrame();
}

}  // namespace

/*
 * Runs emitters against the fake device and host from the fixture and checks particle counts and
 * the exact vertices drawn. A test loads effect text, creates an emitter by name, moves it,
 * advances it with Step and renders it into the device's list of draws. Step sizes are chosen so
 * that births and deaths can be worked out by hand from rate and life. The last test creates no
 * emitter and checks when the library refuses to be created at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "tests/particlekit/kit_fixture.h"

namespace {

using kit_test::KitTest;
using PyroParticles::IPyroEmitter;

// The round numbers keep the arithmetic easy: at rate 10 a step of 0.1 s bears one particle, and
// speed 0 leaves it on the emitter.
constexpr const char* kSteady =
    "pyro 1\n[Steady]\ntexture = good.png\nblend = 4 1\nrate = 10\nlife = 0.5\nspeed = 0\nsize = 4\n"
    "colour = FF804020\n";

// The caller owns the emitter, and the pointer is empty when the file has no emitter of that name.
std::unique_ptr<IPyroEmitter> Make(PyroParticles::IPyroFile* file, const char* name) {
    return std::unique_ptr<IPyroEmitter>(file->CreateEmitter(name));
}

// One frame: Prepare comes before Update with the same time step. A nonzero emit lets new
// particles be born; zero only ages the living ones.
void Step(IPyroEmitter* e, float dt, int32_t emit) {
    e->Prepare(0.0f, dt);
    e->Update(0.0f, dt, 0.0f, 0.0f, 0.0f, emit);
}

TEST_F(KitTest, AFileGivesItsEmittersByIndexAndName) {
    auto file = Load("pyro 1\n[A]\n[B]\ntexture = missing.png\n");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->GetNumEmitters(), 2);
    EXPECT_STREQ(file->GetFileEmitter(1)->GetName(), "B");
    // Indices run from 0, so 2 is one past the last of two emitters and gives null.
    EXPECT_EQ(file->GetFileEmitter(2), nullptr);
    EXPECT_EQ(Make(file.get(), "C"), nullptr);
    // An unreadable picture is logged but does not stop the file from loading.
    EXPECT_TRUE(Logged("fx.pyro: picture missing.png unreadable"));
    EXPECT_EQ(library_->LoadPyroFile("absent.pyro"), nullptr);
    // This text has no header, so the load fails. It also replaces the stored text of fx.pyro,
    // which the file loaded above does not notice.
    EXPECT_EQ(Load("broken"), nullptr);
    // Textures are made when the file is prepared: the kit's own dot for each.
    EXPECT_EQ(file->CreateTextures(), 0);
    // One texture for each emitter: A names no picture and B names one that cannot be read.
    EXPECT_EQ(device_.texturesAlive, 2);
    file->DestroyTextures();
    EXPECT_EQ(device_.texturesAlive, 0);
}

TEST_F(KitTest, EmitsOnlyWhileToldAndEndsWhenTheLastParticleDies) {
    auto file = Load(kSteady);
    auto e = Make(file.get(), "Steady");
    e->Move(100.0f, 50.0f, 0.0f);
    Step(e.get(), 0.25f, 0);
    EXPECT_FALSE(e->HasParticles());
    Step(e.get(), 0.25f, 1);  // 2.5 particles: 2 now, half a one carried
    EXPECT_EQ(e->ParticleCount(), 2);
    // 0.05 s adds half a particle to the half carried over, which makes the third.
    Step(e.get(), 0.05f, 1);
    EXPECT_EQ(e->ParticleCount(), 3);
    Step(e.get(), 0.3f, 0);  // no new ones
    EXPECT_EQ(e->ParticleCount(), 3);
    // The first two are now 0.05 + 0.3 + 0.17 = 0.52 s old and gone; the third is 0.47 s old and
    // dies in the next step.
    Step(e.get(), 0.17f, 0);  // the first two reach their 0.5 s of life
    EXPECT_EQ(e->ParticleCount(), 1);
    Step(e.get(), 0.2f, 0);
    EXPECT_FALSE(e->HasParticles());
    Step(e.get(), 1.0f, 0);
    EXPECT_FALSE(e->HasParticles());
}

TEST_F(KitTest, DrawsThroughTheDeviceWithItsBlendPairTintAndScale) {
    auto file = Load(kSteady);
    ASSERT_EQ(file->CreateTextures(), 0);
    auto e = Make(file.get(), "Steady");
    e->Move(100.0f, 50.0f, 0.0f);
    e->SetScale(2.0f);
    e->SetTint(1.0f, 0.5f, 1.0f, 0.5f);
    Step(e.get(), 0.1f, 1);
    e->Render();
    ASSERT_EQ(device_.draws.size(), 1u);
    const kit_test::Draw& d = device_.draws[0];
    EXPECT_EQ(d.source, 4);
    EXPECT_EQ(d.destination, 1);
    // A width of 2 is what the test host gives for names holding "good", so this is not the kit's
    // own dot.
    EXPECT_EQ(device_.bitmapSizes, std::vector<uint32_t>{2});  // the file's picture
    ASSERT_EQ(d.vertices.size(), 4u);
    // A motionless particle on the emitter: an 8-pixel square (size 4 scaled by 2), corners from
    // top-left clockwise, its colour tinted.
    const float expected[4][4] = {{96, 46, 0, 0}, {104, 46, 1, 0}, {104, 54, 1, 1}, {96, 54, 0, 1}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(d.vertices[k].x, expected[k][0]) << k;
        EXPECT_FLOAT_EQ(d.vertices[k].y, expected[k][1]) << k;
        EXPECT_FLOAT_EQ(d.vertices[k].u, expected[k][2]) << k;
        EXPECT_FLOAT_EQ(d.vertices[k].v, expected[k][3]) << k;
        // FF804020 times the tint: alpha FF halves to 80, red stays 80, green 40 halves to 20 and
        // blue stays 20.
        EXPECT_EQ(d.vertices[k].colour, 0x80802020u) << k;
    }
    // Particles follow their emitter.
    e->Move(200.0f, 50.0f, 0.0f);
    // No step in between: the move alone shifts the left edge to 200 - 4 = 196.
    e->Render();
    EXPECT_FLOAT_EQ(device_.draws[1].vertices[0].x, 196.0f);
}

TEST_F(KitTest, ScaleMultipliesSizesSpeedsAndGravity) {
    auto file = Load("pyro 1\n[S]\nrate = 10\nlife = 5\nspeed = 10\ndirection = 0\nspread = 0\ngravity = 0 4\n");
    std::vector<kit_test::Draw> draws;
    for (float scale : {1.0f, 2.0f}) {
        auto e = Make(file.get(), "S");
        // The same seed for both runs leaves scale as the only difference.
        e->SetSeed(3);
        e->SetScale(scale);
        e->Move(0.0f, 0.0f, 0.0f);
        Step(e.get(), 0.1f, 1);  // one particle born
        Step(e.get(), 1.0f, 0);
        device_.draws.clear();
        e->Render();
        draws.push_back(device_.draws.at(0));
    }
    // Everything about the particle is twice as large: its path, its fall and its square.
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(draws[1].vertices[k].x, 2.0f * draws[0].vertices[k].x) << k;
        EXPECT_FLOAT_EQ(draws[1].vertices[k].y, 2.0f * draws[0].vertices[k].y) << k;
    }
    // After 1 s at speed 10 the centre is at x = 10, and the left edge lies 8 to the left of it,
    // half the default size of 16.
    EXPECT_FLOAT_EQ(draws[0].vertices[0].x, 10.0f - 8.0f);
}

TEST_F(KitTest, TrailParticlesStayWhereTheyWereBorn) {
    auto file = Load("pyro 1\n[T]\nrate = 10\nlife = 5\nspeed = 0\ntrail = 1\n");
    auto e = Make(file.get(), "T");
    e->Move(0.0f, 0.0f, 0.0f);
    // The second move gives the emitter a path from 0 to 40 over the coming step, and births are
    // spread along it.
    e->Move(40.0f, 0.0f, 0.0f);
    Step(e.get(), 0.2f, 1);  // two births along the way: at 20 and 40
    e->Move(500.0f, 0.0f, 0.0f);
    e->Render();
    ASSERT_EQ(device_.draws.size(), 1u);
    EXPECT_FLOAT_EQ(device_.draws[0].vertices[0].x + 8.0f, 20.0f);
    // Vertex 4 is the first corner of the second square, since each particle takes four vertices;
    // adding 8 turns the left edge back into the centre.
    EXPECT_FLOAT_EQ(device_.draws[0].vertices[4].x + 8.0f, 40.0f);
}

TEST_F(KitTest, TheSameSeedGivesTheSameVertices) {
    auto file = Load(
        "pyro 1\n[R]\nrate = 200\nburst = 5\nlife = 0.5 2\nspeed = 10 90\nspread = 360\n"
        "gravity = 0 50\nsize = 2 9\ncolour = FFFFFFFF 00000000\nshape = circle 7\n");
    std::vector<std::vector<float>> runs;
    for (uint32_t seed : {7u, 7u, 8u}) {
        auto e = Make(file.get(), "R");
        e->SetSeed(seed);
        e->Move(10.0f, 10.0f, 0.0f);
        // Emission stops after ten of the twenty steps, so the comparison covers both birth and
        // ageing.
        for (int i = 0; i < 20; ++i) Step(e.get(), 0.05f, i < 10);
        device_.draws.clear();
        e->Render();
        std::vector<float> xs;
        for (const auto& d : device_.draws)
            for (const auto& v : d.vertices) xs.insert(xs.end(), {v.x, v.y, float(v.colour)});
        runs.push_back(xs);
    }
    // Two empty runs would compare equal and prove nothing.
    ASSERT_FALSE(runs[0].empty());
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(runs[0], runs[2]);
}

TEST_F(KitTest, AtMost512ParticlesADrawAndNoMoreThanTheCap) {
    // The burst asks for 4096 but max allows 600, which are drawn as 512 + 88.
    auto file = Load("pyro 1\n[Many]\nburst = 4096\nmax = 600\nlife = 9\n");
    auto e = Make(file.get(), "Many");
    Step(e.get(), 0.01f, 1);
    EXPECT_EQ(e->ParticleCount(), 600);
    e->Render();
    ASSERT_EQ(device_.draws.size(), 2u);
    EXPECT_EQ(device_.draws[0].vertices.size(), 512u * 4);
    EXPECT_EQ(device_.draws[1].vertices.size(), 88u * 4);
}

TEST_F(KitTest, AnInstanceOutlivesItsFileAndItsDevice) {
    auto file = Load(kSteady);
    ASSERT_EQ(file->CreateTextures(), 0);
    auto e = Make(file.get(), "Steady");
    file->DestroyTextures();
    // The file goes away before the first step, so the emitter must hold on to whatever it needs
    // by itself.
    file.reset();
    Step(e.get(), 0.2f, 1);
    e->Render();  // the texture is made again for the draw
    ASSERT_EQ(device_.draws.size(), 1u);
    EXPECT_NE(device_.draws[0].texture, nullptr);
    EXPECT_EQ(device_.texturesAlive, 1);
    library_->SetDevice(nullptr);
    e->Render();  // no device: nothing drawn
    EXPECT_EQ(device_.draws.size(), 1u);
    e.reset();
    // The texture made for the draw goes with the emitter, even though the library has no device
    // by then.
    EXPECT_EQ(device_.texturesAlive, 0);
}

TEST(KitLibrary, RefusesAnotherVersionOrAnIncompleteHost) {
    EXPECT_EQ(pyrokit::CreateKitLibrary(0x1010F, 2, &kit_test::TestHost()), nullptr);
    // TestHost returns a shared constant table, so one callback is removed from a copy.
    PyroHostTable partial = kit_test::TestHost();
    partial.readPicture = nullptr;
    EXPECT_EQ(pyrokit::CreateKitLibrary(kPyroKitVersion, 2, &partial), nullptr);
    EXPECT_EQ(pyrokit::CreateKitLibrary(kPyroKitVersion, 2, nullptr), nullptr);
}

}  // namespace

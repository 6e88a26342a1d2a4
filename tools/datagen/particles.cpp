// The particle files under data/effect (the kit's text format, particlekit/FORMAT.md) and the small
// pictures their emitters draw.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/datagen/datagen.h"
#include "tools/picture_encode/picture_encode.h"

namespace datagen {

namespace {

// One emitter's settings as the file spells them.
struct ParticleEmitter {
    // Becomes the section header, so emitters of one file carry different names. The fields are
    // filled by position in the lists below, and as most are plain strings, two swapped values
    // still compile. The pointers are not owned: they must point to text that outlives the
    // emitter, as the string literals used here do.
    const char* name;
    const char* picture;  // file name under data/effect
    // From here to the colour the values are copied into the file unchanged, with spaces between
    // the parts of a value.
    const char* blend;
    const char* rate;
    const char* burst;
    const char* life;
    const char* speed;
    const char* direction;
    const char* spread;
    const char* gravity;
    // The number of sizes need not match the number of colours: the magic ring has two sizes and
    // three colours.
    const char* size;
    const char* colour;
    // A string of its own, since some shapes are put together at run time from a width or radius
    // and a pointer to such text would dangle.
    std::string shape;
    int trail;
    int max;
};

std::string ParticleEmitterText(const ParticleEmitter& e) {
    std::string t = "\r\n[" + std::string(e.name) + "]\r\n";
    auto key = [&t](const char* k, const std::string& v) { t += std::string(k) + " = " + v + "\r\n"; };
    // The path starts at the run folder, and the file name has to be one that
    // WriteParticlePictures saves.
    key("texture", std::string("data\\effect\\") + e.picture);
    key("blend", e.blend);
    key("rate", e.rate);
    key("burst", e.burst);
    key("life", e.life);
    key("speed", e.speed);
    key("direction", e.direction);
    key("spread", e.spread);
    key("gravity", e.gravity);
    key("size", e.size);
    key("colour", e.colour);
    key("shape", e.shape);
    key("trail", std::to_string(e.trail));
    key("max", std::to_string(e.max));
    return t;
}

// The two blends in use: kNormal draws a particle over what lies behind it, kAdded adds its colour
// to it.
constexpr const char* kNormal = "4 5";
constexpr const char* kAdded = "4 1";

// The width goes into the birth line only. Rate, burst and limit stay the same, so the dust of a
// 96 wide line is spread thinner than that of a 24 wide one.
ParticleEmitter DustEmitter(int width) {
    return {"Dust",
            "particle_smoke.png",
            kNormal,
            "24",
            "6",
            "0.8 1.4",
            "10 30",
            "-90",
            "140",
            "0 -8",
            "10 26 34",
            "A0C8B090 60B09878 00A08868",
            "line " + std::to_string(width),
            0,
            160};
}

// Only colour, rate and life differ between the sparkles; a change to any other value here reaches
// all the grab and magic effects built on it.
ParticleEmitter SparkleEmitter(const char* colour, const char* rate, const char* life) {
    return {"Sparkle", "particle_star.png", kAdded, rate, "8", life, "20 60", "-90", "120", "0 -20", "10 6 2",
            colour,    "circle 10",         0,      200};
}

// With a rate of 0 all the particles come from the opening burst of 90, and the spread of 360
// sends them every way.
ParticleEmitter BurstEmitter(const char* colour) {
    return {"Burst",  "particle_spark.png",
            kAdded,   "0",
            "90",     "0.9 1.6",
            "80 150", "0",
            "360",    "0 90",
            "8 6 2",  colour,
            "point",  0,
            300};
}

ParticleEmitter MagicRingEmitter(int radius) {
    return {"Ring",
            "particle_dot.png",
            kAdded,
            "60",
            "20",
            "0.6 1.0",
            "5 20",
            "-90",
            "60",
            "0 -30",
            "14 8",
            "FFC0A0FF 80A060FF 004020C0",
            "circle " + std::to_string(radius),
            0,
            300};
}

// The lava vents of the map: small bright sparks that rise from the glowing ground and fade, with
// no smoke or flame. Each emitter keeps the name, rate, burst, life, limit and birth shape of the
// mountain's smoke and lava it stands for: those fix how many draws every particle takes and when
// the vent's effect ends, and so when the world draws the length of the next one.
std::vector<ParticleEmitter> LavaVentEmitters(ParticleEmitter embers, ParticleEmitter sparks) {
    // Drawn over their colour rather than added, so that they stay orange over grass as over lava.
    embers.picture = sparks.picture = "particle_spark.png";
    embers.blend = sparks.blend = kNormal;
    // Direction and trail also stay as passed in. The parameters are copies, so the menu's
    // volcano, built from the same two emitters, keeps its own look.
    embers.speed = "8 24";
    embers.spread = "70";
    embers.gravity = "3 -4";
    embers.size = "5 4 2 0";
    embers.colour = "FFFFD070 90FFA030 00FF6010 00FF6010";
    sparks.speed = "40 90";
    sparks.spread = "70";
    sparks.gravity = "0 90";
    sparks.size = "6 4 2";
    sparks.colour = "FFFFF0A0 FFFFC040 80FF7010 00E03000";
    return {embers, sparks};
}

// One file to write: its name without folder or extension, and its emitters in the order their
// sections appear.
struct ParticleFile {
    std::string name;
    std::vector<ParticleEmitter> emitters;
};

std::vector<ParticleFile> ParticleFiles() {
    // The order the scene registers them in.
    std::vector<ParticleFile> ordered;
    // Indexed by n - 1, so size 3 takes 72. Size 1 has a centre only, which is why it stands
    // before the loop and the loop starts at 2.
    const int dustWidths[] = {24, 48, 72, 96};
    ordered.push_back({"RepairDust_Center1", {DustEmitter(dustWidths[0])}});
    for (int n = 2; n <= 4; ++n) {
        const std::string suffix = std::to_string(n);
        ordered.push_back({"RepairDust_Center" + suffix, {DustEmitter(dustWidths[n - 1])}});
        // The side pieces get half the centre's width, 24, 36 and 48 for sizes 2 to 4; the widths
        // are even, so the division loses nothing.
        ordered.push_back({"RepairDust_Left" + suffix, {DustEmitter(dustWidths[n - 1] / 2)}});
        ordered.push_back({"RepairDust_Right" + suffix, {DustEmitter(dustWidths[n - 1] / 2)}});
    }

    ordered.push_back({"Hand_Grab_Wood", {SparkleEmitter("FFFFE0A0 C0C08040 00804020", "40", "0.6 1.2")}});
    ordered.push_back({"Hand_Grab_Fish", {SparkleEmitter("FFC0F0FF C060B0FF 002060C0", "40", "0.6 1.2")}});
    ordered.push_back({"Hand_Grab_Building", {SparkleEmitter("FFFFFFC0 C0FFD060 00FF8000", "50", "0.6 1.2")}});
    ordered.push_back({"Hand_Grab_Stone", {SparkleEmitter("FFE0E0E0 C0A0A0B0 00606070", "40", "0.6 1.2")}});
    ordered.push_back({"Hand_SpeedUp01", {SparkleEmitter("FFFFFF80 C0FFC020 00FF6000", "60", "0.4 0.8")}});
    // Where no helper fits, the emitter is written out in place: the outer braces make the list of
    // emitters, the inner ones fill a ParticleEmitter in the order of its fields.
    ordered.push_back({"Hand_MagicReady",
                       {{"Glow", "particle_dot.png", kAdded, "40", "0", "0.3 0.6", "0 10", "-90", "360", "0 0", "12 4",
                         "FFA0C0FF 0040A0FF", "point", 1, 120}}});
    ordered.push_back({"RunningTrail01",
                       {{"Trail", "particle_smoke.png", kNormal, "20", "0", "0.4 0.7", "2 8", "-90", "90", "0 0",
                         "6 12", "80B09878 00A08868", "point", 1, 60}}});
    ordered.push_back({"Hand_MagicRepair", {SparkleEmitter("FFC0FFC0 C060FF60 0020A020", "70", "0.6 1.0")}});
    ordered.push_back({"Hand_MagicWater",
                       {{"Drops", "particle_spark.png", kNormal, "80", "10", "0.5 0.9", "40 90", "-90", "50", "0 260",
                         "6 4", "FFA0D0FF C04080FF 00204080", "rect 40 6", 0, 300}}});
    ordered.push_back({"Hand_Antistrike", {SparkleEmitter("FFFFFFFF C0FFB0D0 00FF6090", "50", "0.6 1.0")}});
    const int ringRadii[] = {16, 28, 40, 52};
    for (int n = 1; n <= 4; ++n)
        ordered.push_back({"Hand_MagicMove" + std::to_string(n), {MagicRingEmitter(ringRadii[n - 1])}});
    ordered.push_back({"Hand_MagicMoveStart",
                       {{"Trail", "particle_dot.png", kAdded, "50", "10", "0.5 0.9", "5 25", "-90", "360", "0 -20",
                         "12 6", "FFD0B0FF 80A060FF 004020C0", "circle 6", 1, 200}}});
    // The three variants share every setting and their last two colours; only the first colour
    // differs.
    const char* debris[] = {"C0B09070 80807060 00605040", "C0A08868 80807060 00605040", "C0988060 80807060 00605040"};
    for (int n = 1; n <= 3; ++n)
        ordered.push_back({"Destroy" + std::to_string(n),
                           {{"Debris", "particle_smoke.png", kNormal, "40", "24", "0.8 1.6", "20 60", "-90", "160",
                             "0 30", "12 30 40", debris[n - 1], "rect 40 10", 0, 200}}});
    ordered.push_back({"Fireworks1", {BurstEmitter("FFFFFFFF FFFF6040 00FF2000")}});
    ordered.push_back({"Fireworks2", {BurstEmitter("FFFFFFFF FF60FF60 0020FF20")}});
    ordered.push_back({"Fireworks3", {BurstEmitter("FFFFFFFF FF6080FF 002040FF")}});
    ordered.push_back({"Hand_Grab_Gold", {SparkleEmitter("FFFFF0A0 FFFFD040 00FFA000", "60", "0.6 1.2")}});
    ordered.push_back({"Abelisk1",
                       {{"Beam", "particle_dot.png", kAdded, "50", "0", "1.0 1.6", "40 80", "-90", "10", "0 0",
                         "18 10 4", "FF80E0FF C040A0FF 002060FF", "line 12", 0, 200}}});
    ordered.push_back(
        {"ConstructionComplete", {SparkleEmitter("FFFFFFC0 C0FFE060 00FFA020", "60", "0.8 1.4"), DustEmitter(60)}});
    ordered.push_back({"SwampWalk",
                       {{"Splash", "particle_spark.png", kNormal, "12", "4", "0.3 0.6", "20 40", "-90", "100", "0 120",
                         "6 3", "C080A060 00506040", "point", 1, 40}}});
    ordered.push_back({"CaravanDust",
                       {{"Dust", "particle_smoke.png", kNormal, "16", "0", "0.8 1.2", "4 12", "-90", "120", "0 -6",
                         "10 24", "90C0A888 00B09878", "line 20", 1, 80}}});
    ordered.push_back({"RoseLeaves",
                       {{"Leaves", "particle_leaf.png", kNormal, "10", "6", "4.0 6.0", "40 80", "90", "40", "0 10",
                         "18 16", "FFFFFFFF FFFFFFFF 00FFFFFF", "line 1024", 0, 120}}});
    ordered.push_back({"Sparkles1", {SparkleEmitter("FFFFFFFF C0FFF0A0 00FFD040", "20", "0.6 1.0")}});
    ordered.push_back(
        {"Fireworks", {BurstEmitter("FFFFFFFF FFFFD040 00FF8000"), BurstEmitter("FFFFFFFF FFFF60C0 00FF2080")}});
    // BurstEmitter names both emitters "Burst"; the second is renamed so that the file has two
    // different sections. This must directly follow the push, as it changes the last entry of the
    // list.
    ordered.back().emitters[1].name = "Burst2";
    ordered.push_back({"Menu_torch",
                       {{"Flame", "particle_dot.png", kAdded, "60", "0", "0.3 0.6", "30 60", "-90", "30", "0 -40",
                         "20 12 4", "FFFFE080 C0FF8020 00FF2000", "circle 4", 0, 120},
                        {"Sparks", "particle_spark.png", kAdded, "6", "0", "0.8 1.4", "40 80", "-90", "50", "0 20",
                         "4 2", "FFFFF0A0 00FF8000", "point", 1, 30}}});
    // Used twice below: as it stands for the menu, and as the base of the map's vents. A change to
    // its rate, burst, life, limit or shape therefore also changes the random draws of the vents.
    const ParticleEmitter smoke{
        "Smoke",    "particle_smoke.png",         kNormal,     "12", "4", "3.0 5.0", "20 40", "-90", "30", "12 -4",
        "24 60 90", "A0504848 60404040 00303030", "circle 10", 1,    120};
    const ParticleEmitter lava{
        "Lava", "particle_spark.png",         kAdded,     "20", "10", "1.0 1.8", "80 140", "-90", "40", "0 160",
        "8 4",  "FFFFE060 FFFF6010 00C02000", "circle 6", 1,    120};
    ordered.push_back({"Menu_volcano", {smoke, lava}});
    ordered.push_back({"Volcano", LavaVentEmitters(smoke, lava)});
    return ordered;
}

// A 32 x 32 picture of red, green, blue, alpha rows drawn from a shape function.
template <typename Shape>
bool WriteParticlePicture(const std::string& path, Shape shape) {
    // The shape function gets the pixel's place and a pointer to its four bytes, which it fills in
    // the order red, green, blue, alpha.
    constexpr int32_t kSide = 32;
    std::vector<uint8_t> rows(kSide * kSide * 4);
    for (int32_t y = 0; y < kSide; ++y) {
        for (int32_t x = 0; x < kSide; ++x) {
            // Measured at pixel centres, from -0.96875 at x = 0 to 0.96875 at x = 31, so the
            // picture is symmetric about the middle.
            const double dx = (x + 0.5 - kSide / 2.0) / (kSide / 2.0), dy = (y + 0.5 - kSide / 2.0) / (kSide / 2.0);
            uint8_t* p = &rows[static_cast<size_t>((y * kSide + x) * 4)];
            shape(dx, dy, p);
        }
    }
    const std::vector<uint8_t> png = picture_encode::EncodePng(kSide, kSide, 6, 8, rows);
    // Built from the byte range and not from a C string, because a PNG contains zero bytes that
    // would cut it short.
    return WriteTextFile(path, std::string(png.begin(), png.end()));
}

// Limits to 0..1 and rounds to the nearest byte: 0.5 gives 128. The shapes below rely on the lower
// limit, since many of their formulas turn negative outside the figure and must come out as
// transparent.
uint8_t ParticleByte(double v) { return static_cast<uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0 + 0.5); }

// Each write stands before "&& ok", so one failed picture does not keep the others from being
// written.
bool WriteParticlePictures(const std::string& folder) {
    bool ok = true;
    ok = WriteParticlePicture(folder + "/particle_dot.png",
                              [](double dx, double dy, uint8_t* p) {
                                  const double d = std::sqrt(dx * dx + dy * dy);
                                  p[0] = p[1] = p[2] = 255;
                                  p[3] = ParticleByte((1 - d) * (1 - d));
                              }) &&
         ok;
    ok = WriteParticlePicture(folder + "/particle_spark.png",
                              [](double dx, double dy, uint8_t* p) {
                                  const double d = std::sqrt(dx * dx + dy * dy);
                                  p[0] = p[1] = p[2] = 255;
                                  // Solid out to 0.3 of the radius, then a step down to 0.8 that
                                  // falls evenly to 0 at the rim: 0.65 gives 0.4.
                                  p[3] = ParticleByte(d < 0.3 ? 1.0 : (1 - d) / 0.7 * 0.8);
                              }) &&
         ok;
    ok = WriteParticlePicture(folder + "/particle_smoke.png",
                              [](double dx, double dy, uint8_t* p) {
                                  const double d = std::sqrt(dx * dx + dy * dy);
                                  // Runs from 0.7 to 1.0, which makes the puff uneven at equal
                                  // distances. It is never negative, so the alpha still ends at
                                  // the rim.
                                  const double ripple = 0.85 + 0.15 * std::sin(dx * 9.0) * std::cos(dy * 7.0);
                                  p[0] = p[1] = p[2] = 235;
                                  p[3] = ParticleByte((1 - d) * ripple * 0.9);
                              }) &&
         ok;
    ok = WriteParticlePicture(folder + "/particle_star.png",
                              [](double dx, double dy, uint8_t* p) {
                                  const double ax = std::fabs(dx), ay = std::fabs(dy);
                                  // The first term falls six times faster sideways than up and
                                  // down and makes the upright arm; the second makes the level
                                  // one. The core below is a disc that ends at 0.4 of the radius,
                                  // and the larger value wins where they overlap.
                                  const double rays = std::max(1 - ax * 6 - ay, 1 - ay * 6 - ax);
                                  const double core = 1 - std::sqrt(dx * dx + dy * dy) * 2.5;
                                  p[0] = p[1] = p[2] = 255;
                                  p[3] = ParticleByte(std::max(rays, core));
                              }) &&
         ok;
    ok = WriteParticlePicture(folder + "/particle_leaf.png",
                              [](double dx, double dy, uint8_t* p) {
                                  // A petal leaning right: an ellipse turned by 30 degrees, darker along its middle.
                                  const double u = dx * 0.866 + dy * 0.5, v = -dx * 0.5 + dy * 0.866;
                                  // This is 1 on the petal's outline, with half axes of about 0.89
                                  // along it and 0.45 across.
                                  const double e = (u * u) / 0.8 + (v * v) / 0.2;
                                  p[0] = ParticleByte(0.85 - std::fabs(v) * 0.3);
                                  p[1] = ParticleByte(0.2 + std::fabs(v) * 0.3);
                                  p[2] = ParticleByte(0.3);
                                  // The factor 4 keeps the petal solid up to e = 0.75 and leaves
                                  // only the band from there to 1 for the soft edge; e = 0.9 gives
                                  // 0.4.
                                  p[3] = ParticleByte((1 - e) * 4);
                              }) &&
         ok;
    return ok;
}

}  // namespace

// The folder must exist before anything is written into it, so failing to make it ends the run
// here. Later failures only turn the result false, and the remaining files are still written.
bool WriteParticleFiles(const Context& ctx) {
    const std::string folder = ctx.runDir + "/data/effect";
    if (!MakeFolders(folder)) return false;
    bool ok = WriteParticlePictures(folder);
    for (const ParticleFile& file : ParticleFiles()) {
        // The header lines come once per file; each section brings its own blank line in front, so
        // the emitters can simply be appended.
        std::string text = "# Kinhold particle effect\r\npyro 1\r\n";
        for (const ParticleEmitter& e : file.emitters) text += ParticleEmitterText(e);
        ok = WriteTextFile(folder + "/" + file.name + ".pyro", text) && ok;
    }
    return ok;
}

}  // namespace datagen

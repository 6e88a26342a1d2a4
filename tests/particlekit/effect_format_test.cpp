/*
 * Checks the text parser for effect files by feeding it whole files from memory and reading back
 * the settings and the log lines. Parse is the common entry: it empties the shared log, runs the
 * parser and leaves its messages in g_formatLogs for the test to inspect. The tests separate three
 * outcomes: a clean file that logs nothing, a file with a bad value that still loads with one
 * message for it, and a broken file that is refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "particlekit/effect_format.h"

namespace {

// The log callback is a lambda without captures, so its lines have to land in a global.
std::vector<std::string> g_formatLogs;

// Clearing first means the log holds the lines of the latest call alone, which the exact counts
// below depend on.
bool Parse(const std::string& text, pyrokit::EffectFileSettings* out) {
    g_formatLogs.clear();
    return pyrokit::ParseEffectFile(
        text.data(), text.size(), "fx.pyro", [](const char* line) { g_formatLogs.emplace_back(line); }, out);
}

TEST(EffectFormat, ReadsEveryKeyOfEveryEmitter) {
    pyrokit::EffectFileSettings settings;
    // The text also varies the form: CRLF endings, an upper-case key, indentation, a space inside
    // a path and one after it, both comment signs and the spelling "color".
    ASSERT_TRUE(
        Parse("# torch\r\npyro 1\r\n\r\n[Flame]\r\n  TEXTURE = data\\effect\\a b.png \r\n"
              "blend = 4 1\r\nrate = 60.5\r\nburst = 3\r\nlife = 1.2 0.3\r\nspeed = 7\r\n"
              "direction = 45\r\nspread = 90\r\ngravity = -1 2.5\r\nsize = 1 2 3\r\n"
              "color = 80FF0000 00ffffff\r\nshape = rect 10 4\r\ntrail = 1\r\nmax = 12\r\n"
              "; the sparks\r\n[Sparks]\r\nshape = circle 5\r\n",
              &settings));
    // The streamed g_formatLogs[0] is evaluated only when the expectation fails, so an empty log
    // is never indexed.
    EXPECT_TRUE(g_formatLogs.empty()) << g_formatLogs[0];
    ASSERT_EQ(settings.emitters.size(), 2u);
    const pyrokit::EmitterSettings& f = settings.emitters[0];
    EXPECT_EQ(f.name, "Flame");
    EXPECT_EQ(f.texture, "data\\effect\\a b.png");
    EXPECT_EQ(f.blendSource, 4);
    EXPECT_EQ(f.blendDestination, 1);
    EXPECT_FLOAT_EQ(f.rate, 60.5f);
    EXPECT_EQ(f.burst, 3);
    EXPECT_FLOAT_EQ(f.lifeMin, 0.3f);  // given the wrong way round
    EXPECT_FLOAT_EQ(f.lifeMax, 1.2f);
    // A single number sets both ends of a range.
    EXPECT_FLOAT_EQ(f.speedMin, 7.0f);
    EXPECT_FLOAT_EQ(f.speedMax, 7.0f);
    EXPECT_FLOAT_EQ(f.direction, 45.0f);
    EXPECT_FLOAT_EQ(f.gravityX, -1.0f);
    EXPECT_EQ(f.sizes, (std::vector<float>{1, 2, 3}));
    // Digits read as alpha, red, green, blue in either letter case: 80FF0000 is half-opaque red.
    EXPECT_EQ(f.colours, (std::vector<uint32_t>{0x80FF0000u, 0x00FFFFFFu}));
    EXPECT_EQ(f.shape, pyrokit::EmitterShape::Rect);
    EXPECT_FLOAT_EQ(f.shapeHeight, 4.0f);
    EXPECT_TRUE(f.trail);
    EXPECT_EQ(f.maxParticles, 12);
    const pyrokit::EmitterSettings& s = settings.emitters[1];
    EXPECT_EQ(s.shape, pyrokit::EmitterShape::Circle);
    // A circle has one number, and it is kept in shapeWidth.
    EXPECT_FLOAT_EQ(s.shapeWidth, 5.0f);
    EXPECT_FLOAT_EQ(s.rate, 20.0f);  // defaults
    EXPECT_EQ(s.colours, std::vector<uint32_t>{0xFFFFFFFFu});
}

TEST(EffectFormat, BadValuesKeepDefaultsOrClampWithFileAndLine) {
    struct Case {
        const char* line;
        const char* logged;
    };
    const Case cases[] = {
        {"speeed = 3", "fx.pyro:3: unknown key speeed"},
        {"rate = lots", "fx.pyro:3: not a number in rate"},
        {"rate =", "fx.pyro:3: missing value for rate"},
        {"rate = 1e9", "fx.pyro:3: value out of range, clamped: rate"},
        {"blend = 4", "fx.pyro:3: wrong number of values for blend"},
        {"blend = 40 -2", "fx.pyro:3: value out of range, clamped: blend"},
        {"max = 0", "fx.pyro:3: value out of range, clamped: max"},
        {"life = 0 nan", "fx.pyro:3: not a number in life"},
        {"colour = FFGG0000", "fx.pyro:3: not an AARRGGBB colour in colour"},
        {"size = 1 2 3 4 5", "fx.pyro:3: wrong number of values for size"},
        {"shape = star", "fx.pyro:3: unknown shape star"},
        {"shape = circle", "fx.pyro:3: wrong number of values for shape"},
    };
    for (const Case& c : cases) {
        pyrokit::EffectFileSettings settings;
        // A bad value costs a message, not the file: parsing still succeeds.
        ASSERT_TRUE(Parse(std::string("pyro 1\n[E]\n") + c.line + "\n", &settings)) << c.line;
        ASSERT_EQ(g_formatLogs.size(), 1u) << c.line;
        EXPECT_EQ(g_formatLogs[0], c.logged);
    }
    pyrokit::EffectFileSettings settings;
    ASSERT_TRUE(Parse("pyro 1\n[E]\nrate = 1e9\nblend = 40 -2\nmax = 0\nlife = 0\nrate = x\n", &settings));
    EXPECT_FLOAT_EQ(settings.emitters[0].rate, 10000.0f);  // the bad second value keeps the first
    // The pair is clamped value by value: 40 comes down to 12 and -2 goes up to 0.
    EXPECT_EQ(settings.emitters[0].blendSource, 12);
    EXPECT_EQ(settings.emitters[0].blendDestination, 0);
    EXPECT_EQ(settings.emitters[0].maxParticles, 1);
    EXPECT_FLOAT_EQ(settings.emitters[0].lifeMin, 0.01f);
}

TEST(EffectFormat, BrokenFilesAreRefused) {
    // Each text breaks the structure rather than a value, so nothing can be kept by falling back
    // to a default.
    const char* cases[] = {
        "",                         // no header
        "[E]\nrate = 1\n",          // no header before the emitters
        "pyro 2\n[E]\n",            // another version
        "pyro 1\n",                 // no emitter
        "pyro 1\nrate = 3\n[E]\n",  // key outside an emitter
        "pyro 1\n[E]\nrate 3\n",    // neither key nor section
        "pyro 1\n[]\n",             // nameless emitter
        "pyro 1\n[E\n",             // unclosed section
        "pyro 1\n[E\x01]\n",        // a control character in the name
        "pyro 1\n[E]\n= 3\n",       // nameless key
    };
    for (const char* text : cases) {
        pyrokit::EffectFileSettings settings;
        EXPECT_FALSE(Parse(text, &settings)) << text;
        EXPECT_FALSE(g_formatLogs.empty()) << text;
    }
    std::string many = "pyro 1\n";
    // Every section here is well formed; 65 of them are simply too many.
    for (int i = 0; i < 65; ++i) many += "[E" + std::to_string(i) + "]\n";
    pyrokit::EffectFileSettings settings;
    EXPECT_FALSE(Parse(many, &settings));
    // Null text is refused even when there is no callback to tell about it.
    EXPECT_FALSE(pyrokit::ParseEffectFile(nullptr, 0, "x", nullptr, &settings));
}

}  // namespace

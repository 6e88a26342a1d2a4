/*
 * Checks the scene's registries of textures, texts, fonts, particle files and animations.
 * Registering a name gives it the next index, starting at 0, and lookups that fail give -1 or a
 * null pointer. Pictures, masks and particle files are read on first use, dropped by
 * ReleaseResources and read again on the next use, while their entries and indexes stay. How names
 * are compared differs: textures and fonts go byte for byte, animations ignore case, and texts go
 * by key alone.
 */
#include "tests/game/scene/registry_fixture.h"

#include "engine/graphics/texture_library.h"
#include "engine/particles/pyro_adapter.h"
#include "game/animation/animation.h"

namespace {

// A frame count of 0 makes the call a pure lookup, while a positive one registers a name that is
// not there yet.
TEST_F(RegistryTest, FindOrAddTextureRegistersOnlyWithAFrameCount) {
    EXPECT_EQ(scene_->FindOrAddTexture("data\\a.png", 0), -1);
    EXPECT_EQ(scene_->TextureCount(), 0);
    EXPECT_EQ(scene_->FindOrAddTexture("data\\a.png", 4), 0);
    const C_Texture* t = scene_->GetTextureDesc(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->period, 1000);
    EXPECT_EQ(t->frameCount, 4);
    EXPECT_EQ(scene_->FindOrAddTexture("data\\a.png", 0), 0);
    // For a name already registered the frame count plays no part in the search: the same index 0
    // comes back.
    EXPECT_EQ(scene_->FindOrAddTexture("data\\a.png", 9), 0);
    // Names compare byte for byte: another spelling is another texture.
    EXPECT_EQ(scene_->FindOrAddTexture("DATA\\A.png", 1), 1);
    EXPECT_EQ(scene_->FindOrAddTexture("data/a.png", 1), 2);
    EXPECT_EQ(scene_->FindOrAddTexture(nullptr, 1), -1);
    EXPECT_EQ(scene_->FindOrAddTexture("", 1), -1);
    EXPECT_EQ(scene_->AddTexture("", "x", 0, 1, 1000), -1);
    // Three spellings took the indexes 0 to 2, so 3 is the first one past the end.
    EXPECT_EQ(scene_->GetTextureDesc(3), nullptr);
    EXPECT_EQ(scene_->GetTextureDesc(-1), nullptr);
    EXPECT_EQ(scene_->GetTextureImage(7), nullptr);
    EXPECT_EQ(scene_->HitTestTexture(7, 0, 0, 0), 0);
}

// The cut is at the first dot of the whole path, not at the extension: in "data\\v1.2\\pic.png" it
// falls inside the folder's name. A name without a dot gives an empty mask name.
TEST_F(RegistryTest, AMaskIsNamedFromTheRegisteredNameUpToItsFirstDot) {
    const std::pair<const char*, const char*> cases[] = {
        {"data\\bubble01.png", "data\\bubble01.raw"},
        {"data\\v1.2\\pic.png", "data\\v1.raw"},
        {"DATA/Pic.PNG", "DATA/Pic.raw"},
        {"noext", ""},
    };
    for (const auto& [picture, mask] : cases) EXPECT_EQ(MaskNameFor(picture), mask) << picture;
}

TEST_F(RegistryTest, ATextureFindsItsMaskAndReloadsAfterARelease) {
    WritePicture("data/pic.png", 8, 8);
    // The mask has one byte a pixel, 8 x 8 = 64. Only column 1 is set: in row 3 that is byte 3 * 8
    // + 1 = 25.
    std::string mask(64, '\0');
    for (int32_t y = 0; y < 8; ++y) mask[static_cast<size_t>(y * 8 + 1)] = static_cast<char>(200);
    Write("data/pic.raw", mask);
    // Registered under a Windows spelling: the mask is looked for under that spelling too, and
    // the file layer finds it whatever the case.
    const int32_t index = scene_->AddTexture("DATA\\Pic.png", nullptr, 0, 1, 1000);
    // The picture is asked for first, since this use is what loads it; the mask is looked at only
    // afterwards.
    ASSERT_NE(scene_->GetTextureImage(index), nullptr);
    const C_Texture* t = scene_->GetTextureDesc(index);
    ASSERT_NE(t->mask, nullptr);
    EXPECT_EQ(t->mask->name, "DATA\\Pic.raw");
    EXPECT_EQ(t->mask->width, 8);
    EXPECT_EQ(scene_->HitTestTexture(index, 1, 3, 0), 1);
    // Pixel 2 lies in the opaque left half of the picture and still misses, so the mask decides a
    // hit and not the picture's alpha.
    EXPECT_EQ(scene_->HitTestTexture(index, 2, 3, 0), 0);
    EXPECT_EQ(scene_->HitTestTextureAtPhase(index, 1, 7, 0.5f), 1);

    scene_->ReleaseResources();
    // The release drops the picture and the mask's bytes but not the entries holding them, so t
    // and t->mask can still be followed.
    EXPECT_EQ(t->picture, nullptr);
    EXPECT_EQ(t->mask->bytes, nullptr);
    EXPECT_NE(scene_->GetTextureImage(index), nullptr);
    EXPECT_EQ(scene_->GetTextureImageByName("DATA\\Pic.png"), t->picture);
    // The mask's bytes have to come back along with the picture, or nothing would be hit after a
    // release.
    EXPECT_EQ(scene_->HitTestTexture(index, 1, 3, 0), 1);

    scene_->UnloadTextureByName("DATA\\Pic.png");
    EXPECT_EQ(t->picture, nullptr);
    // No mask beside it: never hit; a missing picture: no picture.
    WritePicture("data/plain.png", 4, 4);
    const int32_t plain = scene_->FindOrAddTexture("data\\plain.png", 1);
    EXPECT_NE(scene_->GetTextureImage(plain), nullptr);
    EXPECT_EQ(scene_->HitTestTexture(plain, 0, 0, 0), 0);
    EXPECT_EQ(scene_->GetTextureImage(scene_->FindOrAddTexture("data\\missing.png", 1)), nullptr);
}

// A picture missing from the data is looked for on its first use, not again on every use after (a
// building shows its picture each frame), until the scene's pictures are released.
TEST_F(RegistryTest, AMissingPictureIsLookedForOnceUntilReleased) {
    const int32_t index = scene_->AddTexture("data\\late.png", nullptr, 0, 1, 1000);
    EXPECT_EQ(scene_->GetTextureImage(index), nullptr);
    WritePicture("data/late.png", 4, 4);
    // The file is there by now, but the failed first search is remembered, and the hit test below
    // does not start another one either.
    EXPECT_EQ(scene_->GetTextureImage(index), nullptr);
    EXPECT_EQ(scene_->HitTestTexture(index, 0, 0, 0), 0);
    EXPECT_EQ(scene_->GetTextureDesc(index)->picture, nullptr);
    // Releasing also forgets that the picture was missing, so the next use searches again and
    // finds it.
    scene_->ReleaseResources();
    EXPECT_NE(scene_->GetTextureImage(index), nullptr);
    scene_->UnloadTexture(index);
    // Unloading a single texture does not mark it as missing: the next use simply loads it again.
    EXPECT_NE(scene_->GetTextureImage(index), nullptr);
}

TEST_F(RegistryTest, TextsAreFoundByKeyWhateverTheSection) {
    Write("data/translation.ini", "[A]\r\nKEY=alpha\r\nREF=#TOP\r\n[B]\r\nKEY=beta\r\n");
    const int32_t first = scene_->FindText("KEY", "A", 1);
    // Once KEY is registered from section A, asking for it in B returns the same entry, so "beta"
    // is never seen here.
    EXPECT_EQ(scene_->FindText("KEY", "B", 1), first);
    EXPECT_EQ(std::u16string(scene_->GetText(first)), u"alpha");
    EXPECT_EQ(scene_->FindText("NONE", "A", 0), -1);
    // With 1 as last argument even a key absent from the file gets an entry, whose text is null;
    // with 0 it gives -1.
    const int32_t none = scene_->FindText("NONE", "A", 1);
    EXPECT_GE(none, 0);
    EXPECT_EQ(scene_->GetText(none), nullptr);
    EXPECT_EQ(scene_->FindText(nullptr, "A", 1), -1);
    EXPECT_EQ(scene_->FindText("", "A", 1), -1);
    EXPECT_EQ(scene_->GetText(99), nullptr);
    EXPECT_EQ(scene_->GetTextByKey("KEY", nullptr), scene_->GetText(first));
    // The two entries are KEY and NONE. Null keys, empty keys and the lookup with 0 added nothing.
    EXPECT_EQ(scene_->TextCount(), 2);
}

TEST_F(RegistryTest, FontsAreFoundByTheirExactName) {
    EXPECT_EQ(scene_->AddFont("data\\font\\a.png", nullptr, 0), 0);
    EXPECT_EQ(scene_->AddFont("data\\font\\a.png", nullptr, 0), 1);  // no test for duplicates
    EXPECT_EQ(scene_->AddFont(nullptr, nullptr, 0), -1);
    // Two entries bear this name, and the search returns the earlier one.
    EXPECT_EQ(scene_->FindFont("data\\font\\a.png"), 0);
    EXPECT_EQ(scene_->FindFont("DATA\\font\\a.png"), -1);
    EXPECT_EQ(scene_->FindFont(""), -1);
    EXPECT_EQ(scene_->GetFontImage(5), nullptr);
    EXPECT_EQ(scene_->GetFontByName("absent"), nullptr);
}

TEST_F(RegistryTest, ParticleFilesRegisterOnLookupAndStayUnloadedWithoutTheKit) {
    // Unlike FindFont, this lookup registers an unknown name, so b takes index 0 before a is
    // added.
    EXPECT_EQ(scene_->FindParticleDesc("data\\effect\\b.pyro"), 0);
    EXPECT_EQ(scene_->AddParticleDesc("data\\effect\\a.pyro"), 1);
    EXPECT_EQ(scene_->FindParticleDesc("data\\effect\\a.pyro"), 1);
    EXPECT_EQ(scene_->FindParticleDesc("data\\effect\\b.pyro"), 0);
    EXPECT_EQ(scene_->FindParticleDesc(nullptr), -1);
    EXPECT_EQ(scene_->AddParticleDesc(""), -1);
    EXPECT_EQ(scene_->GetParticleByName("data\\effect\\a.pyro"), nullptr);
    EXPECT_EQ(scene_->GetParticleDesc(2), nullptr);
    // Still two: repeated lookups, null and empty names and the failed load by name made no new
    // entries.
    EXPECT_EQ(scene_->ParticleDescCount(), 2);
}

TEST_F(RegistryTest, ParticleFilesLoadThroughTheKitOnFirstUseAndAgainAfterARelease) {
    // The path has to be set before pyroInit, which loads the library from it.
    pyroSetLibraryPath(KH_PYRO_LIBRARY);
    pyroInit();
    ASSERT_NE(pyroLibrary(), nullptr);
    Write("data/effect/fx.pyro", "pyro 1\n[Glow]\nrate = 10\nlife = 1\nsize = 4\n");
    const int32_t fx = scene_->FindParticleDesc("data\\effect\\fx.pyro");
    const CParticleDesc* desc = scene_->GetParticleDesc(fx);
    // Registering reads nothing; the file stays null until GetParticle first asks for it.
    EXPECT_EQ(desc->file, nullptr);
    PyroParticles::IPyroFile* file = scene_->GetParticle(fx);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetNumEmitters(), 1);
    EXPECT_EQ(scene_->GetParticleByName("data\\effect\\fx.pyro"), file);
    scene_->ReleaseResources();
    EXPECT_EQ(desc->file, nullptr);
    EXPECT_NE(scene_->GetParticle(fx), nullptr);
    EXPECT_EQ(scene_->GetParticleByName("data\\effect\\missing.pyro"), nullptr);
    // Clear comes before pyroDone, so that the scene lets go of its particle files while the kit
    // that made them is still loaded.
    scene_->Clear();
    pyroDone();
    pyroSetLibraryPath("");
    // Without the kit nothing loads.
    EXPECT_EQ(scene_->GetParticleByName("data\\effect\\fx.pyro"), nullptr);
}

TEST_F(RegistryTest, AnimationsAreFoundWhateverTheirCaseAndKeepTheirName) {
    EXPECT_EQ(scene_->LoadAnimation(nullptr), -1);
    // None of these files is in the test's fresh folder, and still each new name gets its index.
    EXPECT_EQ(scene_->FindOrLoadAnimation("data\\a.anm"), 0);
    EXPECT_EQ(scene_->FindOrLoadAnimation("DATA\\A.anm"), 0);
    // A name registered with capitals is found again: opening a window twice registers it once.
    EXPECT_EQ(scene_->FindOrLoadAnimation("data\\B.anm"), 1);
    EXPECT_EQ(scene_->FindOrLoadAnimation("data\\B.anm"), 1);
    EXPECT_EQ(scene_->FindOrLoadAnimation("data\\c.anm"), 2);
    EXPECT_EQ(scene_->GetAnimation(1)->fileName, "data\\B.anm");
    // Removing entry 0 moves the later ones down by one: B goes from 1 to 0 and c from 2 to 1. An
    // index kept from before the removal then means another animation.
    scene_->RemoveAnimation(0);
    EXPECT_EQ(scene_->animations.Find("data\\a.anm"), -1);
    EXPECT_EQ(scene_->animations.Find("data\\c.anm"), 1);
    EXPECT_EQ(scene_->animations.Find("DATA\\b.ANM"), 0);
    EXPECT_EQ(scene_->GetAnimation(1)->fileName, "data\\c.anm");
    EXPECT_EQ(scene_->GetAnimation(2), nullptr);
}

}  // namespace

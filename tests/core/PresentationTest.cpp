/*
 * Checks what depends on the device: its language, the shape of its screen and the memory held by
 * fonts. The tests write small files into a folder that serves as the package root and then look
 * them up through the toolkit's helpers. The language and the resolution live in shared helpers,
 * so a value set by one step governs the lookups after it until another is set.
 */
#include "support/EngineTest.h"

#include "engine/text/BitmapFont.h"
#include "toolkit/core/QVResourcesManager.h"
#include "toolkit/core/language/QVLanguageFit.h"
#include "toolkit/core/language/QVLocalizedFile.h"
#include "toolkit/core/language/QVLocalizedString.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

class PresentationTest : public EngineTest {
protected:
    // Makes the test's own folder the package, so files written there are found by the lookups
    // under test.
    PresentationTest() { files().setPackageRoot(folder()); }

    // The returned helper is the shared one, so a second call changes what an earlier result
    // reports, and resPoint follows the latest fit.
    static QVResolutionHelper* helperFor(Size frame)
    {
        stage().setFrameSize(frame);
        QVResolutionHelper* helper = QVResolutionHelper::sharedResolutionHelper();
        helper->fitResolution(frame);
        return helper;
    }
};

TEST_F(PresentationTest, TextsFallBackThroughChineseToEnglish)
{
    // Asks before the table exists; if the failure were remembered, the lookups below would find
    // nothing.
    EXPECT_EQ(localized("Play"), "") << "and the absent table is not cached";
    Files::createFolders(folder() + "Text");
    Files::write(folder() + kGameTextPlist, R"(<plist><dict>
        <key>Play</key><dict><key>En</key><string>Play</string><key>Zh</key><string>开始</string></dict>
        <key>Oui</key><dict><key>Fr</key><string>oui</string><key>En</key><integer>1</integer></dict>
        <key>Stray</key><string>stray</string></dict></plist>)");

    // Traditional Chinese reads the Zh entry, and French falls back to En for "Play". The En entry
    // of "Oui" is a number, not a string, so the other two languages get an empty text.
    const std::tuple<QVLanguageType, const char*, const char*> cases[] = {{kQVLanguageEnglish, "Play", ""},
                                                                          {kQVLanguageChineseTraditional, "开始", ""},
                                                                          {kQVLanguageFrench, "Play", "oui"}};
    for (const auto& [language, play, oui] : cases) {
        QVLanguageHelper::setCurrentLanguage(language);
        EXPECT_EQ(localized("Play"), play);
        EXPECT_EQ(localized("Oui"), oui);
    }
    // The entry is a bare string where a dictionary of languages belongs, so it counts as missing
    // and is recorded as such.
    EXPECT_EQ(localized("Stray"), "");
    EXPECT_TRUE(missingContent().contains("text Stray"));
}

// The region in "pt-BR" is ignored and a language without support gives English. "kok" begins like
// the tag for Korean, "ko", but must not match it, so the whole language part has to be compared.
TEST_F(PresentationTest, KnowsTheDevicesLanguage)
{
    for (const auto& [tag, language] : {std::pair{"vi", kQVLanguageVietnamese},
                                        {"pt-BR", kQVLanguagePortuguese},
                                        {"es", kQVLanguageSpanish},
                                        {"hu", kQVLanguageEnglish},
                                        {"kok", kQVLanguageEnglish}}) {
        environment().language = tag;
        EXPECT_EQ(QVLanguageHelper::getDeviceLanguage(), language) << tag;
    }
}

TEST_F(PresentationTest, PicturesAndFilesFallBackByLanguage)
{
    QVLanguageHelper::setCurrentLanguage(kQVLanguageChineseTraditional);
    EXPECT_EQ(QVLanguageFitString::create("Title")->getString(), "Title_Zh.png");
    QVLanguageHelper::setCurrentLanguage(kQVLanguageRussian);
    EXPECT_EQ(QVLanguageFitString::create("Title")->getString(), "Title_En.png");

    // The current language is still Russian, and the English file is the one that exists. The
    // suffix goes before the first dot, which keeps the double extension whole.
    Files::write(folder() + "Help_en.pvr.ccz", "");
    EXPECT_EQ(QVLocalizedFile::sharedInstance()->getLocalizedFile("Help.pvr.ccz"), "Help_en.pvr.ccz");
}

TEST_F(PresentationTest, ChoosesTheLayoutByShape)
{
    // At a design width of 480 the four frames would be 853.33, 960, 1120 and 640 high. The last
    // two are held to 1040 and 800, so the height stays within those limits.
    const std::tuple<Size, QVResolutionType, float> cases[] = {{{720, 1280}, kQVResolution768x1280, 1280 / 1.5f},
                                                               {{768, 1536}, kQVResolution768x1536, 960},
                                                               {{900, 2100}, kQVResolution768x1536, 1040},
                                                               {{1200, 1600}, kQVResolution768x1280, 800}};
    for (const auto& [frame, type, designHeight] : cases) {
        const QVResolutionHelper* helper = helperFor(frame);
        EXPECT_EQ(helper->getResolutionType(), type);
        EXPECT_FLOAT_EQ(helper->getDesignResolution().height, designHeight);
        // Both points are divided by 1.6, as 16 / 1.6 = 10 and 48 / 1.6 = 30; the layout decides
        // which of the two is used.
        EXPECT_EQ(resPoint({16, 32}, {48, 64}), type == kQVResolution768x1280 ? Point(10, 20) : Point(30, 40));
    }

    // The setting stays on the shared helper through the next two fits. Both frames have the shape
    // 3:4, so under it their size decides between the two tablet layouts.
    helperFor({1200, 1600})->setDebugResolutions(quorvanti::kDebugPlatformTablet);
    EXPECT_EQ(helperFor({1200, 1600})->getResolutionType(), kQVResolution1536x2048);
    EXPECT_EQ(helperFor({900, 1200})->getResolutionType(), kQVResolution768x1024);
}

TEST_F(PresentationTest, AValueKeepsTheFigureOfItsFamily)
{
    QVResNumber* number = QVResNumber::create();
    number->setNumber(33, kQVResolution768x1280);
    number->setNumber(60, kQVResolution1536x2048);
    // 33 / 1.6 = 20.625. The later figure for the other layout must not displace it, and the int
    // view drops the fraction.
    EXPECT_EQ(number->floatValue(), 20.625f);
    EXPECT_EQ(number->intValue(), 20);
}

TEST_F(PresentationTest, TrimmingSparesWhatIsInUse)
{
    for (const std::string name : {"Used", "Unused"}) {
        Image(4, 4, kWhite).savePng(folder() + name + ".png");
        Files::write(folder() + name + ".fnt",
                     "common lineHeight=4\npage id=0 file=\"" + name +
                         ".png\"\n"
                         "char id=65 x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=4\n");
        ASSERT_TRUE(bitmapFonts().load(name + ".fnt"));
    }
    // This reference is what sets the two fonts apart when the unused ones are removed.
    const RefPtr<BitmapFont> used = bitmapFonts().load("Used.fnt");
    runFrames(1);

    QVResourcesManager* resources = QVResourcesManager::sharedDataSource();
    resources->removeUnUsedFontResources();
    EXPECT_EQ(bitmapFonts().snapshot().size(), 1u);
    // The page picture shares the fate of its font, so trimming fonts also frees textures.
    EXPECT_TRUE(textures().find("Used.png"));
    EXPECT_FALSE(textures().find("Unused.png"));
    EXPECT_EQ(resources->createAutoRelSp("Absent.png"), nullptr);
}

}  // namespace

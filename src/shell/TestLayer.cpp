/*
 * Decides, before the splash, whether a menu of test choices is needed, and otherwise moves
 * straight on. A language choice takes effect at each toggle, whereas the resolution choice is
 * read only on the way to the splash. The resolution toggle lists its entries in the order of the
 * supported resolutions, with the automatic choice added last, and the lookup by index depends on
 * that order. The level editor leaves by its own path, going to the loading scene without the
 * splash.
 */
#include "shell/TestLayer.h"

#include "common_ui/SceneOf.h"
#include "model/GameConfig.h"
#include "shell/AppDelegate.h"
#include "shell/Loding.h"
#include "shell/SplashLayer.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/language/QVLanguageHelper.h"
#include "toolkit/core/language/QVLocalizedString.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

std::string textOf(std::string_view key)
{
    return QVLocalizedString::sharedInstance()->getLocalizedString(key, "Text/TestText.plist");
}

Label* menuLabel(const std::string& text)
{
    return Label::create(text, resNumber(68, 62));
}

const RefVector<QVResolution>& supportedResolutions()
{
    return QVResolutionHelper::sharedResolutionHelper()->getSupportResolutions();
}

}  // namespace

Scene* TestLayer::scene(Switches switches)
{
    return sceneOf(create(switches));
}

bool TestLayer::init(Switches switches)
{
    // The levelEditor switch does not open the menu by itself: it takes a language chooser, or a
    // resolution chooser with at least two resolutions to pick from. Otherwise the change of scene
    // is scheduled, because during init this layer does not stand in a scene yet.
    if (switches.languageChooser || (switches.resolutionChooser && supportedResolutions().size() > 1))
        createLayerForTest(switches);
    else
        runAfter(0, [this] { enterSplash(); });
    return true;
}

void TestLayer::createLayerForTest(Switches switches)
{
    addChild(ColorLayer::create(Color::hex(0x0d3b4a)));
    Label* title = addChildAt(menuLabel(textOf("ChooseTestLanguageAndResolution")), windowSize().at({0.5f, 0.85f}));
    title->setMaxLineWidth(0.9f * windowSize().width);
    title->setHorizontalAlignment(Align::center);
    title->setColor(Color::hex(0xffdf4a));

    Menu* menu = addChildAt(Menu::create(), windowCenter());
    if (switches.languageChooser) {
        menu->addChild(MenuItemToggle::create({menuLabel(textOf("ChooseEnglish")), menuLabel(textOf("ChooseChinese"))},
                                              [this](MenuItem* toggle) { switchLanguage(toggle); }));
    }
    if (switches.resolutionChooser)
        resolutionToggle_ = menu->addChild(createResolutionToggle());
    menu->addChild(MenuItemLabel::create(menuLabel(textOf("EnterGame")), [this] { enterSplash(); }));
    if (switches.levelEditor)
        menu->addChild(MenuItemLabel::create(menuLabel(textOf("EditLevel")), [this] { levelEditAction(); }));
    menu->alignItemsVertically(30);
}

MenuItemToggle* TestLayer::createResolutionToggle()
{
    RefVector<Node> choices;
    for (const QVResolution* resolution : supportedResolutions()) {
        const std::string folder = QVResolution::getDefaultSearchPath(resolution->getResolutionType());
        choices.push_back(menuLabel(textOf("Resolution") + ':' + folder));
    }
    choices.push_back(menuLabel(textOf("ResolutionAuto")));
    MenuItemToggle* toggle = MenuItemToggle::create(choices, nullptr);
    // Starts on the automatic choice. With three supported resolutions there are four entries, and
    // the last has index 3.
    toggle->setSelectedIndex(static_cast<int>(choices.size()) - 1);
    return toggle;
}

void TestLayer::switchLanguage(MenuItem* toggle)
{
    // Index 1 is Chinese because createLayerForTest lists the English label first; the two must
    // change together.
    const bool chinese = static_cast<MenuItemToggle*>(toggle)->getSelectedIndex() == 1;
    QVLanguageHelper::setCurrentLanguage(chinese ? kQVLanguageChinese : kQVLanguageEnglish);
}

void TestLayer::enterSplash()
{
    // The automatic entry lies one past the supported resolutions: with three of them, index 3
    // fails the test and the list stays as it is. Indexes 0 to 2 narrow the list to that one entry
    // before the screen is fitted again.
    if (resolutionToggle_ && resolutionToggle_->getSelectedIndex() < std::ssize(supportedResolutions())) {
        QVResolution* chosen = supportedResolutions()[resolutionToggle_->getSelectedIndex()];
        QVResolutionHelper::sharedResolutionHelper()->setSupportResolutions({chosen});
        AppDelegate::sharedApplication()->fitResolution();
    }
    stage().showScene(SplashLayer::scene(), Transition::fade(0.5f));
}

void TestLayer::levelEditAction()
{
    if (QVGameCommon::getChannel() != 0)
        return QVGameCommon::showAlert("Warning!", "Level edit is only support iPad now!", "Ok");
    GameConfig::sharedGameConfig()->encryptGameCfg();
    stage().showScene(Loding::scene(true), Transition::crossFade(0.2f));
}

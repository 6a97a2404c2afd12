/*
 * Fills a page with one row for each offered language and makes the tapped one current. The mark
 * moves to the new row at once, while the notification for the rest of the game follows a moment
 * later. On leaving, the page goes back to the settings if they are its parent layer.
 */
#include "settings/options/LanguageLayer.h"

#include "settings/options/LanguageNodeItem.h"
#include "settings/options/SettingLayer.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr QVLanguageType kLastOffered = kQVLanguageKorean;
// Added below the last row, so that it can be scrolled clear of the banner.
constexpr float kRoomForBanner = 118;
constexpr int kAnnouncementTag = 100;
/// Lets the tapped row light up before every label is laid out anew.
constexpr float kAnnouncementDelay = 0.05f;

}  // namespace

bool LanguageLayer::init()
{
    loadResources();
    if (!initPage("SetLaley_Des_Language", [this] { languageLayerDismiss(); }))
        return false;
    addRows();
    return true;
}

void LanguageLayer::loadResources()
{
    addSpriteFramesWithFile("AlertLayer/LanguageLayer.plist");
    addSpriteFramesWithFile("AlertLayer/SettingLayer.plist");
}

void LanguageLayer::addRows()
{
    const float rowHeight = resNumber(LanguageNodeItem::kSize.height);
    QVScrollLayer* list = addList(pageSize().height);
    // The value of the last language serves as the number of rows, which holds while the values
    // run from 1 without gaps. The height must be set before the rows are placed, as they hang
    // from the content's top.
    setListHeight(list, int{kLastOffered} * rowHeight + kRoomForBanner);
    Node* menu = list->addChild(QVIgnoreMoveMenu::createClipped());

    for (int language = kQVLanguageEnglish; language <= kLastOffered; ++language) {
        auto* row = LanguageNodeItem::create(QVLanguageType(language), [this](MenuItem* pressed) {
            languageItemAction(static_cast<LanguageNodeItem*>(pressed));
        });
        // A row's middle lies half a row above its lower edge: language 1 stands 0.5 row heights
        // below the top, language 2 stands 1.5 below.
        menu->addChildAt(row, list->getContentSize().at(kAnchorTop) - Point{0, (language - 0.5f) * rowHeight}, 0,
                         language);
        // If the current language is not among those offered, no row is marked and `selectedRow_`
        // stays null.
        if (language == QVLanguageHelper::getCurrentLanguage()) {
            selectedRow_ = row;
            row->selectedLanguage();
        }
    }
}

void LanguageLayer::languageItemAction(LanguageNodeItem* row)
{
    // The announcement would be lost if the list left the stage before it.
    if (isDismissing_)
        return;
    playSoundEffect(kSoundEffectButton);
    // A tap on the marked row clicks but neither sets the language nor announces it again.
    if (row == selectedRow_)
        return;
    if (selectedRow_)
        selectedRow_->unselectedLanguage();
    selectedRow_ = row;
    QVLanguageHelper::setCurrentLanguage(row->getLanguageType());
    row->selectedLanguage();

    // Drops an announcement still pending, so two quick taps lead to a single one, sent after the
    // last choice.
    stopActionsByTag(kAnnouncementTag);
    runAfter(
        kAnnouncementDelay, [] { notifications().post(kLanguageDidChangedNotification); }, kAnnouncementTag);
}

void LanguageLayer::languageLayerDismiss()
{
    playSoundEffect(kSoundEffectButton);
    // With another parent layer or none the cast gives null, and the page closes like an ordinary
    // dialog.
    if (auto* settings = dynamic_cast<SettingLayer*>(getParentLayer())) {
        settings->showDeleteItem();
        popAlert();
    } else {
        dismiss();
    }
}

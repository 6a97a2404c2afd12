#pragma once

#include "settings/FullPageDialog.h"

class LanguageNodeItem;

/// The list of languages. A tap switches at once.
class LanguageLayer : public FullPageDialog {
public:
    static LanguageLayer* create() { return make<LanguageLayer>(); }
    bool init();

    /// Returns to the settings that pushed it, or just closes.
    void languageLayerDismiss();
    void onBackKey() override { languageLayerDismiss(); }

private:
    void loadResources();
    void addRows();
    void languageItemAction(LanguageNodeItem* row);

    LanguageNodeItem* selectedRow_ = nullptr;  ///< none for a language that is not offered
};

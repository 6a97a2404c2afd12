#pragma once

#include "engine/Engine.h"

/// The developer's menu before the splash: language, resolution and the level editor. A shipped game never shows it.
class TestLayer : public Layer {
public:
    struct Switches {
        bool languageChooser = false;
        bool resolutionChooser = false;
        bool levelEditor = false;
    };

    /// With nothing to choose, it goes straight on to the splash.
    static Scene* scene(Switches switches);
    static TestLayer* create(Switches switches) { return make<TestLayer>(switches); }
    bool init(Switches switches);

private:
    void createLayerForTest(Switches switches);
    MenuItemToggle* createResolutionToggle();
    void switchLanguage(MenuItem* toggle);
    void enterSplash();
    void levelEditAction();

    MenuItemToggle* resolutionToggle_ = nullptr;
};

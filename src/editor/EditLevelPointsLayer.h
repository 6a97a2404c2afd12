#pragma once

#include "engine/Engine.h"

/// The level editor's first screen: a button for every level number.
class EditLevelPointsLayer : public Layer {
public:
    static Scene* scene();
    static EditLevelPointsLayer* create() { return make<EditLevelPointsLayer>(); }
    bool init();

private:
    void addLevelButtons();
    static void levelPointItemAction(int level);

    Sheet sheet_{"LevelPoints.plist"};
};

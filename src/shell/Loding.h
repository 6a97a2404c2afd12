#pragma once

#include "engine/Engine.h"

/// The loading scene: it shows the logo, brings the game's services up, and goes on to play or to the level editor.
/// Deleting the account comes through here again.
class Loding : public Layer {
public:
    static Scene* scene(bool forEditor);
    static Loding* create(bool forEditor) { return make<Loding>(forEditor); }
    bool init(bool forEditor);

    /// Everything that must have happened before a screen opens. It may run more than once.
    static void lodingDate();

private:
    void showBackgroundAndLogo();
    void cutGameLayer();

    bool isForEditor_ = false;
};

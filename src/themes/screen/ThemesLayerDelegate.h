#pragma once

/// The screen that opened the themes screen.
class ThemesLayerDelegate {
public:
    /// The player asked for the list of event themes. The themes screen closes right afterwards.
    virtual void themesLayerDelegate_ShowDailyMissionActivityLayer() = 0;

protected:
    ~ThemesLayerDelegate() = default;
};

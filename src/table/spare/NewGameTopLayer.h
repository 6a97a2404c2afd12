#pragma once

#include "engine/Engine.h"

class QVLabel;
class TitleItem;

/// A panel at the top of the window with the player's title, level and experience. No screen places it.
class NewGameTopLayer : public Layer {
public:
    /// With `addExperience` the last win's experience goes into the profile, and `startAddExpAction` shows it.
    static NewGameTopLayer* create(bool titleButton, bool addExperience, bool backdrop)
    {
        return make<NewGameTopLayer>(titleButton, addExperience, backdrop);
    }
    bool init(bool titleButton, bool addExperience, bool backdrop);

    /// Flies the gained experience from a point of the window into the bar, and levels up as that fills.
    void startAddExpAction(Point from);
    /// Celebrates the day's count of wins, which must be one of the milestones.
    void showDailyWinAction();

private:
    void addBackdrop();
    void addExperienceBar();
    void addTitle(bool asButton);
    void refresh();
    void startUpdateTime();
    void stopUpdateTime();
    void updateTime(float seconds);

    void toggleChooser();
    Node* createChooser();
    void chooseTitle(int title);

    Sheet sheet_{"GameLayer/NewGameTopLayer.plist"};
    Sprite* panel_ = nullptr;
    Sprite* icon_ = nullptr;
    ProgressBar* bar_ = nullptr;
    QVLabel* levelLabel_ = nullptr;
    QVLabel* experienceLabel_ = nullptr;
    TitleItem* titleItem_ = nullptr;
    Node* chooser_ = nullptr;
    Node* finger_ = nullptr;
    int gained_ = 0;
    float shownExperience_ = 0;
};

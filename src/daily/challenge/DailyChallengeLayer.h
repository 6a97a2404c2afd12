#pragma once

#include "daily/challenge/DailyChallengeLayerDelegate.h"
#include "daily/challenge/TrophyRoomLayerDelegate.h"
#include "profile/features/daily/DailyChallengeData.h"
#include "toolkit/widgets/QVAlertLayer.h"

#include <array>

class BoxTip;
class BtnItem;
class CupBtn;
class DailyChallengeItem;
class MonthProgress;
class RewardedVideoOffer;

/// The calendar of the daily challenge: a month of deals to pick from, over the month's progress towards its boxes.
/// When the month holds a day that has just been solved, it crowns that day and pays the box it reaches.
class DailyChallengeLayer : public QVAlertLayer, public TrophyRoomLayerDelegate {
public:
    static constexpr int kTag = 1014;
    /// The close button was pressed; the calendar dismisses itself.
    static constexpr int kCodeClosed = 1;

    /// `afterFinish` only chooses the analytics event.
    static DailyChallengeLayer* create(bool afterFinish) { return make<DailyChallengeLayer>(afterFinish); }
    bool init(bool afterFinish);

    DailyChallengeLayerDelegate* getChallengeLayerDelegate() const { return challengeDelegate_; }
    void setChallengeLayerDelegate(DailyChallengeLayerDelegate* delegate) { challengeDelegate_ = delegate; }
    /// The calendar closed to play a day.
    bool getDidPlay() const { return didPlay_; }
    void setDidPlay(bool didPlay) { didPlay_ = didPlay; }
    /// A new solve has yet to be shown and paid, and the calendar will not close.
    bool getIsShowAddAction() const { return isShowAddAction_; }
    void setIsShowAddAction(bool showing) { isShowAddAction_ = showing; }

    /// Turns to that month; (0, 0) only refreshes.
    void updateView(int year, int month);
    void TrophyRoomLayerDelegate_updateView(int year, int month) override { updateView(year, month); }
    void showTrophyRoomLayer();
    /// Closes the help or the trophy room when one is open, else the calendar.
    void layerDismiss();

    /// The column of a date: 0 for Sunday to 6 for Saturday.
    static int getWeeks(int year, int month, int day);
    /// Every day of the month has come: it is not the present month.
    static bool isShowAllDay(int year, int month);

    int alertLayerTag() override { return kTag; }
    void onBackKey() override { layerDismiss(); }
    void layerIsUnlock() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    static constexpr char kCategory[] = "DailyChallenge";

    Sprite* getBgSprite() override { return nullptr; }
    void didShowActionDone() override;
    void loadResources() { addSpriteFramesWithFile("AlertLayer/DailyChallengeLayer.plist"); }

    // Building.
    /// The point on the middle line that lies so many art pixels below the title band, in either layout.
    Point lineAt(float standard, float tall) const;
    void addMonthRow();
    void addWeekdays();
    void showProgressNode();
    void addDayButtons();
    void addVideoOffer();
    void closItemAction();
    void cupBtnItemAction();

    // The month.
    void showSelectedMonth();
    void showNowMonthItem(int year, int month, int selectedDay);
    void turnMonth(int step);
    void dailyChallengeItemAction(DailyChallengeItem* item);
    void refreshUi();
    void refreshSelectBtnUi();
    void showHistoryCount(int days);
    /// Does nothing for box 0.
    void showTipNode(int box);

    // Playing.
    BtnItem* dayButton(BtnItemType type) const { return dayButtons_[type - kBtnItemBegin]; }
    void btnItemAction(BtnItemType type);
    void playSelectedDay(const char* event);
    void checkRefreshView(bool ready);
    void videoAdsCompletedAction();

    // A new solve.
    void checkNewSolves();
    void showMedalChange();
    float showAwardAction();
    void countNewSolves();
    void growProgress();
    float showMedalAction(int box);
    float flyAward(Node* award, Point from, float side, Point goal);
    void endNewSolves();

    RefPtr<DailyChallengeData> data_;
    DailyChallengeLayerDelegate* challengeDelegate_ = nullptr;
    int year_ = 0;
    int month_ = 0;
    int selectedDay_ = 0;
    int solvedCount_ = 0;
    int newSolves_ = 0;  // of those, the days that the bar and its boxes do not show yet
    bool didPlay_ = false;
    bool isShowAddAction_ = false;
    bool isCelebrating_ = false;  // the crown has set out, and the month can no longer be turned

    std::vector<DailyChallengeItem*> dayItems_;
    MenuItem* leftArrow_ = nullptr;
    MenuItem* rightArrow_ = nullptr;
    Node* monthTitle_ = nullptr;
    Node* dateLine_ = nullptr;
    Node* historyLine_ = nullptr;
    std::array<BtnItem*, 3> dayButtons_{};
    MonthProgress* progress_ = nullptr;
    CupBtn* cupBtn_ = nullptr;
    BoxTip* tip_ = nullptr;
    RewardedVideoOffer* video_ = nullptr;
};

#pragma once

#include "daily/challenge/TrophyRoomLayerDelegate.h"
#include "profile/features/daily/DailyChallengeData.h"
#include "toolkit/widgets/QVAlertLayer.h"
#include "toolkit/widgets/scroll/QVScrollLayer.h"

enum TrophyRoomType : int { kTrophyRoomFromChallenge = 1, kTrophyRoomFromHome = 2 };

/// The daily challenge's cups, month by month on the shelves of the last six years.
class TrophyRoomLayer : public QVAlertLayer, public QVScrollLayerDelegate {
public:
    static constexpr int kTag = 1006;

    /// Opens on that year's shelves; on the newest for -1. The month has no effect.
    static TrophyRoomLayer* create(TrophyRoomType type, int year, int /*month*/)
    {
        return make<TrophyRoomLayer>(type, year);
    }
    bool init(TrophyRoomType type, int year);

    TrophyRoomType getTrophyRoomType() const { return type_; }
    TrophyRoomLayerDelegate* getTrophyRoomLayerDelegate() const { return roomDelegate_; }
    void setTrophyRoomLayerDelegate(TrophyRoomLayerDelegate* delegate) { roomDelegate_ = delegate; }

    int alertLayerTag() override { return kTag; }
    void dismiss() override;

private:
    Sprite* getBgSprite() override { return nullptr; }
    void loadResources() { addSpriteFramesWithFile("AlertLayer/TrophyRoomLayer.plist"); }
    void scrollLayerDidScroll(QVScrollLayer*) override { updateAquariumVisiable(); }

    void showDefaultNode();
    void showCupScorllItems();
    /// Scrolls to that year, or to the nearest that has shelves.
    void showNowYearCupNode(int year);
    Node* getYearCupBgNode(int year);
    Node* getQuarterCupBgNode(int year, int firstMonth);
    void showYearCupItme(Menu* menu, Point place, int year, int month);
    /// Hides the years that are scrolled out of sight.
    void updateAquariumVisiable();
    void cupItemAction(int year, int month);

    RefPtr<DailyChallengeData> data_;
    TrophyRoomType type_ = kTrophyRoomFromHome;
    TrophyRoomLayerDelegate* roomDelegate_ = nullptr;
    QVScrollLayer* list_ = nullptr;
    int newestYear_ = 0;
    std::vector<Node*> yearBlocks_;  // the newest first
};

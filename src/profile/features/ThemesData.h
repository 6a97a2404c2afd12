#pragma once

#include "model/GameAnimationType.h"
#include "toolkit/core/IdSet.h"
#include "toolkit/core/QVCoding.h"

#include <array>
#include <set>
#include <string>
#include <vector>

enum ThemesType : int {
    kThemesNone = 0,
    kThemesBg = 1,
    kThemesCardFace = 2,
    kThemesCardBack = 3,
    kThemesBgEffect = 4,
    kThemesClickEffect = 5,
};

/// The themes that the player owns, their "new" badges, and the lucky-theme offer.
class ThemesData : public QVCoding {
public:
    static constexpr int kRefreshesPerDay = 5;

    static ThemesData* create() { return make<ThemesData>(); }

    // The catalogue; an unknown id gives an empty name or no animation

    /// How many items a kind has, counted from id 0.
    static int getItemCount(ThemesType type);
    /// Whether this version has the item. The two kinds of effect also have none, -1.
    static bool isKnownItem(ThemesType type, int id);
    /// An item's price in gold; 0 when it is not sold.
    static int getPrice(ThemesType type, int id);
    static std::string getBgEffNameOfIndex(int id);
    static GameAnimationType getBgEffAnimationNameOfIndex(int id);
    static std::string getClickCardEffNameOfIndex(int id);
    static std::string getClickCardEffAnimationNameOfIndex(int id, bool finger);

    // Ownership: a getter tells whether the item is owned, a setter makes it so

    bool isOwned(ThemesType type, int id) const;
    void setOwned(ThemesType type, int id);
    bool getBgItemOfIndex(int id) const { return isOwned(kThemesBg, id); }
    void setBgItemOfIndex(int id) { setOwned(kThemesBg, id); }
    bool getCardFaceItemOfIndex(int id) const { return isOwned(kThemesCardFace, id); }
    void setCardFaceItemOfIndex(int id) { setOwned(kThemesCardFace, id); }
    bool getCardBackItemOfIndex(int id) const { return isOwned(kThemesCardBack, id); }
    void setCardBackItemOfIndex(int id) { setOwned(kThemesCardBack, id); }
    bool getBgEffItemOfIndex(int id) const { return isOwned(kThemesBgEffect, id); }
    void setBgEffItemOfIndex(int id) { setOwned(kThemesBgEffect, id); }
    bool getClickCardEffItemOfIndex(int id) const { return isOwned(kThemesClickEffect, id); }
    void setClickCardEffItemOfIndex(int id) { setOwned(kThemesClickEffect, id); }

    // Badges

    bool getNewThemesOfIndex(ThemesType type, int id) const;
    /// Gives the current offer a badge.
    void setNewThemesOfIndex();
    void removeNewThemesOfIndex(ThemesType type, int id);
    void removeNewThemesOfIndex(ThemesType type);
    /// Whether any item of the kind has a badge; `kThemesNone` asks every kind.
    bool checkHavmeNewThemes(ThemesType type) const;
    /// The same among the first `count` ids.
    bool checkHavmeNewThemes(ThemesType type, int count) const;

    // The lucky offer

    /// Lists the unowned items that may be offered, and tells whether there is one.
    bool checkShowThemesType();
    /// Draws the offer. No item comes twice before all have come once.
    void getShowThemesTypeId();
    /// Whether the item has been offered since the list was made.
    bool gettDidRandNewThemesOfIndex(ThemesType type, int id) const { return randThemesDic_.contains({type, id}); }
    void setDidRandNewThemesOfIndex() { randThemesDic_.insert({nowThemesType_, nowThemesTypeId_}); }
    /// The refreshes left today, first lowered to the number of other items on the list.
    int getCanRefreshNum();
    /// Uses up one refresh.
    void addRefreshNum();
    int getThemesGoldNum() const { return getPrice(nowThemesType_, nowThemesTypeId_); }
    void unlockThemes() { setOwned(nowThemesType_, nowThemesTypeId_); }
    /// Makes the offer the player's choice and tells the screens.
    void useThemes();

    /// Ownership and badges packed for the cloud.
    std::string getThemeSetData() const;
    /// Restores as many lists as the text holds.
    void setThemeSetData(const std::string& packed);

    /// The current offer. Not saved.
    ThemesType getNowThemesType() const { return nowThemesType_; }
    void setNowThemesType(ThemesType value) { nowThemesType_ = value; }
    int getNowThemesTypeId() const { return nowThemesTypeId_; }
    void setNowThemesTypeId(int value) { nowThemesTypeId_ = value; }
    int getRefreshNumOfDay() const { return refreshNumOfDay_; }
    void setRefreshNumOfDay(int value) { refreshNumOfDay_ = value; }

private:
    void archive(Fields& field) override;
    void didDecode() override;

    using Item = std::pair<ThemesType, int>;

    std::array<IdSet, kThemesClickEffect + 1> owned_;  // by kind
    IdSet newDics_;
    std::vector<Item> showThemesArray_;
    std::set<Item> randThemesDic_;
    ThemesType nowThemesType_ = kThemesNone;
    int nowThemesTypeId_ = -1;
    int refreshNumOfDay_ = kRefreshesPerDay;
};

/*
 * Keeps the theme items that the player owns and the badges on new ones, and draws the item of the
 * lucky offer. One table describes each kind of theme, so the methods work on all kinds alike. For
 * an offer, checkShowThemesType must run first to collect the candidates; getShowThemesTypeId then
 * draws one as the current item, which setNewThemesOfIndex badges and useThemes puts to use.
 * Ownership, badges and the refresh count are archived, while the cloud text carries only
 * ownership and badges.
 */
#include "profile/features/ThemesData.h"

#include "platform/Notifications.h"
#include "profile/Counting.h"
#include "profile/DataSource.h"
#include "profile/features/DataCfg.h"
#include "profile/features/Mending.h"
#include "toolkit/core/QVRandomHelper.h"
#include "toolkit/core/QvUtilityClass.h"

#include <algorithm>

namespace {

struct Kind {
    ThemesType type;
    int itemCount;
    ThemesCfg (*lookUp)(int);
    /// Items at this price belong to the mission events and are never a lucky offer.
    int eventPrice;
    // The setter of GameUser that makes an item of this kind the chosen one.
    void (GameUser::*choose)(int);
    const char* notification;
};

// The two effect kinds have the event price 0, which shuts out nothing more, since
// checkShowThemesType passes over unsold items anyway.
constexpr Kind kKinds[] = {
    {kThemesBg, kThemesBgCount, DataCfg::getThemesBgCfg, 3000, &GameUser::setGameBgID, kGameBgDidChanged},
    {kThemesCardFace, kThemesCardFaceCount, DataCfg::getThemesCardFaceCfg, 3000, &GameUser::setCardFaceType,
     kCardFaceChanged},
    {kThemesCardBack, kThemesCardBackCount, DataCfg::getThemesCardBackCfg, 1800, &GameUser::setCardBackType,
     kCardFaceChanged},
    {kThemesBgEffect, kThemesBgEffectCount, DataCfg::getThemesBgEffCfg, 0, &GameUser::setGameBgEffID, kBgEffDidChanged},
    {kThemesClickEffect, kThemesClickEffectCount, DataCfg::getThemesClickCardEffCfg, 0, &GameUser::setClickCardEffID,
     nullptr},
};

struct BgEffect {
    const char* picture;
    GameAnimationType animation;
};

// The position is the effect's id, which the owned sets save and the price table in DataCfg
// shares, so new effects belong at the end of both.
constexpr BgEffect kBgEffects[kThemesBgEffectCount] = {
    {"Bg/bgEff_bubbles.png", kGameAnimationBgEffBubbles},
    {"Bg/bgEff_dandelion.png", kGameAnimationBgEffDandelion},
    {"Bg/Green_leaves.png", kGameAnimationBgEffGreenLeaves},
    {"Bg/bgEff_sakura.png", kGameAnimationBgEffSakura},
    {"Bg/bgEff_stars.png", kGameAnimationBgEffStars},
    {"Bg/bgEff_snow.png", kGameAnimationBgEffSnow},
    {"Bg/bgEff_sun.png", kGameAnimationBgEffSun},
    {"Bg/bgEff_YellowLeaves.png", kGameAnimationBgEffYellowLeaves},
    {"Bg/bgEff_bird.png", kGameAnimationBgEffBird},
};

// These are stems of names: id 3 gives the picture Bg/cardEff_snowflake.png and the animations
// snowflake and snowflake_finger.
constexpr const char* kClickEffects[kThemesClickEffectCount] = {"green", "yellow",  "red",   "snowflake",
                                                                "wood",  "candies", "sakura"};

/// The kinds in the order of the cloud string, which the badges follow.
constexpr ThemesType kPackedKinds[] = {kThemesBg, kThemesCardFace, kThemesCardBack, kThemesClickEffect,
                                       kThemesBgEffect};
// Commas part the ids within a list and semicolons the lists. A badge key joins its numbers with
// an underscore, so it passes through both splits whole.
constexpr char kIdSeparator = ',';
constexpr char kListSeparator = ';';

// Null for a type without a row, such as kThemesNone. Callers that index owned_ with a type from
// outside test this first.
const Kind* findKind(ThemesType type)
{
    const auto found = std::ranges::find(kKinds, type, &Kind::type);
    return found == std::end(kKinds) ? nullptr : found;
}

bool isItem(ThemesType type, int id)
{
    return id >= 0 && id < ThemesData::getItemCount(type);
}

std::string badgeKey(ThemesType type, int id)
{
    // The number of the type becomes part of a saved key, so renumbering ThemesType would move
    // existing badges to other kinds.
    return format("%d_%d", type, id);
}

}  // namespace

void ThemesData::archive(Fields& field)
{
    field("BgDic", owned_[kThemesBg]);
    field("CardFaceDic", owned_[kThemesCardFace]);
    field("CardBackDic", owned_[kThemesCardBack]);
    field("ClickCardEffDic", owned_[kThemesClickEffect]);
    field("BgEffDic", owned_[kThemesBgEffect]);
    // An archive without this key starts with the full number of refreshes for a day.
    field("RefreshNumOfDay", refreshNumOfDay_, kRefreshesPerDay);
    field("NewDics", newDics_);
}

void ThemesData::didDecode()
{
    mendCounts(refreshNumOfDay_);
}

std::string ThemesData::getThemeSetData() const
{
    std::string packed;
    // The lists carry no names, so setThemeSetData must read them in this same order, with the
    // badges last.
    for (ThemesType type : kPackedKinds)
        QvUtilityClass::appendJoinedDict(packed, owned_[type], kIdSeparator, kListSeparator);
    QvUtilityClass::appendJoinedDict(packed, newDics_, kIdSeparator, kListSeparator);
    return packed;
}

void ThemesData::setThemeSetData(const std::string& packed)
{
    const auto lists = QvUtilityClass::split(packed, kListSeparator);
    int position = 0;
    for (ThemesType type : kPackedKinds)
        QvUtilityClass::parseSafeDict(lists, position, owned_[type], kIdSeparator);
    QvUtilityClass::parseSafeDict(lists, position, newDics_, kIdSeparator);
}

int ThemesData::getItemCount(ThemesType type)
{
    const Kind* kind = findKind(type);
    return kind ? kind->itemCount : 0;
}

bool ThemesData::isKnownItem(ThemesType type, int id)
{
    // Only effects can be switched off; a background or a card always needs a real item, so -1 is
    // unknown there.
    const bool hasNone = type == kThemesBgEffect || type == kThemesClickEffect;
    return isItem(type, id) || (hasNone && id == kThemesNoEffect);
}

int ThemesData::getPrice(ThemesType type, int id)
{
    const Kind* kind = findKind(type);
    // 0 comes back for an unknown kind, an id outside the table and an item that is not sold, so
    // it does not mean that an item is free.
    return kind ? kind->lookUp(id).price : 0;
}

std::string ThemesData::getBgEffNameOfIndex(int id)
{
    if (id == kThemesNoEffect)
        return "Bg/bgEff_none.png";
    return isItem(kThemesBgEffect, id) ? kBgEffects[id].picture : "";
}

GameAnimationType ThemesData::getBgEffAnimationNameOfIndex(int id)
{
    // The id -1 fails the range check and so yields no animation, though getBgEffNameOfIndex has a
    // picture for it.
    return isItem(kThemesBgEffect, id) ? kBgEffects[id].animation : kGameAnimationNone;
}

std::string ThemesData::getClickCardEffNameOfIndex(int id)
{
    if (id == kThemesNoEffect)
        return "Bg/cardEff_none.png";
    return isItem(kThemesClickEffect, id) ? format("Bg/cardEff_%s.png", kClickEffects[id]) : "";
}

std::string ThemesData::getClickCardEffAnimationNameOfIndex(int id, bool finger)
{
    if (!isItem(kThemesClickEffect, id))
        return {};
    return finger ? format("%s_finger", kClickEffects[id]) : kClickEffects[id];
}

bool ThemesData::isOwned(ThemesType type, int id) const
{
    return findKind(type) && owned_[type].contains(id);
}

void ThemesData::setOwned(ThemesType type, int id)
{
    if (findKind(type) && !owned_[type].contains(id))
        owned_[type].insert(id);
}

bool ThemesData::getNewThemesOfIndex(ThemesType type, int id) const
{
    return newDics_.contains(badgeKey(type, id));
}

void ThemesData::setNewThemesOfIndex()
{
    // This badges the current item, so it must follow the draw that set it.
    newDics_.insert(badgeKey(nowThemesType_, nowThemesTypeId_));
}

void ThemesData::removeNewThemesOfIndex(ThemesType type, int id)
{
    newDics_.erase(badgeKey(type, id));
}

void ThemesData::removeNewThemesOfIndex(ThemesType type)
{
    for (int id = 0; id < getItemCount(type); ++id)
        removeNewThemesOfIndex(type, id);
}

bool ThemesData::checkHavmeNewThemes(ThemesType type) const
{
    // kThemesNone asks about all kinds together.
    return std::ranges::any_of(kKinds, [&](const Kind& kind) {
        return (type == kThemesNone || type == kind.type) && checkHavmeNewThemes(kind.type, kind.itemCount);
    });
}

bool ThemesData::checkHavmeNewThemes(ThemesType type, int count) const
{
    for (int id = 0; id < count; ++id) {
        if (getNewThemesOfIndex(type, id))
            return true;
    }
    return false;
}

bool ThemesData::checkShowThemesType()
{
    // Both lists start afresh, so items drawn in an earlier round can come up again.
    showThemesArray_.clear();
    randThemesDic_.clear();
    for (const Kind& kind : kKinds) {
        for (int id = 0; id < kind.itemCount; ++id) {
            const int price = kind.lookUp(id).price;
            // An unowned background 4 at 1000 becomes a candidate; background 33 at 3000 does not,
            // nor does background 0, which has no price.
            if (price > 0 && price != kind.eventPrice && !isOwned(kind.type, id))
                showThemesArray_.emplace_back(kind.type, id);
        }
    }
    return !showThemesArray_.empty();
}

void ThemesData::getShowThemesTypeId()
{
    // The draw narrows a copy, because getCanRefreshNum still needs the number of all candidates.
    std::vector<Item> choices = showThemesArray_;
    std::erase_if(choices, [this](const Item& item) { return randThemesDic_.contains(item); });
    // Once every candidate has been drawn, the choice opens to all of them again.
    if (choices.empty())
        choices = showThemesArray_;
    // With no candidates the current item stays as it was, and no random number is asked for from
    // an empty range.
    if (choices.empty())
        return;
    std::tie(nowThemesType_, nowThemesTypeId_) = choices[QVRandomHelper::randomInt(static_cast<int>(choices.size()))];
    if (showThemesArray_.size() > 1)
        setDidRandNewThemesOfIndex();
}

int ThemesData::getCanRefreshNum()
{
    if (showThemesArray_.empty())
        return 0;
    // One candidate is already on show, so 3 candidates leave at most 2 refreshes. The lower count
    // is stored and stays lowered when more candidates turn up later.
    refreshNumOfDay_ = std::min(refreshNumOfDay_, static_cast<int>(showThemesArray_.size()) - 1);
    return refreshNumOfDay_;
}

void ThemesData::addRefreshNum()
{
    // In spite of the name, this takes one refresh away.
    refreshNumOfDay_ = countPlus(refreshNumOfDay_, -1);
}

void ThemesData::useThemes()
{
    // The current item may still be unset, and without a kind there is no setter to call.
    // Ownership is not recorded here; setOwned does that.
    const Kind* kind = findKind(nowThemesType_);
    if (!kind)
        return;
    (gameUser()->*kind->choose)(nowThemesTypeId_);
    // The notification follows the setter, so that listeners find the new choice in place. Click
    // effects have none to post.
    if (kind->notification)
        notifications().post(kind->notification);
}

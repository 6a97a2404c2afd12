#pragma once

#include "profile/AppInfo.h"
#include "profile/AppSetting.h"
#include "profile/GameUser.h"

class ActivityData2;
class DataCfg;
class IAPInfo;

/// The profile: everything the game remembers between launches, loaded from "userdata.bin" on first use.
/// Its six roots are never null, but deleting the account replaces them: ask for one, do not keep it.
/// They are built while the store is, so no constructor or decoder of theirs may ask for the store.
class DataSource {
public:
    static DataSource* sharedDataSource();
    /// Saves the profile if it has been loaded. False when it has not, or the save failed.
    static bool saveDataSource();
    /// Where the profile is saved.
    static std::string getArchivePath();

    DataSource();

    /// False when the profile did not reach the disk; the one saved before is then still whole.
    bool save();
    /// Removes the saved files and starts over, in the device's language. Saves nothing and tells no one.
    void deleteAccount();
    /// The six roots under their archive keys.
    Dictionary* getRoots() const;

    AppInfo* getAppInfo() const { return appInfo_; }
    AppSetting* getAppSetting() const { return appSetting_; }
    GameUser* getGameUser() const { return gameUser_; }
    IAPInfo* getIAPInfo() const { return iapInfo_; }
    DataCfg* getDataCfg() const { return dataCfg_; }
    ActivityData2* getActivityData2() const { return activityData2_; }

private:
    static void forEachRoot(auto& self, auto visit);
    void makeRoots(const Dictionary* archive);

    RefPtr<AppInfo> appInfo_;
    RefPtr<AppSetting> appSetting_;
    RefPtr<GameUser> gameUser_;
    RefPtr<IAPInfo> iapInfo_;
    RefPtr<DataCfg> dataCfg_;
    RefPtr<ActivityData2> activityData2_;
};

GameUser* gameUser();
AppSetting* appSetting();
AppInfo* appInfo();
DataCfg* dataCfg();
/// The pass season.
ActivityData2* activityData();

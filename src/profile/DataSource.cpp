/*
 * Owns the profile's roots and moves them between memory and one archive file. The first request
 * for the shared store builds it: new roots are created, whatever the archive holds is decoded
 * over them, and the running version is recorded. Saving gathers the same roots under the same
 * keys, as loading and saving both walk forEachRoot. The free functions at the end go through the
 * shared store, so any of them can trigger the load.
 */
#include "profile/DataSource.h"

#include "BuildSettings.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/IAPInfo.h"
#include "profile/features/DataCfg.h"
#include "profile/features/pass/ActivityData2.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"

#include <mutex>

// In this order: the settings apply the language before the player's record is built.
void DataSource::forEachRoot(auto& self, auto visit)
{
    visit("appInfo", self.appInfo_);
    visit("appSetting", self.appSetting_);
    visit("gameUser", self.gameUser_);
    visit("iapInfo", self.iapInfo_);
    visit("DataCfg", self.dataCfg_);
    visit("ActivityData2", self.activityData2_);
}

DataSource* DataSource::sharedDataSource()
{
    // Keeps two threads from building the store at the same time. It is recursive so that a thread
    // already holding it does not block itself.
    static std::recursive_mutex firstUse;
    const std::scoped_lock lock(firstUse);
    return shared<DataSource>();
}

bool DataSource::saveDataSource()
{
    DataSource* store = sharedIfMade<DataSource>();
    return store && store->save();
}

std::string DataSource::getArchivePath()
{
    return files().getWritablePath() + "userdata.bin";
}

DataSource::DataSource()
{
    makeRoots(QVKeyedArchiver::unarchiveFromFile(kProfileArchiveKey, getArchivePath()));
    // Comes after loading, because decoding would put the earlier version back.
    appInfo_->updateVersion();
}

void DataSource::makeRoots(const Dictionary* archive)
{
    forEachRoot(*this, [archive]<class Root>(std::string_view key, RefPtr<Root>& root) {
        // The new root comes first, so a key missing from the archive, or no archive at all,
        // leaves a root with its starting values.
        root = Root::create();
        if (QVCoder* saved = archive ? archive->get<QVCoder>(key) : nullptr)
            root->initWithCoder(saved);
    });
}

Dictionary* DataSource::getRoots() const
{
    Dictionary* roots = Dictionary::create();
    forEachRoot(*this, [roots](std::string_view key, const auto& root) { roots->set(key, root); });
    return roots;
}

bool DataSource::save()
{
    return QVKeyedArchiver::archiveDictionarytoFile(getRoots(), kProfileArchiveKey, getArchivePath());
}

void DataSource::deleteAccount()
{
    QVKeyedArchiver::removeArchive(kProfileArchiveKey, getArchivePath());
    // The roots are replaced before the lines below, which have to write to the new ones.
    makeRoots(nullptr);

    gameUser_->setIsLoginSaveProgress(QVFirebaseHelper::canLogin());
    // No archive is decoded here, so nothing applies a language: the helper is reset by hand and
    // its answer stored in the new settings.
    QVLanguageHelper::setCurrentLanguage(kQVLanguageUnknown);
    appSetting_->setCurLanguageType(QVLanguageHelper::getCurrentLanguage());
}

GameUser* gameUser()
{
    return DataSource::sharedDataSource()->getGameUser();
}

AppSetting* appSetting()
{
    return DataSource::sharedDataSource()->getAppSetting();
}

AppInfo* appInfo()
{
    return DataSource::sharedDataSource()->getAppInfo();
}

DataCfg* dataCfg()
{
    return DataSource::sharedDataSource()->getDataCfg();
}

ActivityData2* activityData()
{
    return DataSource::sharedDataSource()->getActivityData2();
}

/*
 * Parses the profile's archive; value() throws when the read gave nothing.
 */
#include "SavedArchive.h"

#include "BuildSettings.h"
#include "profile/DataSource.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"

Json savedArchive()
{
    return Json::parse(QVKeyedArchiver::readJson(kProfileArchiveKey, DataSource::getArchivePath()).value());
}

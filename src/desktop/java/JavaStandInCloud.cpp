/*
 * Plays sign-in and cloud saving on desktop with two files in cloudFolder_: one whose presence
 * means signed in, and one property list holding the uploaded record. An upload writes the whole
 * record; it is read back in two parts, a snapshot and then the rest. Outcomes go through
 * reportCloudState, which posts a state code and four texts to QVFirebaseHelper. Apart from
 * signing in and out, the operations need both a session and the network.
 */
#include "desktop/java/JavaStandIn.h"

#include "platform/QVFirebaseHelper.h"

#include <span>

namespace {

constexpr char kSessionFile[] = "/signed-in";
constexpr char kRecordFile[] = "/record.plist";

/// In the order of an upload's arguments.
constexpr const char* kRecordKeys[] = {"Time",         "Wins",       "Coins",        "UDEssential",
                                       "ThemeSetData", "PuzzleData", "ChallengeData"};
// Splits kRecordKeys: the first three are the snapshot, the other four the cloud copy. Neither
// part may exceed the four texts that reportCloudState passes on.
constexpr std::size_t kSnapshotKeyCount = 3;

std::optional<std::vector<std::string>> readRecord(const std::string& path, std::span<const char* const> keys)
{
    const Dictionary* record = readPropertyList(path);
    std::vector<std::string> texts;
    for (const char* key : keys) {
        const auto* text = record ? record->get<String>(key) : nullptr;
        // One missing or non-string entry rejects the whole read, so callers never get a partial
        // list with shifted positions.
        if (!text)
            return std::nullopt;
        texts.push_back(text->getValue());
    }
    return texts;
}

}  // namespace

void JavaStandIn::answerCloudCalls()
{
    on({"isLogin"}, [this] { return isSignedIn(); });
    on({"googleLogin"}, [this] { later([this] { signIn(); }); });
    on({"loginOut"}, [this] { Files::remove(cloudFolder_ + kSessionFile); });
    on({"SetCloudData"}, [this](const Call& call) { upload(call); });
    on({"getCloudDataSnapshot"}, [this] { sendSnapshot(); });
    on({"getCloudData"}, [this] { sendCloudCopy(); });
    on({"deleteAccount"}, [this] { deleteAccount(); });
}

void JavaStandIn::signIn()
{
    if (signInOutcome_ == SignInOutcome::cancel)
        return reportCloudState(kSaveProgressCancelled);
    // The steps stop at the first failure, and the session file comes last, so a failed attempt
    // doesn't create one. isSignedIn looks only at whether that file exists.
    const bool signedIn = signInOutcome_ == SignInOutcome::succeed && answers("isNetworkAvailable", true) &&
                          Files::createFolders(cloudFolder_) && Files::replace(cloudFolder_ + kSessionFile, "");
    reportCloudState(signedIn ? kSaveProgressSuccess : kSaveProgressFailed);
}

bool JavaStandIn::isSignedIn() const
{
    return answers("isLogin", files().exists(cloudFolder_ + kSessionFile));
}

bool JavaStandIn::canReachCloud() const
{
    return isSignedIn() && answers("isNetworkAvailable", true);
}

void JavaStandIn::upload(const Call& call)
{
    Dictionary* record = Dictionary::create();
    for (std::size_t i = 0; i < std::size(kRecordKeys); ++i) {
        // Arguments match kRecordKeys by position. A call needs at least seven, each an int or a
        // string, or at and std::get throw.
        const JavaValue& value = call.arguments.at(i);
        const int* number = std::get_if<int>(&value);
        // Numbers are stored as text because readRecord accepts only strings: 12 wins become "12".
        record->set(kRecordKeys[i], String::create(number ? std::to_string(*number) : std::get<std::string>(value)));
    }
    const bool stored = canReachCloud() && Files::createFolders(cloudFolder_) &&
                        Files::replace(cloudFolder_ + kRecordFile, formatPropertyList(*record));
    reportCloudState(stored ? kSaveProgressSuccess : kSaveProgressFailed);
}

void JavaStandIn::sendSnapshot()
{
    // Three outcomes: failed when the cloud can't be reached, the snapshot when its three texts
    // are there, and busy when it is reachable but holds no complete snapshot, as before a first
    // upload.
    if (!canReachCloud())
        reportCloudState(kSaveProgressFailed);
    else if (auto texts = readRecord(cloudFolder_ + kRecordFile, std::span(kRecordKeys).first(kSnapshotKeyCount)))
        reportCloudState(kSaveProgressSnapshot, std::move(*texts));
    else
        reportCloudState(kSaveProgressBusy);
}

void JavaStandIn::sendCloudCopy()
{
    auto texts = readRecord(cloudFolder_ + kRecordFile, std::span(kRecordKeys).subspan(kSnapshotKeyCount));
    if (texts && canReachCloud())
        reportCloudState(kSaveProgressRestored, std::move(*texts));
    else
        reportCloudState(kSaveProgressFailed);
}

void JavaStandIn::deleteAccount()
{
    const std::string record = cloudFolder_ + kRecordFile;
    // A record that was never uploaded is no obstacle. If an existing one can't be removed, the
    // session stays, so the player is still signed in and can ask again.
    if (!canReachCloud() || (files().exists(record) && !Files::remove(record)))
        return reportCloudState(kSaveProgressFailed);
    Files::remove(cloudFolder_ + kSessionFile);
    reportCloudState(kSaveProgressDeleted);
}

void JavaStandIn::reportCloudState(int state, std::vector<std::string> texts)
{
    // The task reads four entries whatever the state, so shorter lists are padded with empty
    // strings: a snapshot's three get one more. The task keeps its own copy, as it outlives this
    // call.
    texts.resize(4);
    later([state, texts] { QVFirebaseHelper::getSaveProgressState(state, texts[0], texts[1], texts[2], texts[3]); });
}

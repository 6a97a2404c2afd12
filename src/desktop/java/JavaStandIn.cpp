/*
 * Answers the game's calls to Java from a table of handlers keyed by method name, which the
 * constructor fills. `callStatic` records a call, looks for an answer set from outside, runs the
 * handler and picks the result. What has to be reported back goes into a queue that `pump`
 * empties, so the game hears of it after its request has returned.
 */
#include "desktop/java/JavaStandIn.h"

#include "BuildSettings.h"
#include "platform/QVFirebaseHelper.h"
#include "platform/bridge/JavaClasses.h"
#include "toolkit/core/NumberText.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"

#include <filesystem>
#include <unistd.h>

namespace {

constexpr char kPackageName[] = "com.quorvanti.Redudavuv";
/// Nobody takes the calls of a game that is simply being played, and that may go on for days.
constexpr std::size_t kMostCallsKept = 20000;

// Throws when the argument is missing or is not a string.
const std::string& textAt(const JavaCall& call, std::size_t index)
{
    return std::get<std::string>(call.arguments.at(index));
}

// Anything else is a no, "True" and "yes" included.
bool isYes(const std::string& answer)
{
    return answer == "true" || answer == "1";
}

JavaValue asResultOf(const JavaCall& call, const std::string& answer)
{
    switch (call.resultKind()) {
    case 'Z':
        return isYes(answer);
    case 'I':
        return leadingInt(answer);
    case 'F':
        return static_cast<float>(leadingDouble(answer));
    case 'D':
        return leadingDouble(answer);
    case 'L':
        return answer;
    default:
        return {};
    }
}

int megabytesOfMemory()
{
    // The product is taken before the shift: 2097152 pages of 4096 bytes give 8192.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

std::string percentEncoded(std::string_view text)
{
    std::string encoded;
    // Works byte by byte, so a space becomes %20 and a UTF-8 "é" becomes %C3%A9. The test for 128
    // keeps the locale from letting other bytes through.
    for (const unsigned char c : text)
        encoded += c < 128 && std::isalnum(c) ? std::string(1, c) : format("%%%02X", c);
    return encoded;
}

// An explicit Hans wins over the region: "zh-TW" is traditional, "zh-Hans-HK" and plain "zh" are
// not.
bool isTraditionalChinese(const std::string& tag)
{
    const auto has = [&](const char* part) { return tag.find(part) != tag.npos; };
    return tag.starts_with("zh") && !has("Hans") && (has("Hant") || has("TW") || has("HK") || has("MO"));
}

}  // namespace

// The caller gets the same object that the engine calls, so that it can pump it.
std::shared_ptr<JavaStandIn> JavaStandIn::install(std::string cloudFolder, Host host)
{
    auto standIn = std::make_shared<JavaStandIn>(std::move(cloudFolder), std::move(host));
    setJavaSide(standIn);
    return standIn;
}

JavaStandIn::JavaStandIn(std::string cloudFolder, Host host)
    : cloudFolder_(std::filesystem::absolute(cloudFolder)), host_(std::move(host))
{
    answerAppCalls();
    answerAdCalls();
    answerCloudCalls();
}

JavaValue JavaStandIn::callStatic(const JavaCall& call)
{
    record(call);
    const std::string* setAnswer = findAnswer(call);
    // A refused request does not happen.
    if (setAnswer && call.resultKind() == 'Z' && !isYes(*setAnswer))
        return false;
    // The handler runs even when an answer is set, so its effects still happen and only its result
    // is replaced. A method without a handler gives an empty value.
    const auto handler = handlers_.find(call.method);
    const JavaValue ownAnswer = handler != handlers_.end() ? handler->second(call) : JavaValue{};
    return setAnswer ? asResultOf(call, *setAnswer) : ownAnswer;
}

void JavaStandIn::record(const Call& call)
{
    if (host_.didCall)
        return host_.didCall(call);
    // Dropping the oldest 10000 at once keeps the costly shift rare; erasing one at a time would
    // move the whole list at every call.
    if (calls_.size() == kMostCallsKept)
        calls_.erase(calls_.begin(), calls_.begin() + kMostCallsKept / 2);
    calls_.push_back(call);
}

void JavaStandIn::pump()
{
    // Held reports keep their order and go out together at the first pump after the hold ends.
    if (reportsHeld_)
        return;
    // What these reports set off waits for the next tick.
    for (const auto& report : std::exchange(reports_, {}))
        report();
}

std::vector<JavaCall> JavaStandIn::takeCalls()
{
    return std::exchange(calls_, {});
}

void JavaStandIn::setAnswer(const std::string& method, std::string answer)
{
    // Has to be read before the answer is stored, as `videoSupplyDidChange` needs to know how
    // things stood until now.
    const bool couldLoadVideo = canLoadVideo();
    answers_[method] = std::move(answer);
    videoSupplyDidChange(couldLoadVideo);
}

const std::string* JavaStandIn::findAnswer(const Call& call) const
{
    // A remote value is looked up by its key, the first argument, and only then by the method's
    // name. The pointer returned stays valid while the handler runs, since a map does not move its
    // entries.
    auto answer = call.method.ends_with("FirebaseRemoteConfig") ? answers_.find(textAt(call, 0)) : answers_.end();
    if (answer == answers_.end())
        answer = answers_.find(call.method);
    return answer != answers_.end() ? &answer->second : nullptr;
}

bool JavaStandIn::answers(const std::string& method, bool fallback) const
{
    const auto answer = answers_.find(method);
    // The fallback counts only when nothing is set; a set "0" is a no.
    return answer != answers_.end() ? isYes(answer->second) : fallback;
}

// These are defaults: `callStatic` prefers an answer from `setAnswer`.
void JavaStandIn::answerAppCalls()
{
    on({"getAppName"}, [] { return std::string("Redudavuv"); });
    on({"getAppVersion"}, [] { return std::string(kAppVersion); });
    on({"getAppPackageName"}, [] { return std::string(kPackageName); });
    on({"getMemoryTotalSize"}, megabytesOfMemory);
    on({"isNetworkAvailable", "canLogin"}, [] { return true; });
    on({"isTraditionalChineseLanguage"}, [] { return isTraditionalChinese(environment().language); });

    on({"openUrl"}, [this](const Call& call) { openAddress(textAt(call, 0)); });
    on({"openRateUrl"},
       [this] { openAddress(format("https://%s/store/apps/details?id=%s", kStoreHost, kPackageName)); });
    on({"openGDPRTermsOfServicesUrl"}, [this] { openAddress(kTermsAddress); });
    on({"openGDPRPrivacyPolicyUrl"}, [this] { openAddress(kPrivacyAddress); });
    on({"openSupportMail"}, [this](const Call& call) {
        // Subject and body are encoded so that an "&" or a line break in them cannot end the
        // field. The recipient is not, as its "@" would turn into %40.
        openAddress("mailto:" + textAt(call, 0) + "?subject=" + percentEncoded(textAt(call, 1)) +
                    "&body=" + percentEncoded(textAt(call, 2)));
    });
    on({"showAlert"}, [this](const Call& call) {
        // With the desktop host this returns only once the player has dismissed the box, so the
        // game waits inside its call.
        if (host_.showAlert)
            host_.showAlert(textAt(call, 0), textAt(call, 1), textAt(call, 2));
    });

    on({"keyedArchiverCopyFile"},
       [](const Call& call) { return QVKeyedArchiver::copyFileWithPosixWay(textAt(call, 0), textAt(call, 1)); });
    // `later` puts off the end of the request to the next pump, so the game has finished asking
    // before it is told.
    on({"didSaveImageToAlbum"}, [this] { later([] { pendingRequests().albumSave.end(); }); });
    on({"shareContent"}, [this] { later([] { pendingRequests().share.end(); }); });
}

void JavaStandIn::openAddress(const std::string& address) const
{
    // An empty address, or a host that opens none, makes the request do nothing.
    if (host_.openAddress && !address.empty())
        host_.openAddress(address);
}

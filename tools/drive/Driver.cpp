#include "drive/Driver.h"

#include "desktop/Machine.h"
#include "desktop/java/JavaStandIn.h"
#include "drive/EndingSignals.h"
#include "drive/TemporaryFolder.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "platform/bridge/JavaEntries.h"
#include "shell/AppDelegate.h"
#include "shell/Loding.h"

#include <ctime>
#include <filesystem>

namespace drive {
namespace {

constexpr Color kFelt = Color::hex(0x17693f);
constexpr const char* kSoundCall = "sound";

double parseLocalTime(const std::string& text)
{
    std::tm fields{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    // Kept because mktime normalises the fields: 2026-02-30 becomes 2 March, so the day changes
    // from 30 to 2 and the text is refused.
    const int day = fields.tm_mday;
    // A negative value has mktime work out whether daylight saving applies on that date.
    fields.tm_isdst = -1;
    const std::time_t time = std::mktime(&fields);
    if (!rest || *rest || fields.tm_mday != day)
        throw std::runtime_error("not a time such as 2026-03-02T12:00:00: " + text);
    return static_cast<double>(time);
}

/// Stands in for the scene root, which keeps the pictures loaded that all screens share.
class FeltScene : public Scene {
public:
    FeltScene() { addChild(ColorLayer::create(kFelt)); }

private:
    Sheet commonPictures_{"MainMenu/CommonResources.plist"};
};

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)), monkeyRandom_(options_.seed)
{
    // Parsed first, so that a malformed time throws before a folder is made or the engine touched.
    setClock(options_.clock);
    if (options_.profile.empty()) {
        ownProfile_ = std::make_unique<TemporaryFolder>();
        options_.profile = ownProfile_->getPath();
    }
    std::filesystem::create_directories(options_.profile);
    engine::shutdown();
    prepareWorld();
}

Driver::~Driver()
{
    // Runs before the members are destroyed, so the engine shuts down while the clock and
    // listeners that point into this driver still work.
    engine::shutdown();
}

void Driver::prepareWorld()
{
    // Reads the fields at each call, so steps and clock changes show at once: 90 frames after the
    // origin it gives the origin plus 1.5 seconds.
    environment().wallClock = [this] { return clockOrigin_ + static_cast<double>(frameCount_) / kFramesPerSecond; };
    // Each launch draws other numbers, yet a run repeats: with seed 1 the first launch gets 1 and
    // the one after a kill gets 2.
    environment().random.seed(options_.seed + killCount_);
    environment().language = options_.language;
    files().setPackageRoot(desktop::packageFolder());
    files().setWritablePath(std::filesystem::absolute(options_.profile));
    stage().setFrameSize(options_.size);
    audio().setPlayListener([this](const std::string& file) { calls_.push_back({kSoundCall, {file}}); });
    prepareJavaSide();
}

void Driver::prepareJavaSide()
{
    JavaStandIn::Host host;
    host.enterBackground = [this] { background(); };
    host.enterForeground = [this] { foreground(); };
    host.didCall = [this](const JavaCall& call) { calls_.push_back({call.method, call.arguments}); };
    // The cloud folder is derived from the writable path, so that path must be set before this
    // runs.
    java_ = JavaStandIn::install(desktop::cloudFolder(files().getWritablePath()), std::move(host));
    java_->setAnswer("getMemoryTotalSize", "4096");  // not this machine's, so that a run repeats anywhere
    // Comes after the default above, so the caller's answers win. Those given later through java()
    // are stored here too and thus outlive a kill.
    for (const auto& [method, answer] : options_.java)
        java_->setAnswer(method, answer);
    setVideosComplete(videosComplete_);
}

void Driver::startApplication()
{
    // The flag is set before the launch, so a launch that throws still counts as running until
    // kill clears it.
    if (std::exchange(isLaunched_, true))
        throw std::runtime_error("the game is already running");
    AppDelegate::sharedApplication()->launch();
}

void Driver::launch()
{
    startApplication();
    step();
}

Node* Driver::showStage()
{
    if (!isLaunched_) {
        startApplication();
        Loding::lodingDate();
    }
    // This takes the place of the game's first scene before that has run.
    Scene* scene = make<FeltScene>();
    Node* table = scene->addChild(Layer::create());
    stage().showScene(scene);
    step();
    return table;
}

void Driver::kill()
{
    // Gathered before the shutdown, so that missing() can still report it after later launches.
    missingEarlier_ = missing();
    java_ = nullptr;
    engine::shutdown();
    isLaunched_ = false;
    // Must precede prepareWorld, which seeds from it. The frame count and clock origin stay, so
    // the wall clock runs on across a kill.
    ++killCount_;
    prepareWorld();
}

void Driver::relaunch()
{
    kill();
    launch();
}

void Driver::background()
{
    AppDelegate::sharedApplication()->enterBackground();
}

void Driver::foreground()
{
    AppDelegate::sharedApplication()->enterForeground();
}

void Driver::step()
{
    // Counted before the tick, so the game sees the new time within this frame. At 3 frames per
    // step the tick gets 3/60, or 0.05 seconds.
    frameCount_ += framesPerStep_;
    java_->pump();
    stage().tick(static_cast<float>(framesPerStep_) / kFramesPerSecond);
    if (options_.afterFrame)
        options_.afterFrame();
    EndingSignals::stopIfTaken();
}

void Driver::wait(float seconds)
{
    // Rounds up to whole steps: half a second is 30 frames, which at 4 frames per step takes 8
    // steps and so 32 frames.
    for (long frames = std::max(1L, std::lround(seconds * kFramesPerSecond)); frames > 0; frames -= framesPerStep_)
        step();
}

bool Driver::waitUntil(const std::function<bool()>& condition, float timeout)
{
    // The condition is tested before the first step and again after the last, so a timeout of 0
    // tests it once and runs no frame.
    for (long frames = std::lround(timeout * kFramesPerSecond); !condition(); frames -= framesPerStep_) {
        if (frames <= 0)
            return false;
        step();
    }
    return true;
}

void Driver::setClock(const std::string& localTime)
{
    clockOrigin_ = parseLocalTime(localTime);
    // Otherwise the frames already run would be added to the new time.
    frameCount_ = 0;
}

void Driver::shot(const std::string& path)
{
    if (!renderer().saveScreenshot(path))
        throw std::runtime_error("cannot write a screenshot to \"" + path + '"');
}

void Driver::java(const std::string& method, const std::string& value)
{
    options_.java[method] = value;
    java_->setAnswer(method, value);
}

JavaValue Driver::entry(const std::string& method, const std::vector<JavaValue>& arguments)
{
    const JavaEntry* entry = findJavaEntry(method);
    if (!entry)
        throw std::runtime_error("there is no Java entry " + method);
    JavaValue result = entry->run(arguments);
    step();
    return result;
}

void Driver::setVideosComplete(bool complete)
{
    videosComplete_ = complete;
    java_->setVideoOutcome(complete ? JavaStandIn::VideoOutcome::complete : JavaStandIn::VideoOutcome::abandon);
}

int Driver::countCalls(const std::string& methodOrSound) const
{
    // A sound matches by its file, a method by its name alone, whatever its arguments. Asking for
    // "sound" itself counts all sounds.
    const Call sound{kSoundCall, {methodOrSound}};
    return static_cast<int>(
        std::ranges::count_if(calls_, [&](const Call& call) { return call.name == methodOrSound || call == sound; }));
}

std::set<std::string> Driver::missing() const
{
    std::set<std::string> all = missingEarlier_;
    for (const auto& [content, uses] : missingContent())
        all.insert(content);
    return all;
}

}  // namespace drive

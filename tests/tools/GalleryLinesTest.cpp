// The lines of every view that the gallery draws, as a reader of each language would look at them.

#include "drive/TemporaryFolder.h"
#include "engine/io/Files.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/SystemFont.h"
#include "support/EngineTest.h"
#include "support/Process.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace {

/// The languages that keep some words with the word after them; the others have none to keep.
constexpr const char* kLanguages[] = {"en", "fr", "es", "pt", "it", "nl", "de", "pl", "ru"};
/// Galleries drawn side by side.
constexpr std::size_t kAtOnce = 3;
/// Letters drawn from a picture font are a little wider or narrower than the system font's, by which the lines are
/// measured here: another layout must fit with this much to spare.
constexpr float kMeasureSlack = 0.97f;

/// A label's lines, as one text with the places where its lines start.
struct LaidOut {
    std::u32string text;
    std::vector<std::size_t> starts;
};

LaidOut join(const nlohmann::json& lines)
{
    LaidOut laidOut;
    for (const nlohmann::json& line : lines) {
        if (!laidOut.text.empty())
            laidOut.text += U' ';
        laidOut.starts.push_back(laidOut.text.size());
        laidOut.text += decodeUtf8(line.get<std::string>());
    }
    return laidOut;
}

/// Reads a label's lines, in the system font at the size drawn, as its language asks.
class Reader {
public:
    Reader(const LaidOut& laidOut, float size, const std::string& language)
        : text_(laidOut.text), font_(size, false, laidOut.text), breaks_(findLineBreaks(laidOut.text, language))
    {
    }

    /// Whether a line that starts here follows one that ends on a word that leans on it.
    bool followsALeaningWord(std::size_t start) const
    {
        const auto place = std::ranges::find(breaks_, start, &LineBreak::position);
        return place != breaks_.end() && isAfterALeaningWord(*place);
    }

    float width(std::size_t start, std::size_t end) const
    {
        while (end > start && isSpace(text_[end - 1]))
            --end;
        return layOutText(text_.substr(start, end - start), {}, font_).size.width;
    }

    /// Whether the text goes on this many lines, none wider than this, with no line but the last ending on a word that
    /// leans on the next.
    bool fitsWithoutLeaning(std::size_t lines, float width) const
    {
        std::vector<std::size_t> places{0};
        for (const LineBreak& place : breaks_) {
            if (!isAfterALeaningWord(place))
                places.push_back(place.position);
        }
        places.push_back(text_.size());
        // reached[j]: the fewest lines that end at place j.
        std::vector<std::size_t> reached(places.size(), lines + 1);
        reached[0] = 0;
        for (std::size_t i = 0; i + 1 < places.size(); ++i) {
            for (std::size_t j = i + 1; j < places.size() && reached[i] < lines; ++j) {
                if (this->width(places[i], places[j]) > width)
                    break;
                reached[j] = std::min(reached[j], reached[i] + 1);
            }
        }
        return reached.back() <= lines;
    }

private:
    bool isAfterALeaningWord(const LineBreak& place) const
    {
        return place.quality == BreakQuality::poor && !place.isInsideAWord && isSpace(text_[place.position - 1]);
    }

    std::u32string text_;
    SystemFont font_;
    std::vector<LineBreak> breaks_;
};

/// What is wrong with a label's lines, or nothing.
std::string faultOf(const nlohmann::json& label, const std::string& language)
{
    const nlohmann::json& lines = label.at("lines");
    if (lines.size() < 2)
        return {};
    const LaidOut laidOut = join(lines);
    const Reader reader(laidOut, label.at("size").get<float>(), language);
    const bool leans = std::ranges::any_of(laidOut.starts.begin() + 1, laidOut.starts.end(),
                                           [&](std::size_t start) { return reader.followsALeaningWord(start); });
    if (!leans)
        return {};
    float widest = 0;
    for (std::size_t i = 0; i < laidOut.starts.size(); ++i) {
        const std::size_t end = i + 1 < laidOut.starts.size() ? laidOut.starts[i + 1] : laidOut.text.size();
        widest = std::max(widest, reader.width(laidOut.starts[i], end));
    }
    // The box is at least as wide as its widest line: what fits in that fits in the box.
    if (!reader.fitsWithoutLeaning(lines.size(), widest * kMeasureSlack))
        return {};
    return label.dump();
}

using GalleryLinesTest = EngineTest;

TEST_F(GalleryLinesTest, NoLineEndsOnAWordThatLeansOnTheNextWhereAsManyLinesCanAvoidIt)
{
    std::vector<std::unique_ptr<drive::TemporaryFolder>> folders;
    for (std::size_t first = 0; first < std::size(kLanguages); first += kAtOnce) {
        std::vector<std::unique_ptr<Process>> galleries;
        for (std::size_t i = first; i < std::min(first + kAtOnce, std::size(kLanguages)); ++i) {
            folders.push_back(std::make_unique<drive::TemporaryFolder>());
            galleries.push_back(std::make_unique<Process>(std::vector<std::string>{
                Process::built("gallery"), folders.back()->getPath(), "--check-only", "--language", kLanguages[i]}));
        }
        for (const auto& gallery : galleries) {
            const Process::Result result = gallery->finish();
            EXPECT_EQ(result.exitCode, 0) << result.output;
        }
    }

    for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
        const std::string texts = files().read(folders[i]->getPath() + "texts.json").value_or("{}");
        const nlohmann::json views = nlohmann::json::parse(texts);
        EXPECT_GT(views.size(), 400u) << kLanguages[i];
        for (const auto& [view, labels] : views.items()) {
            for (const nlohmann::json& label : labels) {
                const std::string fault = faultOf(label, kLanguages[i]);
                EXPECT_TRUE(fault.empty()) << kLanguages[i] << " " << view << ": " << fault;
            }
        }
    }
}

}  // namespace

#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

/// How well a line reads when it breaks before a letter. Chinese and Japanese may break between almost any two
/// characters, but a reader stumbles over a word torn in two; the typesetter weighs these against a ragged edge.
enum class BreakQuality {
    /// Inside a word, or a break that would leave a mark or a lone letter at the start of a line.
    never,
    /// Inside what is most likely one word: a compound of kanji, a katakana word, a number and its counter. Or after a
    /// word of one letter that the language sets with the word after it (Polish "i", "w"; Russian "в", "с"). (The
    /// texts write a no-break space inside a Vietnamese word of several syllables, "kết nối", where no line breaks.)
    poor,
    /// Between two characters of a text without spaces, where nothing tells whether a word ends.
    fair,
    /// After a space, a hyphen or a closing bracket; before an opening one; where a phrase ends.
    good,
    /// After a stop, where a clause ends.
    best,
};

struct LineBreak {
    /// The line that follows starts at this character.
    std::size_t position;
    BreakQuality quality;
    /// Between the syllables of one word ("kết nối"), which a reader counts as one.
    bool isInsideAWord = false;
    /// After a word that never ends a line: it goes down with the next even when that takes the paragraph another
    /// line (Polish "i", Russian "в"). Other poor breaks are spared only where that costs no line.
    bool takesALine = false;
};

/// U+2060, the word joiner: written between two letters, it keeps them on one line. It takes no room.
inline constexpr char32_t kWordJoiner = 0x2060;

/// How the typesetter chooses among a paragraph's breaks, as its script asks.
struct Weighing {
    /// Chinese, Japanese and Korean weigh all their breaks against each other. Other text fills each line as far as it
    /// can, and weighs its breaks only to spare a stub on the last line, when that costs no line and no break poorer.
    bool weighsEveryBreak;
    /// A last line of at most this many letters that leaves more than this share of its width empty is a stub, which
    /// the eye falls on first: it is weighed as the other lines are.
    int stubLetters;
    float stubRoom;
    /// So is a last line of one word, whatever its room, unless it is a sentence of its own ("Enjoy!").
    bool loneWordIsAStub;
    /// A last line that is no stub but leaves more than this share empty is short: it weighs half as much, so that a
    /// line above is not emptied to fill it.
    float shortRoom;
};

/// Japanese and Korean spare a stub of a few letters, for they tell where their words end, by kana and by spaces.
/// Chinese marks no words, so that a break moved to spare one as often lands inside a word as outside one: it spares
/// none. Latin, Cyrillic and Vietnamese text spares a last line of one word, or on less than a third of the width; two
/// or three words on less than half of it ("to the cloud.") are spared only where that costs the lines above little.
/// Vietnamese spares any last line on less than half the width.
Weighing weighingOf(std::u32string_view paragraph, std::string_view language = {});

/// The places where a paragraph (a text without line feeds) may break, in order; those of quality `never` are left out.
/// The language ("pl", "ru", "vi") adds its own rules; Chinese, Japanese and Korean are told by their letters.
std::vector<LineBreak> findLineBreaks(std::u32string_view paragraph, std::string_view language = {});

/// A line may break after a space, and its spaces at the end take no room.
bool isSpace(char32_t letter);
/// Stops and closing brackets, with which no line starts.
bool isClosingMark(char32_t letter);
/// Spaces and the word joiner are not drawn.
bool isInvisible(char32_t letter);

}  // namespace engine

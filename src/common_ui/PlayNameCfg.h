#pragma once

#include <string>

class RankedMatchItemData;

/// The nicknames of the league's opponents: a hundred personas, each in thirteen languages.
class PlayNameCfg {
public:
    /// The id is 10000 times the persona's row plus the language's column, both counted from 0.
    /// Empty outside the table.
    static std::string getNameOfId(int id);
    /// The id of an opponent's name.
    static int getIdOf(const RankedMatchItemData& opponent);
};

/*
 * Prints the results as aligned rows, each with its target and whether it was met.
 */
#include "bench/Table.h"

#include "engine/Base.h"

#include <cstdio>

namespace bench {
namespace {

void printLine(const std::string& what, const std::string& figure, const std::string& target, const char* verdict,
               const std::string& note)
{
    std::printf("%-36s %-18s %-20s %-7s %s\n", what.c_str(), figure.c_str(), target.c_str(), verdict, note.c_str());
    // Shows a row as soon as it is measured, even through a pipe.
    std::fflush(stdout);
}

}  // namespace

void printHeading()
{
    printLine("what", "measured", "target", "", "");
}

void printRow(const std::string& what, double figure, Target target, const std::string& note)
{
    // Three significant digits below 100, as 3.14159 gives 3.14; from there whole numbers, since
    // %.3g would print 1234 as 1.23e+03.
    printLine(what, format(figure < 100 ? "%.3g %s" : "%.0f %s", figure, target.unit),
              format("%s %g %s", target.isUpperLimit ? "<=" : ">=", target.limit, target.unit),
              target.isMetBy(figure) ? "met" : "MISSED", note);
}

}  // namespace bench

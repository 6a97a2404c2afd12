/*
 * Compares three lists of the callbacks that Java may make into the game: the native declarations
 * in the Java sources, the rows of the C++ table and the symbols that the library exports. All are
 * brought to the form "class/method", the first two with the JNI signature as well, so that plain
 * equality finds a missing, surplus or differing entry. The last test runs rows of the table
 * directly.
 */
#include "platform/bridge/JavaEntries.h"
#include "support/Process.h"

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <fstream>
#include <map>
#include <regex>

// The table that `drive` plays the Java side's calls from must hold every entry, with the signature that Java
// declares: a missing row or a wrong kind would only show when a script needs that callback.

namespace {

using Signatures = std::map<std::string, std::string>;

std::string kindOfJavaType(const std::string& type)
{
    static const std::map<std::string, std::string> kinds = {{"void", "V"},   {"boolean", "Z"},
                                                             {"int", "I"},    {"float", "F"},
                                                             {"double", "D"}, {"String", "Ljava/lang/String;"}};
    // Throws for a type that is not listed, so a declaration with a new type fails the test
    // instead of being left out.
    return kinds.at(type);
}

/// The native methods that the Java classes of the tests declare, by "class/method".
Signatures declaredInJava()
{
    // A declaration is found only when it stands on one line with these words in this order.
    const std::regex declaration(R"(static native (\w+) (\w+)\(([^)]*)\);)");
    const std::regex parameter(R"((\w+) \w+)");
    Signatures declared;
    for (const char* file : {"Redudavuv/QVJniHelper", "CoralTwistSpark/QVJniShareKitHelper"}) {
        std::ifstream source(std::string(JAVA_SOURCES) + "/" + file + ".java");
        EXPECT_TRUE(source) << file;
        const std::string javaClass = std::string("com/quorvanti/") + file;
        for (std::string line; std::getline(source, line);) {
            std::smatch found;
            if (!std::regex_search(line, found, declaration))
                continue;
            std::string signature = "(";
            const std::string parameters = found[3];
            for (std::sregex_iterator each(parameters.begin(), parameters.end(), parameter), end; each != end; ++each)
                signature += kindOfJavaType((*each)[1]);
            // From "static native void f(int a, String b);" comes "(ILjava/lang/String;)V". The
            // key has no parameters, so an overload would replace the one before it.
            declared[javaClass + "/" + found[2].str()] = signature + ")" + kindOfJavaType(found[1]);
        }
    }
    return declared;
}

Signatures inTable()
{
    Signatures table;
    for (const JavaEntry& entry : javaEntryTable())
        table[std::string(entry.className) + "/" + entry.method] = entry.signature;
    return table;
}

/// The exported entries of the game's library, as "class/method"; none when it was built without the JNI glue.
std::set<std::string> exportedEntries()
{
    Dl_info library{};
    // The address of a function of the library leads to the file it was loaded from, which nm then
    // reads.
    EXPECT_TRUE(dladdr(reinterpret_cast<void*>(&javaEntryTable), &library));
    const Process::Result symbols = Process({"nm", "-D", "--defined-only", library.dli_fname}).finish();
    EXPECT_EQ(symbols.exitCode, 0) << symbols.output;
    // Java_com_quorvanti_Redudavuv_QVJniHelper_TaichiUserRevenue becomes
    // com/quorvanti/Redudavuv/QVJniHelper/TaichiUserRevenue. The first two groups stop at the next
    // underscore; the method keeps any that follow.
    const std::regex entry(R"( T Java_com_quorvanti_(\w+?)_(\w+?)_(\w+)\n)");
    std::set<std::string> exported;
    for (std::sregex_iterator each(symbols.output.begin(), symbols.output.end(), entry), end; each != end; ++each)
        exported.insert("com/quorvanti/" + (*each)[1].str() + "/" + (*each)[2].str() + "/" + (*each)[3].str());
    return exported;
}

TEST(JavaEntriesTest, TheTableHoldsEveryEntryThatJavaDeclaresWithItsSignature)
{
    const Signatures declared = declaredInJava();
    EXPECT_EQ(declared.size(), 80u);
    EXPECT_EQ(inTable(), declared);
    // One letter for each parameter, with L for a text; the return type is not among them.
    EXPECT_EQ(findJavaEntry("getSaveProgressState")->parameterKinds(), "ILLLL");
    EXPECT_EQ(findJavaEntry("rewardInterstitialAdsDidShow")->parameterKinds(), "");
}

TEST(JavaEntriesTest, TheLibraryExportsEveryEntryOfTheTable)
{
    const std::set<std::string> exported = exportedEntries();
    if (exported.empty())
        GTEST_SKIP() << "the game's library was built without the JNI glue";
    std::set<std::string> table;
    for (const auto& [name, signature] : inTable())
        table.insert(name);
    EXPECT_EQ(exported, table);
}

TEST(JavaEntriesTest, ARowRefusesArgumentsOfAnotherNumberOrKind)
{
    const JavaEntry& revenue = *findJavaEntry("TaichiUserRevenue");
    EXPECT_THROW(revenue.run({}), std::runtime_error);
    EXPECT_THROW(revenue.run({2}), std::runtime_error);
    EXPECT_THROW(findJavaEntry("getDefaultAdmobAppID")->run({1}), std::runtime_error);
    EXPECT_EQ(findJavaEntry("getAppsFlyerEnable")->run({}), JavaValue(true));
    // Entries are found by the bare method name, not by the exported symbol.
    EXPECT_FALSE(findJavaEntry("Java_com_quorvanti_Redudavuv_QVJniHelper_TaichiUserRevenue"));
}

}  // namespace

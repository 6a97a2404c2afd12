/*
 * Turns one line of text into a call on the driver and a JSON answer. runCommand passes the line
 * to run, which looks up the first word in the command table, checks the number of words and
 * starts the handler. The handler reads its arguments from the Request in order and adds any
 * results to the Request's answer. Failures travel as exceptions up to runCommand, which makes
 * them the answer instead.
 */
#include "drive/Commands.h"

#include "desktop/CommandLine.h"
#include "platform/bridge/JavaEntries.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kLongestWait = 1e6;

/// One command being run: its arguments, read from left to right, and its answer so far.
class Request {
public:
    // The readers below share this one stream, and each goes on where the last one stopped, so the
    // order of the calls is the order of the arguments.
    explicit Request(const std::string& line) : words_(line) {}

    std::string word()
    {
        std::string word;
        if (!(words_ >> word))
            throw std::runtime_error("an argument is missing");
        return word;
    }
    double number() { return desktop::parseNumber(word()); }
    /// A number from 0 up to the limit.
    double amount(double limit)
    {
        // Both ends are allowed, and so are fractions: the commands that need an int cut them off,
        // so that card 3.7 means card 3.
        const double value = number();
        if (value < 0 || value > limit)
            throw std::runtime_error(format("%g is out of range", value));
        return value;
    }
    // The braces matter: they guarantee that the first number is read before the second, which the
    // arguments of an ordinary call would not.
    Point point() { return {number(), number()}; }
    /// A word, or a text in double quotes as JSON writes it: "" is the empty text.
    std::string textWord()
    {
        // At the end of the line peek finds no quote, so word reports the missing argument.
        if ((words_ >> std::ws).peek() != '"')
            return word();
        // The quotes stay in the collected text because the JSON parser needs them.
        std::string quoted(1, static_cast<char>(words_.get()));
        for (char c; words_.get(c);) {
            quoted += c;
            // The character after a backslash is taken along unseen, so an escaped quote does not
            // end the text.
            if (c == '\\' && words_.get(c))
                quoted += c;
            else if (c == '"')
                return Json::parse(quoted).get<std::string>();
        }
        throw std::runtime_error("a text lacks its closing quote");
    }
    // Blanks are skipped first, so spaces at the end of a line do not count as more.
    bool hasMore() { return !(words_ >> std::ws).eof(); }
    /// The rest of the line, spaces included.
    std::string text()
    {
        std::string rest;
        std::getline(words_ >> std::ws, rest);
        // Also drops the carriage return of a line that ended in CR LF. If nothing but blanks is
        // left, the search gives npos, which plus 1 is 0, and the result is empty.
        return rest.erase(rest.find_last_not_of(" \r") + 1);
    }

    // Handlers only add to this. The ordered JSON type keeps ok in front of whatever they add.
    Json answer = {{"ok", true}};

private:
    std::istringstream words_;
};

double rounded(float value)
{
    // Working in double keeps the output short: the float 12.3 would otherwise print as
    // 12.300000190734863.
    return std::round(value * 10.0) / 10;
}

Json toJson(const SeenNode& seen)
{
    const Rect& box = seen.box;
    Json json = {
        {"class", seen.className()},
        {"box", {rounded(box.left()), rounded(box.bottom()), rounded(box.size.width), rounded(box.size.height)}}};
    for (const auto& [name, value] :
         {std::pair{"frame", seen.facts.frame}, {"key", seen.facts.key}, {"text", seen.facts.text}}) {
        // Empty facts are left out, so a reader must expect these keys to be missing.
        if (!value.empty())
            json[name] = value;
    }
    if (seen.facts.enabled)
        json["enabled"] = *seen.facts.enabled;
    // The number of lines is given only along with a font size.
    if (seen.facts.fontSize) {
        json["size"] = rounded(*seen.facts.fontSize);
        json["lines"] = seen.facts.lines;
    }
    return json;
}

void tree(Driver& driver, Request& request)
{
    // Ordered JSON keeps its members in a vector, so adding another key to the answer could leave
    // this reference dangling. Fill the array before adding one.
    Json& nodes = request.answer["nodes"] = Json::array();
    for (const SeenNode& seen : driver.tree())
        nodes.push_back(toJson(seen));
}

Json plainJson(const JavaValue& value)
{
    return std::visit(
        []<class T>(const T& value) -> Json {
            if constexpr (std::same_as<T, std::monostate>)
                return nullptr;
            else
                return value;
        },
        value);
}

void calls(Driver& driver, Request& request)
{
    Json& list = request.answer["calls"] = Json::array();
    for (const Call& call : driver.takeCalls()) {
        // Each call becomes an array that starts with its name: f with 3 and true gives
        // ["f",3,true].
        Json& entry = list.emplace_back(Json::array({call.name}));
        for (const JavaValue& argument : call.arguments)
            entry.push_back(plainJson(argument));
    }
}

void press(Driver& driver, Request& request)
{
    const std::string word = request.word();
    // A word that matches no visible button is an error, whereas the outcome of the press itself
    // is reported as reached, with ok still true.
    if (!driver.showsButton(word))
        throw std::runtime_error("no visible button matches " + word);
    request.answer["reached"] = driver.press(word);
}

void drag(Driver& driver, Request& request)
{
    // Read in a statement of its own, because two reads within one call could happen in either
    // order.
    const Point from = request.point();
    driver.drag(from, request.point());
}

void clock(Driver& driver, Request& request)
{
    const std::string time = request.word();
    // A sign makes the time a shift of the clock, and the sign is parsed as part of the number.
    // Anything else is passed on as a time to set.
    if (time.starts_with('+') || time.starts_with('-'))
        driver.advanceClock(desktop::parseNumber(time));
    else
        driver.setClock(time);
}

void java(Driver& driver, Request& request)
{
    const std::string method = request.word();
    driver.java(method, request.text());
}

const char* describeKind(char kind)
{
    // The letters are JNI type codes. javaArgument switches on the same ones, so a new kind
    // belongs in both.
    switch (kind) {
    case 'Z':
        return "true or false";
    case 'I':
        return "a whole number";
    case 'F':
    case 'D':
        return "a number";
    default:
        return "a text";
    }
}

JavaValue javaArgument(Request& request, char kind)
{
    switch (kind) {
    case 'Z': {
        const std::string word = request.word();
        if (word != "true" && word != "false")
            throw std::runtime_error("not true or false: " + word);
        return word == "true";
    }
    case 'I': {
        const double number = request.number();
        // Checked before the cast, since converting a double that an int cannot hold is undefined.
        // The limit is the same on both sides, so -2147483648 is refused as well.
        if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max())
            throw std::runtime_error(format("not a whole number: %g", number));
        return static_cast<int>(number);
    }
    case 'F':
        return static_cast<float>(request.number());
    case 'D':
        return request.number();
    default:
        return request.textWord();
    }
}

void callEntry(Driver& driver, Request& request)
{
    const std::string method = request.word();
    const JavaEntry* found = findJavaEntry(method);
    if (!found)
        throw std::runtime_error("there is no Java entry " + method);
    const std::string kinds = found->parameterKinds();
    std::string wanted;
    // Built before any argument is read, so that an error at the first one can still name them
    // all.
    for (const char kind : kinds)
        wanted += (wanted.empty() ? "" : ", ") + std::string(describeKind(kind));
    std::vector<JavaValue> arguments;
    try {
        for (const char kind : kinds)
            arguments.push_back(javaArgument(request, kind));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(method + " takes " + wanted + ": " + error.what());
    }
    // The command is listed as free text, so run does not count its words and surplus ones have to
    // be caught here.
    if (request.hasMore())
        throw std::runtime_error(method + " takes " + (kinds.empty() ? "no argument" : wanted));
    const JavaValue result = driver.entry(method, arguments);
    // An entry that returns nothing leaves the result key out, rather than setting it to null.
    if (!std::holds_alternative<std::monostate>(result))
        request.answer["result"] = plainJson(result);
}

void video(Driver& driver, Request& request)
{
    const std::string ending = request.word();
    if (ending != "complete" && ending != "abandon")
        throw std::runtime_error("a video can complete or abandon");
    driver.setVideosComplete(ending == "complete");
}

void solve(Driver& driver, Request&)
{
    // Thrown so that a deal left unwon answers with ok false.
    if (!driver.solve())
        throw std::runtime_error("the deal was not won");
}

struct Command {
    std::string_view name;
    /// How many words follow the name.
    int arguments;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*run)(Driver&, Request&);
};

/// For a command whose last argument is the rest of the line.
constexpr int kFreeText = -1;

// A new command is a row here.
constexpr Command kCommands[] = {
    {"wait", 1,
     [](Driver& driver, Request& request) { driver.wait(static_cast<float>(request.amount(kLongestWait))); }},
    {"tap", 2, [](Driver& driver, Request& request) { driver.tap(request.point()); }},
    {"drag", 4, drag},
    {"down", 2, [](Driver& driver, Request& request) { driver.down(request.point()); }},
    {"move", 2, [](Driver& driver, Request& request) { driver.move(request.point()); }},
    {"up", 2, [](Driver& driver, Request& request) { driver.up(request.point()); }},
    {"press", 1, press},
    {"card", 1, [](Driver& driver, Request& request) { driver.card(static_cast<int>(request.amount(52))); }},
    {"solve", 0, solve},
    {"back", 0, [](Driver& driver, Request&) { driver.back(); }},
    {"type", kFreeText, [](Driver& driver, Request& request) { driver.type(request.text()); }},
    {"background", 0, [](Driver& driver, Request&) { driver.background(); }},
    {"foreground", 0, [](Driver& driver, Request&) { driver.foreground(); }},
    {"clock", 1, clock},
    {"java", kFreeText, java},
    {"entry", kFreeText, callEntry},
    {"video", 1, video},
    {"monkey", 1, [](Driver& driver, Request& request) { driver.monkey(static_cast<int>(request.amount(1e9))); }},
    {"shot", kFreeText, [](Driver& driver, Request& request) { driver.shot(request.text()); }},
    {"tree", 0, tree},
    {"profile", 0, [](Driver& driver, Request& request) { request.answer["profile"] = Json::parse(driver.profile()); }},
    {"calls", 0, calls},
};

int countWords(const std::string& line)
{
    // Splits at white space and counts the command's name too, which is why run adds 1 to the
    // expected number.
    std::istringstream words(line);
    return static_cast<int>(std::distance(std::istream_iterator<std::string>(words), {}));
}

Json run(Driver& driver, const std::string& line)
{
    Request request(line);
    const std::string name = request.word();
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands))
        throw std::runtime_error("unknown command: " + name);
    // Comes before the handler, so a line with a wrong number of words never reaches the driver.
    if (command->arguments != kFreeText && countWords(line) != 1 + command->arguments)
        throw std::runtime_error(format("%s takes %d argument(s)", name.c_str(), command->arguments));
    command->run(driver, request);
    return request.answer;
}

}  // namespace

Answer runCommand(Driver& driver, const std::string& line)
{
    Json answer;
    try {
        answer = run(driver, line);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so results gathered before the failure are dropped.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Writes compact JSON on a single line. Invalid UTF-8 is replaced instead of raising an
    // exception, which nothing here would catch, as this is outside the try block.
    return {answer["ok"], answer.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

}  // namespace drive

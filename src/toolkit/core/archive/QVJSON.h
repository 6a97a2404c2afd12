#pragma once

#include "toolkit/core/archive/QVError.h"

#include <optional>

namespace quorvanti {

enum QVJsonErrorCode : int {
    kQVJsonUnsupported = 1,
    kQVJsonBadNumber = 2,
    kQVJsonBadSyntax = 3,
    kQVJsonFragment = 4,
    kQVJsonControlCharacter = 5,
    kQVJsonBadUnicode = 6,
    kQVJsonTooDeep = 7,
    kQVJsonBadEscape = 8,
    kQVJsonTrailingComma = 9,
    kQVJsonTrailingGarbage = 10,
    kQVJsonUnexpectedEnd = 11,
    kQVJsonNoInput = 12,
};

/// What reader and writer share: a limit to nesting, and the errors of the last call.
class QVJsonBase : public Object {
public:
    /// 0 means no limit.
    void setMaxDepth(unsigned depth) { maxDepth_ = depth; }
    unsigned maxDepth() const { return maxDepth_; }

    /// Innermost first.
    const RefVector<QVError>& errorTrace() const { return errorTrace_; }
    void addError(int code, const std::string& message);
    void clearErrorTrace() { errorTrace_.clear(); }

protected:
    void beginCall();
    /// Adds an error and is false, for `return fail(...)`.
    bool fail(QVJsonErrorCode code, const std::string& message);
    bool enterContainer();
    void leaveContainer() { --depth_; }

    RefVector<QVError> errorTrace_;
    unsigned depth_ = 0;
    unsigned maxDepth_ = 512;
};

/// Reads JSON into dictionaries, arrays, strings, `QVNumber` and `QVNull`. Commas are optional.
class QVJsonParser : public QVJsonBase {
public:
    /// The dictionary or array at the top; null on failure. A zero byte ends the text.
    Object* objectWithString(const char* text);

private:
    bool scanValue(Object*& value);
    bool scanWord(std::string_view word);
    bool scanObject(Dictionary& object);
    bool scanMember(Dictionary& object);
    bool scanArray(Array& array);
    bool scanComma(char closer, const char* container);
    bool scanString(std::string& text);
    bool scanEscape(std::string& text);
    bool scanUnicode(char32_t& character);
    bool scanHexQuad(char32_t& unit);
    bool scanNumber();
    bool scanDigits();
    bool scanIsAtEnd();
    bool accept(char expected);

    const char* next_ = nullptr;
};

/// Writes what `QVJsonParser` reads.
class QVJsonWriter : public QVJsonBase {
public:
    /// Nothing unless the object is a dictionary or an array of values that JSON can hold.
    std::optional<std::string> stringWithObject(const Object* object);

    bool humanReadable() const { return humanReadable_; }
    void setHumanReadable(bool readable) { humanReadable_ = readable; }

private:
    bool appendValue(const Object* value);
    bool appendDictionary(const Dictionary& dictionary);
    bool appendArray(const Array& array);
    void appendString(std::string_view text);
    void beginElement(bool isFirst);
    void closeContainer(char closer, bool isEmpty);
    void appendIndent();

    std::string json_;
    bool humanReadable_ = false;
};

/// Reader and writer in one. On failure `error` receives the outermost error.
class QVJSON : public QVJsonBase {
public:
    static QVJSON* create() { return make<QVJSON>(); }

    Object* objectWithString(const char* text, QVError** error = nullptr);
    std::optional<std::string> stringWithObject(const Object* object, QVError** error = nullptr);

    bool humanReadable() const { return writer_->humanReadable(); }
    void setHumanReadable(bool readable) { writer_->setHumanReadable(readable); }

private:
    void keepErrorsOf(const QVJsonBase& part, QVError** error);

    RefPtr<QVJsonParser> parser_ = make<QVJsonParser>();
    RefPtr<QVJsonWriter> writer_ = make<QVJsonWriter>();
};

}  // namespace quorvanti

using quorvanti::QVJSON;

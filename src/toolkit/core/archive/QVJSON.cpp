/*
 * Supplies the error trace and depth count that the JSON reader and writer share, and a front that
 * hands each call to one of them. The front passes on its own depth limit before the call and
 * copies the part's trace when the call fails.
 */
#include "toolkit/core/archive/QVJSON.h"

namespace quorvanti {

void QVJsonBase::addError(int code, const std::string& message)
{
    Dictionary* details = Dictionary::create();
    details->set(QVLocalizedDescriptionKey, String::create(message));
    errorTrace_.push_back(make<QVError>(QVJsonErrorDomain, code, details));
}

void QVJsonBase::beginCall()
{
    clearErrorTrace();
    depth_ = 0;
}

bool QVJsonBase::fail(QVJsonErrorCode code, const std::string& message)
{
    addError(code, message);
    return false;
}

bool QVJsonBase::enterContainer()
{
    // With a limit of 2 the third nested container fails. The count stays raised then, until
    // beginCall resets it.
    return ++depth_ <= maxDepth_ || maxDepth_ == 0 || fail(kQVJsonTooDeep, "Nested too deep");
}

Object* QVJSON::objectWithString(const char* text, QVError** error)
{
    parser_->setMaxDepth(maxDepth_);
    Object* object = parser_->objectWithString(text);
    if (!object)
        keepErrorsOf(*parser_, error);
    return object;
}

std::optional<std::string> QVJSON::stringWithObject(const Object* object, QVError** error)
{
    writer_->setMaxDepth(maxDepth_);
    auto json = writer_->stringWithObject(object);
    if (!json)
        keepErrorsOf(*writer_, error);
    return json;
}

void QVJSON::keepErrorsOf(const QVJsonBase& part, QVError** error)
{
    errorTrace_ = part.errorTrace();
    // The trace is not empty here, since both parts add an error before they give up.
    if (error)
        *error = errorTrace_.back();
}

}  // namespace quorvanti

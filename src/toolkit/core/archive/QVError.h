/*
 * Describes a failure for callers to inspect afterwards. Both text getters go through one lookup
 * in the details dictionary, to which the error holds a counted reference, and the constants name
 * the domains and the keys of those texts.
 */
#pragma once

#include "engine/Base.h"

namespace quorvanti {

inline constexpr char QVErrorDomainDefault[] = "QVErrorDomainDefault";
inline constexpr char QVJsonErrorDomain[] = "QVJsonErrorDomain";
inline constexpr char QVLocalizedDescriptionKey[] = "QVLocalizedDescriptionKey";
inline constexpr char QVLocalizedFailureReasonErrorKey[] = "QVLocalizedFailureReasonErrorKey";

/// What went wrong: a code within a domain, and a dictionary of details.
class QVError : public Object {
public:
    QVError() = default;
    QVError(std::string domain, int code, Dictionary* userInfo)
        : domain_(std::move(domain)), code_(code), userInfo_(userInfo)
    {
    }

    const std::string& domain() const { return domain_; }
    int code() const { return code_; }
    Dictionary* userInfo() const { return userInfo_; }

    /// Empty when the details hold no such text.
    std::string localizedDescription() const { return detail(QVLocalizedDescriptionKey); }
    std::string localizedFailureReason() const { return detail(QVLocalizedFailureReasonErrorKey); }

private:
    // An error built without details has a null dictionary, so that is checked before the lookup.
    std::string detail(std::string_view key) const { return userInfo_ ? unbox<std::string>(userInfo_->get(key)) : ""; }

    std::string domain_ = QVErrorDomainDefault;
    int code_ = 0;
    RefPtr<Dictionary> userInfo_;
};

}  // namespace quorvanti

using quorvanti::QVError;

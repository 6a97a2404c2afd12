#pragma once

#include "toolkit/core/QVCoder.h"
#include "toolkit/core/archive/Fields.h"

namespace quorvanti {

/// A record that is saved. It lists its fields once, for both directions:
///
///     void GameData::archive(Fields& field)
///     {
///         field("Score", score_, 0);  // a missing key reads as 0
///         field("Cards", cards_);     // a missing key leaves the member as it is
///     }
class QVCoding : public Object {
public:
    /// Both ignore a null coder.
    virtual void encodeWithCoder(QVCoder* coder);
    virtual void initWithCoder(QVCoder* coder);

protected:
    /// Names every saved field, in the order of the archive.
    virtual void archive(Fields&) {}
    /// Runs once the fields are read: the place to rebuild what derives from them, and to mend what cannot be.
    virtual void didDecode() {}
};

}  // namespace quorvanti

using quorvanti::QVCoding;

/*
 * Runs a record's single `archive` list in either direction; the direction handed to `Fields`
 * decides, and only decoding ends with `didDecode`.
 */
#include "toolkit/core/QVCoding.h"

namespace quorvanti {

void QVCoding::encodeWithCoder(QVCoder* coder)
{
    if (!coder)
        return;
    Fields fields(*coder, Fields::Direction::encode);
    archive(fields);
}

void QVCoding::initWithCoder(QVCoder* coder)
{
    if (!coder)
        return;
    Fields fields(*coder, Fields::Direction::decode);
    archive(fields);
    didDecode();
}

}  // namespace quorvanti

/*
 * Files delivered purchases by transaction id, so that a repeated report can be recognised.
 * transactionOf gives an empty id for a null product or one without purchase details.
 */
#include "profile/IAPInfo.h"

namespace {

std::string transactionOf(const IAPProduct* product)
{
    return product && product->getPurchasedInfo() ? product->getPurchasedInfo()->getTransactionId() : "";
}

}  // namespace

void IAPInfo::archive(Fields& field)
{
    // An empty map is not written, but decoding must still ask for the field.
    if (field.isDecoding() || !purchasedProducts_.empty())
        field("purchasedProducts", purchasedProducts_);
    field("lastEndDiscountDate", lastEndDiscountDate_);
    field("lastDiscount", lastDiscount_, kQVIAPDiscountNone);
}

void IAPInfo::addPurchasedProduct(IAPProduct* product)
{
    if (const std::string transaction = transactionOf(product); !transaction.empty())
        purchasedProducts_[transaction] = product;
}

void IAPInfo::removePurchasedProduct(const IAPProduct* product)
{
    // An empty id removes nothing, since addPurchasedProduct never stores one.
    purchasedProducts_.erase(transactionOf(product));
}

bool IAPInfo::isAlreadyGivenReward(const IAPProduct* product) const
{
    const std::string transaction = transactionOf(product);
    return !transaction.empty() && purchasedProducts_.contains(transaction);
}

#pragma once

#include "platform/purchases/IAPProduct.h"
#include "toolkit/core/QVDate.h"

#include <map>
#include <string>

/// The kind of a discount, as the store numbers them.
enum QVIAPDiscount : int { kQVIAPDiscountNone = 0 };

/// The purchases delivered, so that one reported twice pays once, and the last discount offered.
/// A product without a transaction id is never recorded, and always counts as new.
class IAPInfo : public QVCoding {
public:
    static IAPInfo* create() { return make<IAPInfo>(); }

    void addPurchasedProduct(IAPProduct* product);
    void removePurchasedProduct(const IAPProduct* product);
    bool isAlreadyGivenReward(const IAPProduct* product) const;

    /// Null before the first discount.
    QVDate* getLastEndDiscountDate() const { return lastEndDiscountDate_; }
    void setLastEndDiscountDate(QVDate* date) { lastEndDiscountDate_ = date; }
    QVIAPDiscount getLastDiscount() const { return lastDiscount_; }
    void setLastDiscount(QVIAPDiscount discount) { lastDiscount_ = discount; }

private:
    void archive(Fields& field) override;

    std::map<std::string, RefPtr<IAPProduct>> purchasedProducts_;  // by transaction id
    RefPtr<QVDate> lastEndDiscountDate_;
    QVIAPDiscount lastDiscount_ = kQVIAPDiscountNone;
};

/*
 * Ties a product's id to the record of its purchase, and saves and loads the two together.
 */
#pragma once

#include "platform/purchases/IAPPurchasedInfo.h"

/// Something the store sells.
class IAPProduct : public QVCoding {
public:
    static IAPProduct* create() { return make<IAPProduct>(); }

    const std::string& getProductId() const { return productId_; }
    void setProductId(std::string id) { productId_ = std::move(id); }
    /// Null until it is bought.
    IAPPurchasedInfo* getPurchasedInfo() const { return purchasedInfo_; }
    void setPurchasedInfo(IAPPurchasedInfo* info) { purchasedInfo_ = info; }

private:
    void archive(Fields& field) override
    {
        // The keys are part of the saved format: under a new name, a value saved earlier would not
        // be found.
        field("productId", productId_);
        field("purchasedInfo", purchasedInfo_);
    }

    std::string productId_;
    RefPtr<IAPPurchasedInfo> purchasedInfo_;
};

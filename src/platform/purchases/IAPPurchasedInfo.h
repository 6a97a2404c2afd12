#pragma once

#include "toolkit/core/QVCoding.h"

#include <string>

/// The store's record of one purchase.
class IAPPurchasedInfo : public QVCoding {
public:
    static IAPPurchasedInfo* create(std::string transactionId = {})
    {
        return make<IAPPurchasedInfo>(std::move(transactionId));
    }
    explicit IAPPurchasedInfo(std::string transactionId) : transactionId_(std::move(transactionId)) {}

    /// Empty when the store gave none.
    const std::string& getTransactionId() const { return transactionId_; }

private:
    void archive(Fields& field) override { field("transactionId", transactionId_); }

    std::string transactionId_;
};

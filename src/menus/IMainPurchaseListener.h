#pragma once

#include <string>

#include "data/player/PurchasedItems.h"

namespace dusk {

// What a store would tell the game. The desktop has no store.
class IMainPurchaseListener {
public:
    virtual void OnMessage(const std::string& /*text*/) {}
    virtual void OnInit() {}
    virtual void OnSuccessPurchase(PurchaseMediumEnum /*medium*/, const std::string& /*productId*/,
                                   const std::string& /*transactionID*/, const std::string& /*receipt*/) {}
    virtual void OnFailedPurchase(PurchaseMediumEnum /*medium*/, const std::string& /*failureReason*/) {}

protected:
    ~IMainPurchaseListener() = default;
};

}  // namespace dusk

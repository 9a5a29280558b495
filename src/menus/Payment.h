#pragma once

#include <string_view>

namespace dusk {

inline constexpr std::string_view kInMoney = "money";
inline constexpr std::string_view kInGold = "gold";

// Takes the price in kInMoney or kInGold, without saving. A player who is short of it keeps what he has, and is offered
// the packs of that currency. False too for any other currency.
bool Pay(std::string_view currency, int price);

}  // namespace dusk

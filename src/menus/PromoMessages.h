#pragma once

// What travels to and from the promotional-code server. The parts of the keys, the seeds and the alphabet that both
// sides must share are under "promo" in the settings.

#include <optional>
#include <string>

#include "data/player/BasicSaveItems.h"
#include "platform/services/Http.h"

namespace dusk::promo {

struct Request {
    std::string gpId;
    std::string uuid;
    std::string code1;
    std::string mode1;  // "request_connect", "request_pay" or "confirm_paid"
    PersistentData::BasicSaveItems basicData;
};

struct Grant {
    int gold = 0;
    int money = 0;
};

// "d1" is the request, enciphered under a fresh key; "d2" is the scrambled text from which that key is made.
FormFields GetPostData(Request sData);

// The "r1" of an answer; empty if it has none.
std::string ReadVerdict(const std::string& answer);

// None for a code that the server refused. Throws for an answer that does not hold two amounts of 0 or more.
std::optional<Grant> ReadGrant(const std::string& answer);

}  // namespace dusk::promo

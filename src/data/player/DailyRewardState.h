#pragma once

#include <string>

namespace dusk {

// The daily-reward values that travel in the basic record. DailyReward1 inherits them.
struct DailyRewardState {
    static inline std::string m_dailyBonusDate;  // the last claim, "yyyy-MM-dd HH:mm:ss"; empty before the first
    static inline int m_consecutiveConnect = 0;  // streak day of the last claim, 0 to 10
    static inline int m_dailyBonusVersion1 = 0;  // reward-table version of the running streak
};

}  // namespace dusk

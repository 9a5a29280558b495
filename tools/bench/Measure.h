#pragma once

#include <chrono>
#include <vector>

namespace dusk::bench {

// The milliseconds that a call takes by the clock on the wall.
template <class Function>
double TimeOf(Function&& function) {
    const auto start = std::chrono::steady_clock::now();
    function();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The least of the samples that `share` of them do not exceed.
double Percentile(std::vector<double> samples, double share);
inline double Median(std::vector<double> samples) { return Percentile(std::move(samples), 0.5); }

// Of this process, with all its threads.
double ProcessorMilliseconds();
double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace dusk::bench

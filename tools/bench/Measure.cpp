/*
 * Reads this process's processor time and resident memory, and picks percentiles out of samples by
 * rank.
 */
#include "bench/Measure.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace dusk::bench {
namespace {

double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("/proc/self/status has no " + field);
}

}  // namespace

// Takes a copy, as it sorts. With 50 samples, a share of 0.5 gives ceil(25) - 1, the 25th
// smallest; without samples, at() throws.
double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(size_t(std::ceil(share * double(samples.size()))) - 1);
}

double ProcessorMilliseconds() { return double(std::clock()) * 1000 / CLOCKS_PER_SEC; }

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }

double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

}  // namespace dusk::bench

/*
 * Draws the careers of two groups of simulated players as one SVG picture with two charts: the
 * health lost per play above, the lost plays per week below. BandOf reduces a group to the lowest,
 * mean and highest value of each week, and Panel turns weeks and values into positions and shapes.
 * Both panels append to the one string that DrawCurves holds, and SVG paints in the order of the
 * text, so frames come first, then goals, then the clumsy band, and the practised one on top. The
 * file is written only when the text is complete.
 */
#include "career/Picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

namespace dusk {
namespace {

using Outcome = Career::Outcome;
using Week = Career::Week;

// The game's own colours.
constexpr const char* kNight = "#0f0d0c";
constexpr const char* kPanel = "#181513";
constexpr const char* kBone = "#e9e2d0";
constexpr const char* kAsh = "#8a8276";
constexpr const char* kGrid = "#2c2723";
constexpr const char* kEmber = "#ff7a1f";
constexpr const char* kFrost = "#62b6e8";

constexpr float kWidth = 960, kLeftMargin = 86, kRightMargin = 36;
constexpr float kPanelHeight = 250, kTitleHeight = 96, kGap = 78;

struct Band {
    std::vector<float> low, mean, high;  // by week from 1; NaN where no seed reached it
};

Band BandOf(const std::vector<Outcome>& outcomes, int weeks, const std::function<float(const Week&)>& value) {
    Band band;
    for (int week = 1; week <= weeks; ++week) {
        std::vector<float> values;
        for (const Outcome& outcome : outcomes) {
            // A career that ended early has fewer weeks and drops out of the later ones. With
            // careers of 3, 5 and 5 weeks, the mean of week 4 is over two of them.
            if (int(outcome.weeks.size()) >= week) values.push_back(value(outcome.weeks[size_t(week) - 1]));
        }
        // Marks a week that nobody reached. A zero would draw the curve down to the floor as if
        // nothing had been lost.
        const float none = std::nanf("");
        float sum = 0;
        for (float got : values) sum += got;
        band.low.push_back(values.empty() ? none : *std::ranges::min_element(values));
        band.high.push_back(values.empty() ? none : *std::ranges::max_element(values));
        band.mean.push_back(values.empty() ? none : sum / float(values.size()));
    }
    return band;
}

// One chart: weeks across, the value up.
class Panel {
public:
    // Keeps a reference to the text, which must outlive the panel.
    Panel(std::string& svg, float top, int weeks, float most) : svg_(svg), top_(top), weeks_(weeks), most_(most) {}

    // Half a week's room at either end, so that the first and last points stand clear of the frame.
    float X(int week) const {
        // The chart is 960 - 86 - 36 = 838 wide. Of 15 weeks, the first stands at 86 + 838 * 0.5 /
        // 15, about 113.9, and the last at about 896.1.
        return kLeftMargin + (kWidth - kLeftMargin - kRightMargin) * (float(week) - 0.5f) / float(weeks_);
    }
    // SVG counts downwards, hence the subtraction from 1. In a panel with its top at 126 and a
    // most of 1, the value 0.25 lies at 126 + 250 * 0.75 = 313.5. Values outside the scale are
    // held at the edge of the frame.
    float Y(float value) const { return top_ + kPanelHeight * (1 - std::clamp(value / most_, 0.0f, 1.0f)); }

    void Frame(const std::string& heading, const std::vector<float>& ticks,
               const std::function<std::string(float)>& label) {
        svg_ += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)", kLeftMargin, top_,
                            kWidth - kLeftMargin - kRightMargin, kPanelHeight, kPanel);
        svg_ += fmt::format(R"(<text x="{}" y="{}" class="heading">{}</text>)", kLeftMargin, top_ - 16, heading);
        for (const float tick : ticks) {
            svg_ += fmt::format(R"(<line x1="{}" y1="{:.1f}" x2="{}" y2="{:.1f}" stroke="{}"/>)", kLeftMargin, Y(tick),
                                kWidth - kRightMargin, Y(tick), kGrid);
            svg_ += fmt::format(R"(<text x="{}" y="{:.1f}" class="tick" text-anchor="end">{}</text>)", kLeftMargin - 10,
                                Y(tick) + 5, label(tick));
        }
        for (int week = 1; week <= weeks_; ++week) {
            svg_ += fmt::format(R"(<text x="{:.1f}" y="{}" class="tick" text-anchor="middle">{}</text>)", X(week),
                                top_ + kPanelHeight + 22, week);
        }
    }

    // A goal's range, faintly, over the weeks that it is for.
    void Target(int firstWeek, int lastWeek, float low, float high, const std::string& label) {
        // A goal that begins after the last week drawn is left out altogether.
        if (firstWeek > weeks_) return;
        // The range is cut at the last week shown: over 10 weeks, a goal for weeks 8 to 15 ends at
        // week 10. With 8 weeks both ends meet, and the least width of 2 below keeps it visible.
        const float left = X(firstWeek), right = X(std::min(lastWeek, weeks_));
        svg_ += fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="{}" opacity="0.06"/>)",
                            left, Y(high), std::max(right - left, 2.0f), Y(low) - Y(high), kBone);
        svg_ += fmt::format(R"(<text x="{:.1f}" y="{:.1f}" class="note">{}</text>)", left + 4, Y(high) - 6, label);
    }

    // A dashed line from the first week of the goal to the right edge, for a goal that has a lower
    // bound and no end.
    void Floor(int firstWeek, float value, const std::string& label) {
        if (firstWeek > weeks_) return;
        svg_ += fmt::format(
            R"(<line x1="{:.1f}" y1="{:.1f}" x2="{}" y2="{:.1f}" stroke="{}" stroke-dasharray="6 5" opacity="0.5"/>)",
            X(firstWeek), Y(value), kWidth - kRightMargin, Y(value), kBone);
        svg_ += fmt::format(R"(<text x="{:.1f}" y="{:.1f}" class="note" text-anchor="end">{}</text>)",
                            kWidth - kRightMargin - 6, Y(value) - 6, label);
    }

    void Draw(const Band& band, const char* colour) {
        std::string outline, line, dots;
        std::vector<std::string> lower;
        for (int week = 1; week <= weeks_; ++week) {
            const size_t at = size_t(week) - 1;
            // The three values of a week are missing together, so testing the mean is enough. The
            // week is skipped and the line joins its neighbours.
            if (std::isnan(band.mean[at])) continue;
            outline += fmt::format("{:.1f},{:.1f} ", X(week), Y(band.high[at]));
            lower.push_back(fmt::format("{:.1f},{:.1f} ", X(week), Y(band.low[at])));
            line += fmt::format("{:.1f},{:.1f} ", X(week), Y(band.mean[at]));
            dots +=
                fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="4" fill="{}"/>)", X(week), Y(band.mean[at]), colour);
        }
        // The outline runs along the highest values from left to right and comes back along the
        // lowest from right to left. In the same direction twice, the polygon would cross itself.
        for (auto point = lower.rbegin(); point != lower.rend(); ++point) outline += *point;
        svg_ += fmt::format(R"(<polygon points="{}" fill="{}" opacity="0.22" stroke="{}" stroke-opacity="0.35"/>)",
                            outline, colour, colour);
        svg_ +=
            fmt::format(R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="3" stroke-linejoin="round"/>)",
                        line, colour);
        // Added last, so that the dots lie over the line. They also show a lone week, for which
        // the line has no second point to run to.
        svg_ += dots;
    }

private:
    std::string& svg_;
    float top_;
    int weeks_;
    float most_;
};

// A week without plays gives 0, which avoids a division by zero.
float Hurt(const Week& week) { return week.fights.plays > 0 ? week.fights.healthLost / float(week.fights.plays) : 0; }
float Lost(const Week& week) { return float(week.fights.defeats); }

}  // namespace

void DrawCurves(const std::string& file, const std::string& title, int weeks, const std::vector<Outcome>& practised,
                const std::vector<Outcome>& clumsy) {
    // Room for the title, two charts, the gap between them and 84 below for the week numbers and
    // the axis label: 96 + 500 + 78 + 84 = 758.
    const float height = kTitleHeight + 2 * kPanelHeight + kGap + 84;
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" font-family="DejaVu Sans, Verdana, sans-serif">)",
        kWidth, height);
    // The doubled braces come out as the single ones that the style sheet needs; {0} and {1} are
    // the two text colours.
    svg += fmt::format(
        R"(<style>.title{{font-size:26px;font-weight:bold;fill:{0}}} .heading{{font-size:18px;fill:{0}}} )"
        R"(.tick{{font-size:14px;fill:{1}}} .note{{font-size:13px;fill:{1}}} .legend{{font-size:15px;fill:{0}}}</style>)",
        kBone, kAsh);
    svg += fmt::format(R"(<rect width="100%" height="100%" fill="{}"/>)", kNight);
    svg += fmt::format(R"(<text x="{}" y="42" class="title">{}</text>)", kLeftMargin, title);

    // The legend, on the title's line.
    float x = kLeftMargin;
    const float legendY = 72;
    for (const auto& [colour, name] : {std::pair(kEmber, "practised"), std::pair(kFrost, "clumsy, grinding")}) {
        svg += fmt::format(R"(<rect x="{}" y="{}" width="26" height="14" fill="{}" opacity="0.3"/>)", x, legendY - 12,
                           colour);
        svg += fmt::format(R"(<line x1="{}" y1="{}" x2="{}" y2="{}" stroke="{}" stroke-width="3"/>)", x, legendY - 5,
                           x + 26, legendY - 5, colour);
        svg += fmt::format(R"(<text x="{}" y="{}" class="legend">{}</text>)", x + 34, legendY, name);
        // Each entry of the legend takes 220 across, sample and name together.
        x += 220;
    }
    svg += fmt::format(R"(<text x="{}" y="{}" class="note" text-anchor="end">line: the mean of the seeds; band: the )"
                       R"(lowest to the highest</text>)",
                       kWidth - kRightMargin, legendY);

    // A share of 1 fills the height, so the ticks are fractions and only their labels turn them
    // into percent.
    Panel hurt(svg, kTitleHeight + 30, weeks, 1);
    hurt.Frame("Hurt: health and armour lost, averaged over the week's plays", {0, 0.25f, 0.5f, 0.75f, 1},
               [](float tick) { return fmt::format("{:.0f}%", 100 * tick); });
    hurt.Target(8, 15, 0.15f, 0.5f, "goal, weeks 8 to 15: 15% to 50% on average");
    hurt.Floor(3, 0.05f, "goal from week 3: at least 5%");
    // Drawn after the goals, so that the curves lie over them.
    hurt.Draw(BandOf(clumsy, weeks, Hurt), kFrost);
    hurt.Draw(BandOf(practised, weeks, Hurt), kEmber);

    // Both groups share this scale, so that their curves can be compared. It is never less than 4,
    // which also gives a chart without defeats a height to divide by.
    float mostLost = 4;
    for (const auto* outcomes : {&practised, &clumsy}) {
        for (const Outcome& outcome : *outcomes) {
            for (const Week& week : outcome.weeks) mostLost = std::max(mostLost, Lost(week));
        }
    }
    // Rounded up to a multiple of 4, so that the four steps between ticks are whole numbers: a
    // most of 9 becomes 12, with ticks at 0, 3, 6, 9 and 12. Otherwise the labels, printed without
    // decimals, would not match their lines.
    mostLost = std::ceil(mostLost / 4) * 4;
    // Starts below the first chart and the gap, at 126 + 250 + 78 = 454.
    Panel lost(svg, kTitleHeight + 30 + kPanelHeight + kGap, weeks, mostLost);
    std::vector<float> ticks;
    for (float tick = 0; tick <= mostLost; tick += mostLost / 4) ticks.push_back(tick);
    lost.Frame("Lost plays in the week", ticks, [](float tick) { return fmt::format("{:.0f}", tick); });
    lost.Draw(BandOf(clumsy, weeks, Lost), kFrost);
    lost.Draw(BandOf(practised, weeks, Lost), kEmber);
    svg += fmt::format(R"(<text x="{}" y="{}" class="tick" text-anchor="middle">week</text>)",
                       (kWidth + kLeftMargin) / 2, height - 12);
    svg += "</svg>\n";

    std::ofstream out(file);
    out << svg;
    // Tested after the writing, so that a file that could not be opened is reported here as well.
    if (!out) throw std::runtime_error("cannot write " + file);
}

}  // namespace dusk

/*
 * Judges the balance from the records of many runs. JudgeSeeds first sorts each bot's records into
 * careers that ran and runs that failed, prints a line for each seed and, if a picture is asked
 * for, draws the curves; then it puts one goal after another to `goals`. Figures are gathered by
 * SpreadOf, with one value per seed, or by CurveOf, with one spread per week. A run without a
 * result does not stop the judging but counts against the goals, and goals about later weeks are
 * left out when fewer weeks are run.
 */
#include "career/Verdict.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "career/Picture.h"
#include "platform/core/Strings.h"

namespace dusk {
namespace {

using Outcome = Career::Outcome;
using Week = Career::Week;

// The late spans end here, and goals on the whole campaign are asked only when exactly this many
// weeks are run.
constexpr int kLastWeek = 15;

// Health lost per play: 1.8 over 3 plays is 0.6. A week without plays gives 0 instead of a
// division by zero.
float HurtOf(const Week& week) { return week.fights.plays > 0 ? week.fights.healthLost / float(week.fights.plays) : 0; }

// The careers that ran to their end. One that failed is named, and misses every goal.
struct Careers {
    // Runs parallel to `outcomes`: the same index means the same seed, and a failed one is in
    // neither.
    std::vector<int> seeds;
    std::vector<Outcome> outcomes;
    int failed = 0;

    // Having no outcomes counts as not having run; otherwise a comparison such as 0 of 0 would
    // pass.
    bool allRan() const { return failed == 0 && !outcomes.empty(); }
    size_t total() const { return outcomes.size() + size_t(failed); }
};

// `records` must be in the order of `seeds`, since only the index ties a record to its seed.
Careers Read(const std::vector<int>& seeds, const std::vector<nlohmann::json>& records, const char* bot) {
    Careers careers;
    for (size_t index = 0; index < records.size(); ++index) {
        if (!records[index].contains("career")) {
            fmt::print("seed {:3} {:<9} failed: {}\n", seeds[index], bot, records[index].value("error", "no record"));
            ++careers.failed;
            continue;
        }
        careers.seeds.push_back(seeds[index]);
        careers.outcomes.push_back(records[index]["career"].get<Outcome>());
    }
    return careers;
}

// Over the seeds that have a value.
struct Spread {
    float mean = 0, min = 0, max = 0;
    int count = 0;

    void Add(float value) {
        // The first value replaces the starting 0, which would otherwise stay as the minimum of
        // positive values.
        min = count == 0 ? value : std::min(min, value);
        max = count == 0 ? value : std::max(max, value);
        // The mean is kept without a sum: after 2, adding 4 gives (2 * 1 + 4) / 2 = 3. It needs
        // the old count, so the count goes up last.
        mean = (mean * float(count) + value) / float(count + 1);
        ++count;
    }
};

Spread SpreadOf(const std::vector<Outcome>& outcomes,
                const std::function<std::optional<float>(const Outcome&)>& value) {
    Spread spread;
    for (const Outcome& outcome : outcomes) {
        // A seed without a value is left out of the count too, so it does not pull the mean down.
        if (const std::optional<float> got = value(outcome)) spread.Add(*got);
    }
    return spread;
}

// For each week, numbered from 1, over the seeds that reached it.
std::vector<Spread> CurveOf(const std::vector<Outcome>& outcomes, int weeks, float (*value)(const Week&)) {
    // Slot 0 is unused, so that a week is its own index. No outcome may hold more than `weeks`
    // weeks, or the additions below would leave the array.
    std::vector<Spread> curve(size_t(weeks) + 1);
    for (const Outcome& outcome : outcomes) {
        for (size_t week = 0; week < outcome.weeks.size(); ++week) curve[week + 1].Add(value(outcome.weeks[week]));
    }
    return curve;
}

// The weeks from `first` to `last` that the seed reached; none if it reached none of them.
std::optional<float> Sum(const Outcome& outcome, int first, int last, const std::function<float(const Week&)>& value) {
    if (int(outcome.weeks.size()) < first) return std::nullopt;
    float sum = 0;
    // For weeks 8 to 15, a seed that reached week 10 gives the sum of 8, 9 and 10.
    for (int week = first; week <= std::min(last, int(outcome.weeks.size())); ++week)
        sum += value(outcome.weeks[week - 1]);
    return sum;
}

int PlaysOf(const Outcome& outcome) {
    int plays = 0;
    for (const Week& week : outcome.weeks) plays += week.fights.plays;
    return plays;
}

int MostPlaysOf(const Outcome& outcome) {
    int most = 0;
    for (const Week& week : outcome.weeks) most = std::max(most, week.mostPlays);
    return most;
}

std::string EndOf(const Outcome& outcome) {
    return outcome.givenUpAt.empty() ? "never gave up" : "gave up at " + outcome.givenUpAt;
}

void PrintSeeds(const Careers& careers, const char* bot) {
    for (size_t index = 0; index < careers.outcomes.size(); ++index) {
        const Outcome& outcome = careers.outcomes[index];
        int defeats = 0, grinds = 0;
        for (const Week& week : outcome.weeks) {
            defeats += week.fights.defeats;
            grinds += week.grinds;
        }
        const std::string wall = outcome.wall.empty() ? "never beaten twice" : "first beaten twice at " + outcome.wall;
        fmt::print("seed {:3} {:<9} {:3} phases {:4} plays {:3} lost, at most {:2} a phase, {:3} grinds; {}; {}\n",
                   careers.seeds[index], bot, outcome.phasesWon, PlaysOf(outcome), defeats, MostPlaysOf(outcome),
                   grinds, wall, EndOf(outcome));
    }
}

// Rounded for reading only: a share of 0.046 prints as 5% but still misses a goal of 0.05.
std::string Percent(float share) { return fmt::format("{:.0f}%", 100 * share); }

// The figures printed cover the seeds that ran, even when a failed one has already decided the
// verdict. Goals on a mean let seeds make up for one another; goals that count seeds do not.
void JudgePractised(const Careers& careers, int weeks, Goals& goals) {
    const std::vector<Outcome>& all = careers.outcomes;
    const auto seeds = fmt::format("{} seeds", careers.total());
    const auto count = [&](const std::function<bool(const Outcome&)>& holds) {
        return int(std::ranges::count_if(all, holds));
    };

    const int finished = count([](const Outcome& outcome) { return outcome.givenUpAt.empty(); });
    const Spread won = SpreadOf(all, [](const Outcome& outcome) { return float(outcome.phasesWon); });
    goals.Expect(careers.allRan() && finished == int(all.size()),
                 fmt::format("practised: every phase is won on every seed: on {} of {}; {:.0f} to {:.0f} phases",
                             finished, seeds, won.min, won.max));

    // Each seed weighs the same however many phases it won: 66 plays for 60 phases give 1.1. A
    // seed that won none divides by 1.
    const Spread plays = SpreadOf(
        all, [](const Outcome& outcome) { return float(PlaysOf(outcome)) / float(std::max(outcome.phasesWon, 1)); });
    goals.Expect(careers.allRan() && plays.mean <= 1.5f,
                 fmt::format("practised: at most 1.5 plays a phase on average: {:.2f} (seeds {:.2f} to {:.2f})",
                             plays.mean, plays.min, plays.max));

    // front() needs every career to hold at least one week.
    const int calm = count([](const Outcome& outcome) { return outcome.weeks.front().fights.defeats == 0; });
    goals.Expect(careers.allRan() && calm == int(all.size()),
                 fmt::format("practised: week 1 is won without a defeat on every seed: on {} of {}", calm, seeds));

    const int most = int(SpreadOf(all, [](const Outcome& outcome) { return float(MostPlaysOf(outcome)); }).max);
    goals.Expect(careers.allRan() && most <= 3,
                 fmt::format("practised: no phase takes more than 3 plays on any seed: at most {}", most));

    // The week in which the money in hand comes closest to the price of all that is left to buy.
    const std::vector<Spread> money = CurveOf(all, weeks, [](const Week& week) { return float(week.money); });
    const std::vector<Spread> lack = CurveOf(all, weeks, [](const Week& week) { return float(week.lack.money); });
    const std::vector<Spread> lackGold = CurveOf(all, weeks, [](const Week& week) { return float(week.lack.gold); });
    const int shopWeeks = std::min(weeks, kLastShopChoice);
    int closest = 1, rich = 0;
    for (int week = 1; week <= shopWeeks; ++week) {
        // A ratio of the two means, not a mean of ratios: 3000 in hand against 12000 lacked is
        // 0.25. The floor of 1 avoids dividing by zero when nothing is lacked.
        const auto ratio = [&](int at) { return money[size_t(at)].mean / std::max(lack[size_t(at)].mean, 1.0f); };
        if (ratio(week) > ratio(closest)) closest = week;
        // Counts weeks of seeds, so one seed with two such weeks adds 2. The verdict rests on
        // this, while the ratio only picks the week to print.
        rich += int(std::ranges::count_if(all, [&](const Outcome& outcome) {
            return int(outcome.weeks.size()) >= week && !IsShopAChoice(outcome.weeks[size_t(week) - 1]);
        }));
    }
    goals.Expect(
        careers.allRan() && rich == 0,
        fmt::format("practised: until week {}, the money in hand is less than the money price of all it lacks: "
                    "{} weeks of a seed with more; the closest, week {}, {} in hand, {} lacked (and {} gold)",
                    kLastShopChoice, rich, closest, FormatAmount(int64_t(money[size_t(closest)].mean)),
                    FormatAmount(int64_t(lack[size_t(closest)].mean)),
                    FormatAmount(int64_t(lackGold[size_t(closest)].mean))));

    if (weeks == kLastWeek) {
        const int killers = count([](const Outcome& outcome) {
            FightFigures fights;
            // All weeks are added up first, so a week with many kills weighs more than one with
            // few. Exactly half the kills is not enough.
            for (const Week& week : outcome.weeks) fights += week.fights;
            return fights.playerShare() > 0.5f;
        });
        goals.Expect(careers.allRan() && killers == int(all.size()),
                     fmt::format("practised: the player kills most on every seed: on {} of {}", killers, seeds));
        const int armed = count([](const Outcome& outcome) { return outcome.guns == outcome.gunsOnSale; });
        goals.Expect(careers.allRan() && armed == int(all.size()),
                     fmt::format("practised: every gun is bought on every seed: on {} of {}", armed, seeds));
    }

    const std::vector<Spread> hurt = CurveOf(all, weeks, HurtOf);
    const std::vector<Spread> close = CurveOf(all, weeks, [](const Week& week) { return week.fights.pressedShare(); });
    if (weeks >= 3) {
        // Starts at the first week judged, so the comparisons below have something to beat. A week
        // that no seed reached has a mean of 0 and can come out as the lowest.
        int lowest = 3, lowestClose = 3, neverClose = 0;
        for (int week = 3; week <= weeks; ++week) {
            if (hurt[size_t(week)].mean < hurt[size_t(lowest)].mean) lowest = week;
            if (close[size_t(week)].mean < close[size_t(lowestClose)].mean) lowestClose = week;
            for (const Outcome& outcome : all) {
                // Adds 1 or 0. The length check has to come first, since it guards the index; a
                // week the seed did not reach adds nothing.
                neverClose +=
                    int(outcome.weeks.size()) >= week && outcome.weeks[size_t(week) - 1].fights.pressedSeconds == 0;
            }
        }
        goals.Expect(careers.allRan() && hurt[size_t(lowest)].mean >= 0.05f,
                     fmt::format("practised: from week 3 on, every week has at least 5% hurt on the mean: the lowest, "
                                 "week {}, {} (its lowest seed {})",
                                 lowest, Percent(hurt[size_t(lowest)].mean), Percent(hurt[size_t(lowest)].min)));
        // Little to ask of one week, so it holds on every seed.
        goals.Expect(
            careers.allRan() && neverClose == 0,
            fmt::format("practised: from week 3 on, every week has an enemy within 8 m on every seed: {} weeks "
                        "of a seed with none; the least on the mean, week {}, {:.2f}% of the time",
                        neverClose, lowestClose, 100 * close[size_t(lowestClose)].mean));
    }
    if (weeks >= 2) {
        int steepest = 2;
        // Starts at 0, so a seed whose hurt only falls shows no rise. It is printed but not
        // judged.
        float worstSeed = 0;
        for (int week = 2; week <= weeks; ++week) {
            // Each mean covers only the seeds that reached that week, so the two may rest on
            // different seeds. From 0.10 to 0.35 is a rise of 0.25, which misses the limit of 0.2.
            const float rise = hurt[size_t(week)].mean - hurt[size_t(week) - 1].mean;
            if (rise > hurt[size_t(steepest)].mean - hurt[size_t(steepest) - 1].mean) steepest = week;
            for (const Outcome& outcome : all) {
                if (int(outcome.weeks.size()) < week) continue;
                const auto& w = outcome.weeks;
                worstSeed = std::max(worstSeed, HurtOf(w[size_t(week) - 1]) - HurtOf(w[size_t(week) - 2]));
            }
        }
        const float rise = hurt[size_t(steepest)].mean - hurt[size_t(steepest) - 1].mean;
        goals.Expect(careers.allRan() && rise <= 0.2f,
                     fmt::format("practised: no week's hurt is more than 20 points above the week before on the mean: "
                                 "at most {:.0f}, into week {} (on one seed, at most {:.0f})",
                                 100 * rise, steepest, 100 * worstSeed));
    }
    if (weeks >= 8) {
        const Spread late = SpreadOf(all, [&](const Outcome& outcome) -> std::optional<float> {
            const std::optional<float> sum = Sum(outcome, 8, kLastWeek, HurtOf);
            // Divides by the number of weeks summed: a seed that reached week 12 has 12 - 7 = 5 of
            // them, 8 to 12. A sum exists only from 8 weeks on, so the divisor is at least 1.
            return sum ? std::optional(*sum / float(std::min<size_t>(outcome.weeks.size(), kLastWeek) - 7)) : sum;
        });
        goals.Expect(careers.allRan() && late.mean >= 0.15f && late.mean <= 0.5f,
                     fmt::format("practised: weeks 8 to 15 average between 15% and 50% hurt: {} (seeds {} to {})",
                                 Percent(late.mean), Percent(late.min), Percent(late.max)));
    }
    if (weeks >= 6) {
        // A total per seed, not an average per week: a seed that stops at week 8 brings the
        // defeats of weeks 6 to 8, and one that stops before week 6 is left out.
        const Spread lost = SpreadOf(all, [](const Outcome& outcome) {
            return Sum(outcome, 6, kLastWeek, [](const Week& week) { return float(week.fights.defeats); });
        });
        goals.Expect(careers.allRan() && lost.mean >= 2 && lost.mean <= 10,
                     fmt::format("practised: between 2 and 10 lost plays over weeks 6 to 15 on average: {:.1f} (seeds "
                                 "{:.0f} to {:.0f})",
                                 lost.mean, lost.min, lost.max));
    }
}

void JudgeClumsy(const Careers& careers, Goals& goals) {
    const std::vector<Outcome>& all = careers.outcomes;
    const auto seeds = fmt::format("{} seeds", careers.total());

    const int calm = int(
        std::ranges::count_if(all, [](const Outcome& outcome) { return outcome.weeks.front().fights.defeats == 0; }));
    goals.Expect(careers.allRan() && calm == int(all.size()),
                 fmt::format("clumsy: the tutorial and week 1 are won without a defeat on every seed: on {} of {}",
                             calm, seeds));

    int lasting = 0;
    std::string earliest = "none";
    // One past the last week, so that a wall in week 15 still counts as earlier.
    int earliestWeek = kLastWeek + 1;
    for (const Outcome& outcome : all) {
        // A wallWeek of 0 passes along with week 10 and later; the search below has to exclude it,
        // or it would win as the earliest.
        lasting += outcome.wallWeek == 0 || outcome.wallWeek >= 10;
        if (outcome.wallWeek > 0 && outcome.wallWeek < earliestWeek) {
            earliestWeek = outcome.wallWeek;
            earliest = outcome.wall;
        }
    }
    goals.Expect(careers.allRan() && lasting == int(all.size()),
                 fmt::format("clumsy: no phase beats it twice before week 10 on any seed: on {} of {}; the first, {}",
                             lasting, seeds, earliest));

    const int finished = int(std::ranges::count_if(
        all, [](const Outcome& outcome) { return outcome.givenUpAt.empty() && MostPlaysOf(outcome) <= 3; }));
    // Whole numbers avoid rounding: 8 of 10 gives 40 >= 40 and holds, 7 of 10 gives 35 and misses.
    // Failed runs are part of the total, so they count as not finished, but one of them alone need
    // not miss the goal.
    goals.Expect(
        5 * finished >= 4 * int(careers.total()),
        fmt::format("clumsy, grinding: finishes the campaign in at most 3 plays a phase, grinds aside, on 8 of 10 "
                    "seeds: on {} of {}",
                    finished, seeds));
}

// Its own verdict, which says where it ended.
void JudgeEndless(const nlohmann::json& record, const char* map, Goals& goals) {
    if (!record.contains("goals")) {
        goals.Expect(false, fmt::format("endless {}: failed: {}", map, record.value("error", "no record")));
        return;
    }
    // The run has judged itself, so its first goal is carried over, verdict and text.
    const nlohmann::json& verdict = record["goals"].front();
    goals.Expect(verdict["ok"], "endless: " + verdict["goal"].get<std::string>());
}

}  // namespace

void JudgeSeeds(const SeedsRecords& records, Goals& goals) {
    const Careers practised = Read(records.seeds, records.practised, "practised");
    const Careers clumsy = Read(records.seeds, records.clumsy, "clumsy");
    PrintSeeds(practised, "practised");
    PrintSeeds(clumsy, "clumsy");
    fmt::print("\n");
    if (!records.picture.empty()) {
        DrawCurves(records.picture, "The campaign, seeds " + records.seedList, records.weeks, practised.outcomes,
                   clumsy.outcomes);
    }

    JudgePractised(practised, records.weeks, goals);
    if (records.startingGun.contains("career")) {
        const auto outcome = records.startingGun["career"].get<Outcome>();
        // Here going on winning would be the miss: 5 weeks on record or fewer hold, 6 or more do
        // not.
        goals.Expect(outcome.weeks.size() < 6,
                     "practised: the starting gun alone stops winning before week 6: " + EndOf(outcome));
    } else {
        goals.Expect(false, "practised: the starting gun: failed: " + records.startingGun.value("error", "no record"));
    }
    if (records.guns.contains("goals")) {
        std::vector<std::string> missed;
        // The goals of the guns' run are folded into one, which a single miss fails and which
        // names those missed.
        for (const nlohmann::json& goal : records.guns["goals"]) {
            if (!goal["ok"]) missed.push_back(goal["goal"]);
        }
        goals.Expect(missed.empty(),
                     fmt::format("practised: a dearer gun holds off a tougher horde: {}",
                                 missed.empty() ? "each" : "not " + fmt::format("{}", fmt::join(missed, "; "))));
    } else {
        goals.Expect(false, "practised: the guns: failed: " + records.guns.value("error", "no record"));
    }
    JudgeClumsy(clumsy, goals);
    JudgeEndless(records.endlessCity, "city", goals);
    JudgeEndless(records.endlessAirport, "airport", goals);

    int errors = 0;
    // A record without the count adds 0, which covers failed runs; value() needs an object, and an
    // error record is one too.
    const auto countErrors = [&](const nlohmann::json& record) { errors += record.value("uncaught", 0); };
    for (const auto& record : records.practised) countErrors(record);
    for (const auto& record : records.clumsy) countErrors(record);
    for (const auto* record : {&records.startingGun, &records.guns, &records.endlessCity, &records.endlessAirport}) {
        countErrors(*record);
    }
    goals.Expect(errors == 0, fmt::format("no uncaught error in any run: {}", errors));
}

}  // namespace dusk

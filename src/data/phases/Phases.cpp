/*
 * Builds the campaign in two passes and keeps its progress. ProcSetPhases first turns the table
 * rows into weeks and described phases, then derives each week's phases in order and attaches
 * their best results, and last sets the locks. The passes share static counters for levels, days
 * and category keys, so weeks and phases must be added and derived in sequence. Afterwards
 * SetLocks can be run again from the stored results, and CheckNextCate1 moves the selected week
 * on.
 */
#include "data/phases/Phases.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/catalogue/ItemManager.h"
#include "data/phases/CampaignTable.h"
#include "data/phases/DonePhaseInfos.h"
#include "platform/core/Strings.h"

namespace dusk {
namespace {

constexpr int kLentAmmo = 9999;

void Lend(PhaseInfo& phase, const Loan& loan) {
    phase.m_bonusEquipedWeapons = ItemManager::GetExtraEquipedWeapons(loan.weapons, {kLentAmmo, kLentAmmo});
    // Without lent soldiers m_bonusOwnedSoldiers stays null; the weapons alone can still make a
    // bonus phase.
    if (!loan.soldiers.empty()) {
        phase.m_bonusOwnedSoldiers = ItemManager::GetExtraOwnedSoldiers(loan.soldiers, loan.soldierWeapons);
    }
    phase.m_isTutorial = true;
}

// Must run before SetPhaseInfo, which fills in only what is left at 0 or negative here.
void Apply(const PhaseSettings& settings, PhaseInfo& phase) {
    phase.SetFastDogRatio(settings.fast, settings.dog);
    phase.SetLevels(settings.levels[0], settings.levels[1]);
    phase.UpDownLevels(settings.add[0], settings.add[1]);
    phase.SetReward(settings.reward[0], settings.reward[1]);
    phase.m_basicSpeedRate = settings.speed;
    phase.m_waveDelay = settings.delay;
    phase.m_spawnTimes = settings.spawn;
    phase.m_sortBig = settings.sortBig;
    phase.m_sortFast = settings.sortFast;
    phase.m_isBoss = settings.boss;
    phase.m_isLast1 = settings.last;

    EnemyTypes1& mix = phase.enemyTypes1;
    mix.m_giant.m_isExclude = settings.noGiant;
    // A ratio list that is not empty needs at least five values: small, big, giant, fast, dog.
    if (const auto& r = settings.ratio; !r.empty()) mix.SetRatio(r[0], r[1], r[2], r[3], r[4], 0);
    if (const auto& n = settings.counts; !n.empty()) mix.SetCounts(n[0], n[1], n[2], n[3], n[4], 0);
    if (settings.loan) Lend(phase, *settings.loan);
}

void AddWeek(const WeekRow& row) {
    // The label counts the weeks already present, so the first is "Week 1". The empty key makes
    // AddCate1 number one itself.
    const CatePtr week = Phases::AddCate1(fmt::format("Week {}", Phases::cates1.size() + 1), row.levelMin, "", false);
    for (const auto& [title, scene, survivalTime, waveWay, sizeType, pointType, settings] : row.phases) {
        Apply(settings, *Phases::AddPhase(*week, scene, title, survivalTime, waveWay, sizeType, pointType));
    }
}

void DeriveWeek(const CateItem1& week) {
    // Each week restarts the level count: with levelMin 5 its phases derive levels 5, 6, 7,
    // however long the week before was.
    Phases::m_levelCount = week.levelMin;
    for (const auto& [key, phase] : week.m_phases) {
        Phases::SetPhaseInfo(*phase, Phases::PhaseKindEnum1::basic1);
        // Results are matched by phase key alone, so they must be loaded before this runs.
        if (DonePhaseInfos::list.contains(key)) phase->m_bestDoneInfo = DonePhaseInfos::list.at(key);
    }
}

// Cuts the time of day off the map name and returns it.
std::string TakeTimeOfDay(std::string& mapName) {
    for (const std::string suffix : {"_day", "_night", "_sunset", "_day1"}) {
        if (!mapName.ends_with(suffix)) continue;
        // Changes the caller's string: "Harbor_night" becomes "Harbor" and "night" is returned,
        // without the underscore.
        mapName.resize(mapName.size() - suffix.size());
        return suffix.substr(1);
    }
    return "";
}

// Everything up to two phases past the last completed one is open, and the phase after that one is next.
void SetPhaseLocks(const CateItem1& week) {
    const int count = static_cast<int>(week.m_phases.size());
    // Searches from the end, so a phase skipped earlier does not hold back later ones. With
    // nothing completed this ends at -1, which opens the first two phases and marks the first as
    // next.
    int lastCompleted = count - 1;
    while (lastCompleted >= 0 && week.m_phases.ValueAt(lastCompleted)->completedLevel() <= 0) --lastCompleted;

    const bool isWeekOpen = week.locked == "false";
    for (int i = 0; i < count; ++i) {
        PhaseInfo& phase = *week.m_phases.ValueAt(i);
        phase.m_locked = isWeekOpen && i <= lastCompleted + 2 ? "false" : "true";
        // The cap keeps the mark on the last phase once that one is completed.
        phase.m_isNextPlay = isWeekOpen && i == std::min(lastCompleted + 1, count - 1);
    }
}

}  // namespace

Routine Phases::ProcSetPhases() {
    // Any entry in cates1 counts as a built campaign, so nothing else may add a category before
    // this runs.
    if (!cates1.empty()) co_return;

    m_maxDifficulty = 0;
    m_levelCount = 0;
    m_cateCnt = 0;
    co_await DonePhaseInfos::LoadData();

    for (const WeekRow& row : CampaignTable()) {
        AddWeek(row);
        // Hands control back after each week instead of building everything in one go.
        co_await Seconds(0.001f);
    }
    for (const auto& entry : cates1) {
        DeriveWeek(*entry.second);
        co_await Seconds(0.001f);
    }
    // Needs the best results that DeriveWeek attached.
    SetLocks();
}

CatePtr Phases::AddCate1(const std::string& label, int levelMin, std::string_view key, bool hidden) {
    std::string categoryKey = Trim(key);
    // Only an empty key advances the counter, giving "Cate1", "Cate2" and so on.
    if (categoryKey.empty()) categoryKey = fmt::format("Cate{}", ++m_cateCnt);

    auto category = std::make_shared<CateItem1>(categoryKey, label, levelMin, hidden);
    category->index = static_cast<int>(cates1.size());
    cates1.Add(categoryKey, category);
    // Untitled phases are numbered by this shared count, so a week's phases must be added before
    // the next category is made.
    dayCount = 1;
    return category;
}

// The key ties a phase to its saved result: the third untitled phase of Cate2 is "Cate2_d_3", and
// "Bonus Round" becomes "Cate2_s_BonusRound". Renaming a title or reordering untitled phases
// therefore changes which result is found. Titles that differ only in spaces share a key.
PhasePtr Phases::AddPhase(CateItem1& cate1, std::string_view mapName, const std::string& text, int survivalTime,
                          const std::string& waveWay1, int enemySizeType1, PhaseInfo::PointTypeEnum pointType1) {
    std::string map = Trim(mapName);
    const std::string timeOfDay = TakeTimeOfDay(map);

    PhasePtr phase;
    if (text.empty()) {
        const std::string day = std::to_string(dayCount++);
        phase = std::make_shared<PhaseInfo>(cate1.key + "_d_" + day, map, timeOfDay, "Day " + day);
    } else {
        std::string name = text;
        std::erase(name, ' ');
        phase = std::make_shared<PhaseInfo>(cate1.key + "_s_" + name, map, timeOfDay, text);
    }
    phase->m_waveWay1 = waveWay1;
    phase->m_pointType1 = pointType1;
    phase->m_sizeType1 = enemySizeType1;
    phase->m_survivalTime = static_cast<float>(survivalTime);
    cate1.AddItem(phase);
    return phase;
}

void Phases::SetLocks() {
    // Stays true as long as each visible week so far has its boss completed. Hidden weeks are
    // locked but do not break the chain.
    bool isReached = true;
    for (const auto& [key, week] : cates1) {
        // Must be set before SetPhaseLocks, which reads it.
        week->locked = isReached && !week->hidden ? "false" : "true";
        if (week->hidden) continue;
        SetPhaseLocks(*week);
        isReached = isReached && week->isBossCompleted();
    }
}

bool Phases::CheckNextCate1() {
    size_t next = 0;
    if (selectedCate1) {
        const int lastPhase = static_cast<int>(selectedCate1->m_phases.size()) - 1;
        if (selectedCate1->progress() < 1 || !m_selectedPhase || m_selectedPhase->index() < lastPhase) return false;
        // On the last week the cap selects the same week again, and the result is still true.
        next = std::min(cates1.IndexOf(selectedCate1->key) + 1, cates1.size() - 1);
    }
    selectedCate1 = cates1.ValueAt(next);
    return true;
}

PhasePtr Phases::FindPhase(std::string_view key) {
    for (const auto& [weekKey, week] : cates1) {
        if (PhasePtr phase = week->m_phases.Find(key)) return phase;
    }
    return nullptr;
}

}  // namespace dusk

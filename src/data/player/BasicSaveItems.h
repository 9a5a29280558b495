/*
 * Defines the flat record that stores a player's basic progress, settings and daily-reward values,
 * and offers its fields by name to a visitor. PersistentData.cpp copies the live values into it
 * before saving and out of it after loading. A new field therefore needs its declaration, its line
 * in VisitMembers and its pair in PairWithLiveValues.
 */
#pragma once

#include <optional>
#include <string>

#include "data/player/PersistentData.h"

namespace dusk {

// A default record is all zeros, false and empty strings. ResetBasicVariable relies on this to
// clear the live values.
struct PersistentData::BasicSaveItems {
    static constexpr const char* kClassName = "PersistentData+BasicSaveItems";

    int score = 0;
    int xpScore = 0;
    int money = 0;
    int gold = 0;
    int kills = 0;
    int headshots = 0;
    int endlessBestWave1 = 0;
    int endlessBestWaveScore1 = 0;
    int endlessBestScore1 = 0;
    int endlessBestWave2 = 0;
    int endlessBestWaveScore2 = 0;
    int endlessBestScore2 = 0;
    int remainPlayCount = 0;
    // A loaded 0 is kept as silence, for soundVolume as well.
    int musicVolume = 0;
    int soundVolume = 0;
    // LoadPlayer takes 0 as unset and puts 50 in its place.
    int sensitivity1 = 0;
    int armorCapacity = 0;
    int ownedBombCount = 0;
    int language1 = 0;
    std::string lastChargePlayDate;
    std::optional<std::string> installDate;  // never filled
    int totalPlayCount = 0;
    int rateCount = 0;
    int shareCount = 0;
    std::string dailyBonusDate;
    int consecutiveConnect = 0;
    int dailyBonusVersion1 = 0;
    // LoadPlayer turns 0 or less into 100, the finished state.
    int tutorialStep = 0;
    int login1 = 0;
    bool isNoticeRate = false;
    bool isNoticeGPGSLogin = false;
    std::string firstDate;
    int s_c1 = 0;
    int p_c1 = 0;
    std::string graphcsQuality1;

    // Fields are passed by reference, so a visitor can read or fill them. It must accept int,
    // bool, std::string and std::optional<std::string>. The visitor itself is taken by value, so
    // results that it gathers have to live outside it.
    void VisitMembers(auto visit) {
        visit("score", score);
        visit("xpScore", xpScore);
        visit("money", money);
        visit("gold", gold);
        visit("kills", kills);
        visit("headshots", headshots);
        visit("endlessBestWave1", endlessBestWave1);
        visit("endlessBestWaveScore1", endlessBestWaveScore1);
        visit("endlessBestScore1", endlessBestScore1);
        visit("endlessBestWave2", endlessBestWave2);
        visit("endlessBestWaveScore2", endlessBestWaveScore2);
        visit("endlessBestScore2", endlessBestScore2);
        visit("remainPlayCount", remainPlayCount);
        visit("musicVolume", musicVolume);
        visit("soundVolume", soundVolume);
        visit("sensitivity1", sensitivity1);
        visit("armorCapacity", armorCapacity);
        visit("ownedBombCount", ownedBombCount);
        visit("language1", language1);
        visit("lastChargePlayDate", lastChargePlayDate);
        visit("installDate", installDate);
        visit("totalPlayCount", totalPlayCount);
        visit("rateCount", rateCount);
        visit("shareCount", shareCount);
        visit("dailyBonusDate", dailyBonusDate);
        visit("consecutiveConnect", consecutiveConnect);
        visit("dailyBonusVersion1", dailyBonusVersion1);
        visit("tutorialStep", tutorialStep);
        visit("login1", login1);
        visit("isNoticeRate", isNoticeRate);
        visit("isNoticeGPGSLogin", isNoticeGPGSLogin);
        visit("firstDate", firstDate);
        visit("s_c1", s_c1);
        visit("p_c1", p_c1);
        visit("graphcsQuality1", graphcsQuality1);
    }
};

}  // namespace dusk

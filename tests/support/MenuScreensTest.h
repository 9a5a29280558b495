#pragma once

#include "platform/core/Calendar.h"
#include "support/PlayTest.h"

namespace dusk {

// A new player past the tutorial, on the main screen at noon, with the first daily reward claimed.
class MenuScreensTest : public PlayTest {
protected:
    explicit MenuScreensTest(HeadlessOptions options = {}) : PlayTest(AtNoon(std::move(options))) {
        Do("menu\ntap BtnConfirm");
    }

    static void ReachLevel(int level) {
        while (PersistentData::level() < level) PersistentData::xpScore += 100;
    }
    static void PassTime(double hours) { Calendar::Set({Calendar::Now().seconds + std::int64_t(hours * 3600)}); }

    bool Refuses(const std::string& command) { return driver.Execute(command)["ok"] == false; }
    void BackToMenus() {
        LeaveResult();
        Do("until scene _Main_NonPlay");
    }

    // The shown element whose path ends so.
    nlohmann::json Element(const std::string& path) {
        const nlohmann::json answer = Do("ui");
        for (const nlohmann::json& element : answer["elements"]) {
            if (element["path"].get<std::string>().ends_with("/" + path)) return element;
        }
        throw std::runtime_error(path + " is not shown");
    }
    std::string TextOf(const std::string& path) { return Element(path)["text"]; }

private:
    static HeadlessOptions AtNoon(HeadlessOptions options) {
        options.clock = "2024-03-10 12:00:00";
        return options;
    }
};

}  // namespace dusk

/*
 * Damages one settings answer at random, over and over, and passes each copy to
 * RemoteSettings::Accept. A copy that is accepted is then completed as a successful fetch, after
 * which the gold packs must still exist; every fortieth one also works through the menu buttons.
 */
#include "menus/NonPlayManager.h"
#include "menus/PurchaseItems.h"
#include "platform/services/RemoteSettings.h"
#include "support/Abuse.h"
#include "support/GameTest.h"

namespace dusk {
namespace {

using RemoteSettingsFuzz = GameTest;

TEST_F(RemoteSettingsFuzz, NoAnswerBreaksTheMenus) {
    const std::string answer = R"({"privacy_policy1": "https://a.example/p", "reward_ad_caps": "12",
        "unlock_endless_level": 2000000000, "rate_url_google": "https://a.example/r", "share_title_eng": "{0} \u00e9",
        "share_text_eng1": "one<enter>two", "s_k1": "b1d05c8a", "s_k2": [[{"x": 1e308}]]})";
    Do("menu\ntap Confirm");
    RandomStream random(1);
    int taken = 0;
    for (int round = 0; round < Rounds(2000); ++round) {
        if (!RemoteSettings::Accept(Mutated(answer, random))) continue;
        RemoteSettings::onCompleted(true, true, 200);
        if (++taken % 40 == 0) Do("tap BtnShare\ntap BtnAddGold\nkey Escape\ntap BtnRate");
        ASSERT_FALSE(PurchaseItems::golds.empty());
    }
    // Keeps the loop honest, since a refused copy skips its checks.
    EXPECT_GT(taken, 100);
    EXPECT_FALSE(RemoteSettings::Accept(std::string(1 << 20, '[')));
}

}  // namespace
}  // namespace dusk

/*
 * Tests redeeming promotional codes against a local TLS server that stands in for the real one and
 * deciphers what the game sends. A run goes from five quick taps to a connect request, the code
 * panel, a pay request, the payout and a confirmation. The fixture keeps one answer for whatever
 * comes next, so a test sets it before the action that triggers a request. The remaining tests
 * check the character scrambler, its alphabet and how damaged answers are read.
 */
#include <gmock/gmock.h>

#include <mutex>
#include <thread>

#include "data/saves/Cryption1.h"
#include "data/saves/Functions1.h"
#include "menus/SendDataUI1.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/services/Desktop.h"
#include "platform/ui/TextField.h"
#include "support/Abuse.h"
#include "support/LoopbackServer.h"
#include "support/ShopTest.h"

namespace dusk {
namespace {

using Json = nlohmann::json;

constexpr const char* kError = "An error has occurred.";

std::vector<int> Seeds(const std::string& side) { return Settings::Value("promo." + side + "ScrambleSeeds"); }

// The server's side of the exchange.
Json OpenRequest(const LoopbackServer::Request& request) {
    // This has to be a modifiable local, because DTrasX1 reverses the list it is given.
    std::vector<int> seeds = Seeds("request");
    const std::string r = Functions1::DTrasX1(request.Field("d2"), seeds);
    // The unscrambled text carries key and IV in pieces: characters 0 to 14 and 15 to 21 surround
    // the key's infix, 22 to 27 and the rest surround the IV's. Both sides must cut at the same
    // places.
    const std::string key = r.substr(0, 15) + Settings::Text("promo.requestKeyInfix") + r.substr(15, 7);
    const std::string iv = r.substr(22, 6) + Settings::Text("promo.requestIvInfix") + r.substr(28);
    return Json::parse(Cryption1::AESDecrypt1(request.Field("d1"), key, iv));
}

std::string Encipher(const std::string& text) {
    // The 12, 8, 7 and 5 literal characters here are, in order, the 32 that Sealed scrambles into
    // r2. Changing one without the other makes the answers unreadable. The cuts differ from those
    // of a request.
    return Cryption1::AESEncrypt1(text, "ABCDEFGHIJKL" + Settings::Text("promo.answerKeyInfix") + "MNOPQRST",
                                  "UVWXYZ0" + Settings::Text("promo.answerIvInfix") + "12345");
}

std::string Amounts(const std::string& gold, const std::string& money) {
    return Json{{"a1", Encipher(gold)}, {"a2", Encipher(money)}}.dump();
}

// The amounts are enciphered twice, first one by one in Amounts and then as a whole here, so the
// reader has three layers to get through, counting the numbers themselves.
std::string Sealed(const std::string& amounts) {
    const std::string secret = Functions1::TrasX1("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", Seeds("answer"));
    return Json{{"r1", Encipher(amounts)}, {"r2", secret}}.dump();
}

class PromoCode : public ShopTest {
protected:
    PromoCode() {
        // Points the game at the local server and at the certificate file needed to accept it.
        Settings::Merge({{"promo", {{"host", server_.host()}, {"caFile", server_.caFile()}}}});
        Fund(100, 10);
    }

    void AnswerWith(std::string body, int status = 200) {
        const std::scoped_lock lock(mutex_);
        answer_ = {std::move(body), status};
    }
    std::vector<Json> Requests() {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

    // Five taps in quick succession make the game ask the server whether to open the panel.
    void Knock() {
        for (int tap = 0; tap < 5; ++tap) Do("tap TxtGPGS");
    }
    void OpenPanel() {
        // The answer "1" lets the panel open, so it must be in place before the knock.
        AnswerWith(R"({"r1": "1"})");
        Do("tap BtnOption");
        Knock();
        Do("until text 'Promotional Code'");
    }
    void Send(const std::string& code) {
        // A refused code leaves the panel open with its text, and typing would append to it.
        Find<SendDataUI1>().m_inputCode1->text.clear();
        Do("tap InputCode\ntype '" + code + "'\ntap Confirm");
    }
    // Waits for a popup, closes it, and gives its text.
    std::string TakeNotice() {
        Do("until text Close");
        std::string text = TextOf("TxtMessage");
        Do("tap Close");
        return text;
    }

private:
    // Runs on the server's side while the test goes on, so the requests and the answer are shared
    // under the mutex. An answer stays until AnswerWith replaces it.
    LoopbackServer::Response Serve(const LoopbackServer::Request& request) {
        EXPECT_EQ(request.path, "/net_quillmark_game1/proc_code/ProcCode.php");
        const std::scoped_lock lock(mutex_);
        requests_.push_back(OpenRequest(request));
        return answer_;
    }

    std::mutex mutex_;
    std::vector<Json> requests_;
    LoopbackServer::Response answer_;
    // Declared last because its handler uses the members above: they exist before it starts, and
    // it is destroyed before them.
    LoopbackServer server_{[this](const auto& request) { return Serve(request); }, LoopbackServer::Security::tls};
};

TEST_F(PromoCode, ACodeIsPaidSavedAndConfirmed) {
    OpenPanel();
    AnswerWith(Sealed(Amounts("1500", "200000")));
    Send("  DUSK5 ");
    EXPECT_EQ(TakeNotice(), "You've got 1,500 gold and 200,000 cash.");
    EXPECT_FALSE(IsOpen<SendDataUI1>());
    EXPECT_EQ(purse(), Purse(200'100, 1510));
    EXPECT_EQ(StateAfterRestart()["record"]["gold"], 1510);

    // The confirmation follows the payout, so the notice may be closed before the third request
    // arrives.
    driver.Await("the confirmation", [&] { return Requests().size() == 3; });
    const std::vector<Json> requests = Requests();
    EXPECT_EQ(requests[0]["mode1"], "request_connect");
    EXPECT_EQ(requests[1]["mode1"], "request_pay");
    EXPECT_EQ(requests[1]["code1"], "DUSK5");
    EXPECT_EQ(requests[1]["uuid"], Desktop::DeviceId());
    // The request reports the purse from before the payout.
    EXPECT_EQ(requests[1]["basicData"]["money"], 100);
    EXPECT_EQ(requests[2]["mode1"], "confirm_paid");
    EXPECT_EQ(requests[2]["code1"], "DUSK5");
}

TEST_F(PromoCode, ASecondPressDoesNotRedeemTwice) {
    OpenPanel();
    AnswerWith(Sealed(Amounts("30", "0")));
    Do("tap InputCode\ntype DUSK5");
    // Sends the request directly, so that the tap on Confirm falls while it is still pending and
    // has to be refused.
    Find<SendDataUI1>().RequestPay();
    EXPECT_TRUE(Refuses("tap Confirm"));
    EXPECT_EQ(TakeNotice(), "You've got 30 gold.");
    EXPECT_EQ(purse(), Purse(100, 40));
}

TEST_F(PromoCode, ABadCodeOrABadAnswerChangesNothing) {
    OpenPanel();
    // Both are four characters long, one once its spaces are trimmed and the other although it
    // takes 12 bytes in UTF-8. They are refused without asking the server, so the connect request
    // remains the only one.
    for (const char* tooShort : {"  abcd  ", "황혼코드"}) {
        Send(tooShort);
        EXPECT_EQ(TakeNotice(), "The code is wrong.");
    }
    EXPECT_EQ(Requests().size(), 1u);

    const std::pair<std::string, const char*> cases[] = {
        {R"({"r1": "0"})", "The code is wrong."},
        {"<html>", kError},
        {R"({"r1": "AAAA", "r2": "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"})", kError},
        {Sealed(Amounts("30", "lots")), kError},
        {Sealed(Amounts("30", "-1")), kError},
        {Sealed(Amounts("30", "99999999999")), kError},
        {Sealed(Amounts("30", "2147483600")), kError},  // it fits, but not on top of what the player has
    };
    for (const auto& [answer, notice] : cases) {
        AnswerWith(answer);
        Send("DUSK5");
        EXPECT_EQ(TakeNotice(), notice) << answer;
    }
    // The body is a proper grant, but the status alone must stop the payout.
    AnswerWith(Sealed(Amounts("30", "0")), 500);
    Send("DUSK5");
    EXPECT_THAT(TakeNotice(), testing::AllOf(testing::StartsWith(kError), testing::HasSubstr("500")));

    EXPECT_EQ(purse(), Purse(100, 10));
    for (const Json& request : Requests()) EXPECT_NE(request["mode1"], "confirm_paid");
}

TEST_F(PromoCode, ThePanelOpensOnlyOnTheWordOfATrustedServer) {
    AnswerWith(R"({"r1": "2"})");
    Do("tap BtnOption");
    Knock();
    driver.Await("the request", [&] { return !Requests().empty(); });
    Do("wait 1");
    // A refusal passes silently, without even an error popup, so that five taps reveal nothing.
    EXPECT_FALSE(Shows("Close"));

    AnswerWith(R"({"r1": "1"})");
    for (const char* missing : {"caFile", "host"}) {
        Settings::Merge({{"promo", {{missing, ""}}}});
        Knock();
        EXPECT_THAT(TakeNotice(), testing::StartsWith(kError)) << missing;
    }
    EXPECT_FALSE(IsOpen<SendDataUI1>());
}

TEST_F(PromoCode, OnlyTheFifthTapOfAQuickSeriesKnocks) {
    const auto tap = [&](int times) {
        for (int time = 0; time < times; ++time) Do("tap TxtGPGS");
    };
    AnswerWith(R"({"r1": "2"})");
    Do("tap BtnOption");
    tap(4);
    Do("wait 1.05");  // the pause begins a new series
    tap(4);
    // Real time has to pass here, because a request sent by mistake would travel over a real
    // connection.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Do("wait 0.1");
    EXPECT_TRUE(Requests().empty());

    tap(2);  // the fifth of this series, and the first of the next
    driver.Await("the request", [&] { return Requests().size() == 1; });
    // With the tap left over from before, these four complete the second series of five.
    tap(4);
    driver.Await("the next request", [&] { return Requests().size() == 2; });
}

TEST(Scrambler, ShiftsEveryCharacterAndThoseAtTheSeedsFurther) {
    Settings::Merge({{"promo", {{"alphabet", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"}}}});
    std::vector<int> seeds{7, 2, 3};
    // The first two characters move by 2, and "9" wraps past the end to "B". Places 2 and 3 are
    // among the seeds and move further: "a" by 6 to "g", and "z" by 20, wrapping to "J".
    EXPECT_EQ(Functions1::TrasX1("A9az", seeds), "CBgJ");
    EXPECT_EQ(Functions1::DTrasX1("CBgJ", seeds), "A9az");
    EXPECT_EQ(seeds, (std::vector{3, 2, 7}));
}

TEST(Scrambler, TakesOnlyAnAlphabetOfEachLetterAndDigitOnce) {
    const std::string shuffled = "tGL0Y7AmgE2FwONMiRfzHVX8ZeTDlxIn1Bchdq6uPjCbQpa3WU4rJsSK95kovy";
    // The full 62 characters pass. The others repeat the first letter in the last place, contain a
    // foreign character, are one short, or are one too long.
    for (const auto& [alphabet, isTaken] : {std::pair{shuffled, true},
                                            {shuffled.substr(0, 61) + "t", false},
                                            {shuffled.substr(0, 61) + "_", false},
                                            {shuffled.substr(0, 61), false},
                                            {shuffled + "y", false}}) {
        Settings::Merge({{"promo", {{"alphabet", alphabet}}}});
        if (isTaken) {
            EXPECT_NO_THROW(Functions1::CheckAlphabet()) << alphabet;
        } else {
            EXPECT_THROW(Functions1::CheckAlphabet(), FatalError) << alphabet;
        }
    }
}

TEST(PromoAnswers, ADamagedOneIsAnErrorOrHoldsProperAmounts) {
    const std::string amounts = Amounts("30", "4000");
    // The fixed seed makes a failure repeatable.
    RandomStream random(7);
    int rejected = 0;
    for (int round = 0; round < Rounds(6000); ++round) {
        // Each of the three layers in turn, so that the damage also gets past the cipher.
        const std::string answer = round % 3 == 0   ? Mutated(Sealed(amounts), random)
                                   : round % 3 == 1 ? Sealed(Mutated(amounts, random))
                                                    : Sealed(Amounts("30", Mutated("  2000000000", random)));
        try {
            // An answer that holds no grant throws at value() and counts as rejected too.
            const promo::Grant grant = promo::ReadGrant(answer).value();
            ASSERT_EQ(grant.gold, 30) << answer;
            ASSERT_GE(grant.money, 0) << answer;
        } catch (const std::exception&) {
            ++rejected;
        }
    }
    // More than two thirds must be rejected, but not all: harmless damage, such as to the spaces
    // before the amount, still yields a grant, which shows that the checks on it really ran.
    EXPECT_GT(rejected, Rounds(4000));
    EXPECT_LT(rejected, Rounds(6000));
    // Extremely deep nesting must end in an exception and not exhaust the stack.
    EXPECT_ANY_THROW(promo::ReadGrant(std::string(200'000, '[')));
}

}  // namespace
}  // namespace dusk

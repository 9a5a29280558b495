/*
 * Tests the services that reach outside the game: web requests, remote settings, links and score
 * boards. Requests go to a small server on the same machine that echoes what it received, and
 * their answers arrive only while the host runs, so a test must send first and then step. The
 * common theme is bad input: an error has to come back as an answer, and earlier good data has to
 * survive it.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/core/Settings.h"
#include "platform/services/Desktop.h"
#include "platform/services/GameServices.h"
#include "platform/services/Http.h"
#include "platform/services/RemoteSettings.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace dusk {
namespace {

LoopbackServer::Response Echo(const LoopbackServer::Request& request) {
    if (request.path == "/missing") return {"", 404};
    // A body of 3 MiB, which the client is expected to refuse with an error.
    if (request.path == "/huge") return {std::string(3 << 20, 'x')};
    return {request.method + " " + request.Field("a")};
}

class ServicesTest : public EngineTest {
protected:
    HttpResponse Fetch(const std::string& url, const FormFields& fields = {}, const std::string& caFile = "") {
        std::vector<HttpResponse> answers;
        Http::Send(
            url, fields, [&](const HttpResponse& response) { answers.push_back(response); }, caFile);
        // The answer may not come from inside Send, even for an address that fails at once, so
        // callers can finish their own work first.
        EXPECT_TRUE(answers.empty());
        host.RunUntil([&] { return !answers.empty(); });
        // Runs on a little after the first answer so that a second one would be counted.
        host.Run(0.1f);
        EXPECT_EQ(answers.size(), 1) << url;
        return answers.at(0);
    }
};

TEST_F(ServicesTest, HttpAnswersOnceWhateverHappens) {
    const LoopbackServer server(Echo);
    EXPECT_EQ(Fetch(server.Url("/")).body, "GET ");
    // Fields turn the request into a POST. The plus, ampersand and Korean letter arrive intact
    // only if the form is encoded correctly.
    EXPECT_EQ(Fetch(server.Url("/"), {{"a", "1+1 & 한"}, {"b", ""}}).body, "POST 1+1 & 한");

    // This server is gone at the end of the statement, which leaves an address where nothing
    // listens.
    const std::string closedPort = LoopbackServer(Echo).Url("/");
    for (const std::string& url :
         {server.Url("/missing"), server.Url("/huge"), closedPort, std::string(), std::string("file:///etc/passwd")}) {
        EXPECT_NE(Fetch(url).error, "") << url;
    }
}

TEST_F(ServicesTest, HttpsChecksTheCertificate) {
    const LoopbackServer server(Echo, LoopbackServer::Security::tls);
    EXPECT_THAT(Fetch(server.Url("/")).error, testing::HasSubstr("certificate"));
    // The same server is accepted once its own authority file is given, so the refusal above was
    // about trust and not the connection.
    EXPECT_EQ(Fetch(server.Url("/"), {}, server.caFile()).body, "GET ");
}

TEST_F(ServicesTest, RemoteSettingsKeepTheirValuesThroughABadAnswer) {
    const LoopbackServer server([](const LoopbackServer::Request& request) -> LoopbackServer::Response {
        return {request.path == "/good" ? R"({"level": 7, "text": "hi", "odd": [1]})" : "[1, 2"};
    });
    int completions = 0;
    RemoteSettings::onCompleted = [&](bool, bool, int) { ++completions; };
    for (const std::string& url : {std::string(), server.Url("/good"), server.Url("/bad")}) {
        Settings::Merge({{"remoteSettingsUrl", url}});
        RemoteSettings::ForceUpdate();
        // Each round, even the one with no address, must report completion; the exchange resets
        // the count for the next.
        EXPECT_TRUE(host.RunUntil([&] { return std::exchange(completions, 0) == 1; }));
    }
    // The 7 came from the second round and outlived the broken third. A value of the wrong kind,
    // such as text asked for as a number, gives the caller's default.
    EXPECT_EQ(RemoteSettings::Int("level", 2), 7);
    EXPECT_EQ(RemoteSettings::Int("text", 2), 2);
    EXPECT_EQ(RemoteSettings::Text("odd", "default"), "default");
}

TEST_F(ServicesTest, OnlyWebLinksAreOpened) {
    // Only web addresses may reach the desktop; a text such as --help could be taken for an
    // option, and a line break makes even an https address unfit.
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "https://a.example/\nrm"}) {
        EXPECT_FALSE(Desktop::OpenLink(url)) << url;
    }
    EXPECT_TRUE(Desktop::OpenLink("https://a.example/privacy"));
}

TEST_F(ServicesTest, ABoardKeepsTheBestScoresOfASignedInPlayerAndSurvivesDamage) {
    std::string answers;
    const auto report = [&](int score) {
        GameServices::ReportScore(score, "board", [&](bool isTaken) { answers += isTaken ? 'y' : 'n'; });
        host.Step();
    };
    report(999);
    GameServices::SignIn({});
    host.Step();
    for (const int score : {10, 30, 30, 20}) report(score);
    // The first report came before signing in and is refused. The repeated 30 is taken too, but
    // the board lists it once.
    EXPECT_EQ(answers, "nyyyy");
    const auto scored = [](int score) { return testing::Field(&BoardEntry::score, score); };
    EXPECT_THAT(GameServices::Board("board"), testing::ElementsAre(scored(30), scored(20), scored(10)));

    // The next report finds the broken file, sets it aside under another name and starts a new
    // board, so only the 5 is left.
    Files::Write(sandbox / "services/leaderboards.json", "{broken");
    report(5);
    EXPECT_THAT(GameServices::Board("board"), testing::ElementsAre(scored(5)));
    EXPECT_EQ(Files::Read(sandbox / "services/leaderboards.json.damaged"), "{broken");
}

}  // namespace
}  // namespace dusk

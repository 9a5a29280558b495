/*
 * Redeems a promotional code and adds its grant to the player's purses. RequestPay checks the
 * code, disables the send button and posts the request; HandleAnswer enables the button again and
 * hands a proper grant to Redeem, which adds, saves, confirms to the server and announces. Post
 * gives a failure to send to the same callback as a reply, so callers handle both in one place.
 * m_code1 links the confirmation to the request, and must not change between the two.
 */
#include "menus/SendDataUI1.h"

#include "data/saves/SerialData1.h"
#include "data/text/LanguageData1.h"
#include "menus/NonPlayManager.h"
#include "menus/UIManager.h"
#include "platform/core/Settings.h"
#include "platform/core/Strings.h"
#include "platform/services/Desktop.h"
#include "platform/ui/TextField.h"
#include "shell/Audio1.h"
#include "shell/Http1.h"
#include "uikit/MessageManager.h"

namespace dusk {
namespace {

using UI1::PopupUI1;

constexpr const char* kPath = "/net_quillmark_game1/proc_code/ProcCode.php";
constexpr int kShortestCode = 5;  // characters

// Whatever keeps the request from leaving comes back as its error.
void Post(Http1& http, const promo::Request& request, const Callback<const HttpResponse&>& call) {
    const std::string host = Settings::Text("promo.host");
    if (host.empty()) return call({.error = LanguageData1::GetText("promo_no_server")});

    FormFields fields;
    // Settings that are missing or of the wrong type throw here. Only the building of the form is
    // inside the try, so an exception from the request or the callback is not mistaken for bad
    // settings.
    try {
        fields = promo::GetPostData(request);
    } catch (const std::exception& badSettings) {
        return call({.error = badSettings.what()});
    }
    http.Request("https://" + host + kPath, fields, call, Settings::Text("promo.caFile"));
}

int CountCharacters(const std::string& utf8) {
    // In UTF-8 each byte after the first of a character has the form 10xxxxxx and is skipped, so
    // an accented letter of two bytes counts once.
    return int(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

PersistentData::BasicSaveItems StoredRecord() {
    // Saved first, so that the record read back from the file matches the state of play at the
    // time of the request.
    PersistentData::SaveBasicData();
    SerialData1& files = *PersistentData::serialData;
    return files.DecFile<PersistentData::BasicSaveItems>(files.saveFileTable.basicData).value();
}

// Subtracts rather than adds, as purse + amount could itself overflow. ReadGrant lets through no
// negative amount, so the subtraction cannot. With a limit of 2147483647 and an amount of 100, a
// purse may hold up to 2147483547.
bool HasRoomFor(int purse, int amount) { return purse <= std::numeric_limits<int>::max() - amount; }

std::string GrantText(promo::Grant grant) {
    const std::string gold = FormatAmount(grant.gold);
    const std::string money = FormatAmount(grant.money);
    if (grant.money == 0) return LanguageData1::GetText("label_you_got_gold1", {gold});
    if (grant.gold == 0) return LanguageData1::GetText("label_you_got_money1", {money});
    return LanguageData1::GetText("label_you_got_gold1_money1", {gold, money});
}

}  // namespace

void SendDataUI1::Start() {
    m_http = object().Require<Http1>();
    m_btnSend->OnClick({this, &SendDataUI1::RequestPay});
    m_btnCancel->OnClick({this, &SendDataUI1::Close});
}

void SendDataUI1::Close() const {
    // By the time the popup is closed another menu may be the open one, and that must stay.
    if (UIManager::m_OpenedMenu == &object()) UIManager::CloseMenu1();
}

void SendDataUI1::RequestConnect(Http1& http, const Callback<const std::string&>& call) {
    Post(http, {.mode1 = "request_connect"}, [call](const HttpResponse& response) {
        if (!response.error.empty()) return Err_message(response.error);
        call(promo::ReadVerdict(response.body));
    });
}

void SendDataUI1::RequestPay() {
    // Emptied before the check, so a code that is too short does not leave the previous one
    // behind.
    m_code1.clear();
    const std::string code = Trim(m_inputCode1->text);
    if (CountCharacters(code) < kShortestCode) return WrongCode_message();
    m_code1 = code;

    const SData1 request{.gpId = GPGSManager::userName(),
                         .uuid = Desktop::DeviceId(),
                         .code1 = code,
                         .mode1 = "request_pay",
                         .basicData = StoredRecord()};
    // This has to come before Post, which can call HandleAnswer at once when there is no host.
    // Disabled afterwards, the button would stay off.
    m_btnSend->set_isEnabled(false);  // until it is confirmed, the server would pay the same code again
    Post(*m_http, request, {this, &SendDataUI1::HandleAnswer});
}

void SendDataUI1::HandleAnswer(const HttpResponse& response) {
    m_btnSend->set_isEnabled(true);
    if (!response.error.empty()) return Err_message(response.error);
    try {
        const auto grant = promo::ReadGrant(response.body);
        // No grant means that the server refused the code, while an answer that cannot be read
        // throws and ends in the general error.
        grant ? Redeem(*grant) : WrongCode_message();
    } catch (const std::exception&) {
        Err_message("");
    }
}

void SendDataUI1::Redeem(promo::Grant grant) {
    // Both purses are tested before either changes, so a grant is taken whole or not at all.
    // Turned down here, the code is also left unconfirmed.
    if (!HasRoomFor(PersistentData::gold, grant.gold) || !HasRoomFor(PersistentData::money, grant.money)) {
        return Err_message("");
    }
    PersistentData::gold += grant.gold;
    PersistentData::money += grant.money;
    // Saved before ConfirmPaid, so that the server is told only after the save has been called
    // for.
    PersistentData::SaveBasicData();
    m_inputCode1->text.clear();
    ConfirmPaid();
    // A grant of 0 and 0 is confirmed without a popup.
    if (grant.gold > 0 || grant.money > 0) Announce(grant);
}

void SendDataUI1::Announce(promo::Grant grant) {
    Audio1::PlayProgressBuy1();
    const PopupUI1::OnResult onClose(this, [this](PopupUI1::ResultEnum) { Close(); });
    MessageManager::popup1().ShowPopup(GrantText(grant), PopupUI1::ButtonTypeEnum::close, onClose);
}

// Through the scene's manager, since the overlay is about to close.
void SendDataUI1::ConfirmPaid() { Post(*NonPlayManager::m_mainHttp, {.code1 = m_code1, .mode1 = "confirm_paid"}, {}); }

void SendDataUI1::WrongCode_message() {
    MessageManager::popup1().ShowPopup("label_wrong_code", PopupUI1::ButtonTypeEnum::close);
}

void SendDataUI1::Err_message(const std::string& err) {
    // An empty err leaves the general text alone, without the blank line.
    const std::string message = LanguageData1::GetText("label_err1") + (err.empty() ? "" : "\n\n" + err);
    MessageManager::popup1().ShowPopup(message, PopupUI1::ButtonTypeEnum::close);
}

}  // namespace dusk

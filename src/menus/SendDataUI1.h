#pragma once

#include "menus/PromoMessages.h"
#include "uikit/ButtonBasic1.h"

namespace dusk {

class Http1;
class TextField;

// The overlay that redeems promotional codes. Its object also carries an Http1.
class SendDataUI1 : public Component {
public:
    using SData1 = promo::Request;

    static inline std::string m_code1;  // the last code sent

    Ref<UI1::ButtonBasic1> m_btnSend, m_btnCancel;
    Ref<TextField> m_inputCode1;

    // Asks whether codes are taken. The call gets the server's word, "1" for yes; a failure shows a popup instead.
    static void RequestConnect(Http1& http, const Callback<const std::string&>& call);
    void RequestPay();
    static void ConfirmPaid();

    static void WrongCode_message();
    static void Err_message(const std::string& err);

    void Enable() override { m_btnSend->set_isEnabled(true); }
    void Start() override;

private:
    void HandleAnswer(const HttpResponse& response);
    void Redeem(promo::Grant grant);
    void Announce(promo::Grant grant);
    void Close() const;

    Ref<Http1> m_http;
};

}  // namespace dusk

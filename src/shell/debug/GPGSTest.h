#pragma once

#include <deque>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "shell/AdManager1.h"

namespace dusk {

// A button for each platform service, and a panel of what they answer. The buttons are found by name below its object,
// which also carries an Http1.
class GPGSTest : public Component {
public:
    Ref<Label> m_log;
    Ref<Label> m_deviceId;
    Ref<Picture> m_userImage;
    ImagePtr m_shareImage;

    void Start() override;

private:
    void Bind(std::string_view button, std::function<void()> action);
    void Print(const std::string& message);
    void ReadRemoteSettings();
    Routine ProcLogin();
    void Login();
    void ShowAdvert(AdManager1::PlacementEnum placement);
    void ReportScore(int score);
    void SavePicture();
    void FetchPrivacyPage();

    std::deque<std::string> lines_;
    std::string privacyUrl_;
};

}  // namespace dusk

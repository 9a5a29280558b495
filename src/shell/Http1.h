#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Http.h"

namespace dusk {

class Http1 : public Component {
public:
    // A form POST when there are fields, otherwise a GET. The call comes once, on failure too, unless this object is
    // hidden first. caFile names other certificate authorities than the system's.
    void Request(const std::string& url, const FormFields& data, Callback<const HttpResponse&> call,
                 const std::string& caFile = "");

private:
    static Routine ProcRequest(std::string url, FormFields data, Callback<const HttpResponse&> call,
                               std::string caFile);
};

}  // namespace dusk

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace adapters {

// Opens web pages in the system browser.
class IWebBrowser {
public:
    virtual ~IWebBrowser() = default;
    // False, with a warning, for anything but a plain http or https address.
    virtual bool OpenUrl(std::string_view url) = 0;
};

// An absolute http:// or https:// address with a host and no spaces or control characters.
bool IsWebAddress(std::string_view url);

// Headless and desktop: logs the address instead of starting a browser.
class LocalWebBrowser : public IWebBrowser {
public:
    bool OpenUrl(std::string_view url) override;
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace adapters

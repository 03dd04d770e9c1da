#pragma once
#include <string>

namespace Jexora {

enum class EAdPosition { Top = 0, Bottom = 1 };

/// An advert-banner back end; nothing in the engine installs one.
class IAdInterface {
public:
    virtual ~IAdInterface() = default;
    virtual void CreateBanner(const std::string& localName, const std::string& adID, EAdPosition adPosition) = 0;
    virtual void ShowBanner(const std::string& localName) = 0;
    virtual void HideBanner(const std::string& localName) = 0;
};

}  // namespace Jexora

/*
 * Thin helpers over the platform's clock, network state and links.
 */
#include "engine/formats/TimeTexts.h"
#include "engine/platform/Device.h"
#include "engine/platform/Links.h"
#include "engine/platform/Web.h"
#include "foundation/utils/Utils.h"

namespace Wenmoor::GameUtils::Utils {

std::int64_t TimeStamp() {
  // Floors to whole seconds, so the fraction is dropped.
  return std::chrono::floor<std::chrono::seconds>(Clock::UtcNow()).time_since_epoch().count();
}
std::string TimeStampString() { return TimeTexts::FormatDate(Clock::UtcNow(), "yyyyMMddHHmmssfff"); }

bool HasInternetAvailable() { return Device::IsEditor() || Web::IsReachable(); }

void SendEmail(std::string_view emailAddress, std::string_view subject) {
  // The subject is escaped because a blank, "&" or "#" in it would otherwise break the link; the
  // address goes in as given.
  Links::Open(fmt::format("mailto:{}?subject={}", emailAddress, URLEscape(subject)));
}

std::string URLEscape(std::string_view value) { return Web::Escape(value); }

}  // namespace Wenmoor::GameUtils::Utils

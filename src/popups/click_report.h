#pragma once
// The click report of the cross-promotion banners in the play-time reward and come-back gold
// popups: one fire-and-forget GET to the logging service, then the promoted game's store
// page. The logging address, the application word, the promoted game's word and its store
// address are installation settings; an empty logging address sends nothing.
#include <string>
#include <string_view>

namespace popups {

// Percent-encoding of a query value: letters, digits and "-._~" stay, every other byte
// becomes %XX.
std::string PercentEncode(std::string_view value);

// base + "logger/event?appName=..&deviceId={id}&osType={and}&label=banner_<word>", the
// values encoded (the braces around the id and the OS stay); "" when base is empty.
std::string BannerClickAddress(const std::string& base, std::string_view appName, std::string_view uniqueId,
                               std::string_view word);

// Sends the report for the current player and opens the promoted game's store page.
void SendBannerClick();

}  // namespace popups

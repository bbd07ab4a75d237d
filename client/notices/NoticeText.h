// How the notice windows turn the service's texts into what they show and open. Plain functions; any thread.
#pragma once

#include <string>
#include <string_view>

// Markup for a notice's body in which every web address is a link that shows the address, or its first 300
// characters and "..." when it is longer.
std::string LinkifyNoticeText(std::string_view text);

// A long title breaks after its ninth character.
std::string SplitPopupTitle(std::string_view title);

// Markup for a message's body. In "收到" followed by two characters, a number and "条", the number stands out.
std::string HighlightMessageCount(std::string_view content);

// An activity's page, told who the user is, but not the session, when it lies on one of the service's hosts; any other
// is left as it is. It opens in the user's browser, whose command line every program can read.
std::string InfoCenterLink(const std::string& link);

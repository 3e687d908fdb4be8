#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tembarol::account {

/// The day's comment of a horoscope page: the second paragraph of its block `<div
/// class="horoscope-detail-tab-content">`, without tags or named entities, "&nbsp;" as a blank, trimmed. Nothing when
/// the page has no such block or fewer than two paragraphs in it. Takes time in proportion to the page's length,
/// whatever the page holds.
std::optional<std::string> horoscopeComment(std::string_view html);

}  // namespace tembarol::account

/*
 * Builds the list of players and its rows, and keeps the empty state and the badges up to date.
 * The functions share no variables; they meet through object names, so "Empty" and "Letter" must
 * stay the same where they are made and where they are looked up.
 */
#include "account/social/people_list.h"

#include "core/text.h"
#include "look/look.h"

namespace tembarol::account {

using namespace look;

namespace {

constexpr Color badgeColors[] = {palette::violet, palette::pink, palette::sky, palette::green, palette::orange};

/// The first letter, whole even when it takes several bytes.
std::string initialOf(std::string_view name) {
    std::string_view rest = text::trim(name);
    // A name that is blank after trimming gives "?", so a badge is not left without a sign.
    return rest.empty() ? "?" : text::upper(text::encode(text::popCodePoint(rest)));
}

}  // namespace

ui::Widget peopleList(ui::Widget canvas, float top, std::string_view emptyIcon, std::string emptyText) {
    const ui::Widget frame = card(canvas, "Panel").sides(margin).top(top).bottom(margin + 30).padding(24);
    const ui::Widget list = frame.scrollView("Liste").content().column(18).padding(8, 8);
    const ui::Widget empty = list.group("Empty").fitHeight().column(24, Align::Centre).padding(40, 80);
    icon(empty, "Icon", emptyIcon, palette::lilac).size(180);
    empty.label("Text", std::move(emptyText), type::body.colored(palette::muted)).fitHeight();
    return list;
}

ui::Widget personBadge(ui::Widget row) {
    const ui::Widget badge = row.panel("Badge", surface::flat(badgeColors[0])).size(100);
    badge.label("Letter", "", type::lightHeading.oneLine());
    return badge;
}

void showPerson(ui::Widget badge, std::string_view name) {
    // The hash picks one of the five colours: a hash of 12 gives 12 % 5 = 2, sky. `std::hash`
    // promises equal results only within one run of the program, so the colour is not fit to be
    // stored.
    badge.setColor(badgeColors[std::hash<std::string_view>{}(name) % std::size(badgeColors)]);
    badge.find("Letter").setText(initialOf(text::shownName(name)));
}

ui::Widget personRow(ui::Widget list, std::string_view name, std::string_view id) {
    const ui::Widget row =
        list.panel("Row" + std::string(id), surface::well).height(150).row(24, Align::Start).padding(24, 0);
    showPerson(personBadge(row), name);
    row.label("Name", text::shownName(name), type::heading.left().oneLine()).weight(1);
    row.group("Actions").width(260).row(16, Align::End);
    return row;
}

void showWhenEmpty(ui::Widget list) {
    // The empty-state group is itself a child of the list, so a count of 1 means no rows; with two
    // rows it is 3 and the group hides.
    list.find("Empty").show(list.object().children().size() <= 1);
}

}  // namespace tembarol::account

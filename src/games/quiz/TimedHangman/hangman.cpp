/*
 * Supplies what is particular to the hangman: a random word from a category file, and a drawing
 * that grows with each miss. prepare() hides the parts and stores them in drawing order, which
 * onMiss() relies on to show the right one.
 */
#include "games/quiz/TimedHangman/hangman.h"

#include "core/log.h"
#include "core/random.h"
#include "look/look.h"
#include "platform/platform.h"
#include "shell/kept_objects.h"
#include "shell/text/content_text.h"

namespace tembarol::hangman {

// A line in brackets opens a category, "[Fruit]" giving the label "Fruit", and the lines after it
// are its words. Words before the first heading are dropped, as are categories left without words,
// so a random word can be drawn from any category returned.
std::vector<Category> readCategories(const Platform& platform) {
    std::vector<Category> categories;
    const Fields lines = contentLines(platform, "games/TimedHangman/words.txt");
    for (const std::string& line : lines.all()) {
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with('[') && line.ends_with(']'))
            categories.push_back({line.substr(1, line.size() - 2), {}});
        else if (!categories.empty())
            categories.back().words.push_back(line);
    }
    std::erase_if(categories, [](const Category& category) { return category.words.empty(); });
    return categories;
}

void TimedHangmanGame::prepare(ui::Widget canvas) {
    for (std::size_t part = 0; part < parts.size(); ++part) drawing_[part] = canvas.find(parts[part]).hide();
}

void TimedHangmanGame::chooseWord() {
    const std::vector<Category> categories = readCategories(platform());
    if (categories.empty()) {
        log::error("The hangman has no words.");
        loadMainMenu(*this);
        return;
    }
    const Category& category = RandomElement(categories, random());
    // `this->` is needed because the local `category` hides the method of that name.
    this->category().setText(category.label);
    setWord(RandomElement(category.words, random()));
}

void TimedHangmanGame::onMiss(int misses) {
    // Misses count from 1 and the parts from 0, so the first miss shows `drawing_[0]`.
    if (misses < 1 || misses > static_cast<int>(parts.size())) return;
    const ui::Widget part = drawing_[misses - 1];
    part.show();
    tween::punch(part.object(), 0.1f);
    if (misses == static_cast<int>(parts.size())) look::flash(scene());
}

}  // namespace tembarol::hangman

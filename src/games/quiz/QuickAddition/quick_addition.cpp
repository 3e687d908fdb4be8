/*
 * Runs rounds of adding tapped numbers up to a target. sorucek() draws the four numbers and a
 * target, and ekle() adds each tap to the running sum. Reaching the target starts yenioyun(),
 * which lights a star and then either wins the round or draws the next target; overshooting starts
 * sifirla(), which clears the attempt. Both pauses keep block_ shown from the deciding tap until
 * they finish, and clearAttempt() resets the sum, its text and the addend counter together.
 */
#include "games/quiz/QuickAddition/quick_addition.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "shell/kept_objects.h"
#include "shell/player_file.h"

namespace tembarol::quick_addition {

void QuickAdditionGame::onStart() {
    const ui::Widget canvas(scene().find("Canvas"));
    for (int n = 0; n < 4; ++n) {
        buttons_[n] = canvas.find("buton" + std::to_string(n + 1));
        // Reads cevap at the time of the tap, so this one handler stays right after every new
        // draw.
        buttons_[n].onClick(*this, [this, n] { ekle(cevap[n]); });
    }
    for (int n = 0; n < 5; ++n) stars_[n] = canvas.find("yildiz" + std::to_string(n + 1) + "/yildiz").hide();
    target_ = canvas.find("otosayi");
    sumLine_ = canvas.find("yazilan");
    cross_ = canvas.find("carpi").hide();
    tick_ = canvas.find("okey").hide();
    block_ = canvas.find("block").hide();
    canvas.find("geri").onClick(*this, &QuickAdditionGame::geriDon);
    findWidgets(canvas, block_);

    sorucek();
    // This game counts its plays offline too.
    frame_->setPlaying(true);
    PlayerFile(platform()).change([](PlayerData& player) { player.count(&PlayerData::toplai); });
}

void QuickAdditionGame::sorucek() {
    // Four equal numbers could never make a target of two different values: they are drawn again.
    do {
        for (int& number : cevap) number = random().between(lowestNumber, highestNumber);
    } while (std::ranges::count(cevap, cevap[0]) == 4);
    // Picks may repeat a number, so a button can be needed more than once. The loop can always
    // end: even 2, 2, 2, 3 allows five threes and a two, which make 17. The largest possible sum
    // is 6 * 14 = 84.
    for (;;) {
        const int picks = random().between(4, 6);
        std::vector<int> picked;
        for (int pick = 0; pick < picks; ++pick) picked.push_back(RandomElement(cevap, random()));
        int sum = 0;
        for (const int number : picked) sum += number;
        // True when the picks hold at least two different values.
        const bool mixed = std::ranges::count(picked, picked[0]) < picks;
        if (mixed && sum >= lowestTarget && sum <= highestTarget) {
            sayi = sum;
            break;
        }
    }
    target_.setText(std::to_string(sayi));
    tween::popIn(target_.object());
    for (int n = 0; n < 4; ++n) {
        buttons_[n].find("sayi").setText(std::to_string(cevap[n]));
        tween::popIn(buttons_[n].object(), 0.05f * n);
    }
}

// For target 20, the taps 5, 8 and 7 show "5", "5+8=13" and "5+8+7=20". The lowest target, 15, is
// above the highest number, 14, so a first tap always takes the middle branch, and the other two
// find cevapkayit_ filled already.
void QuickAdditionGame::ekle(int n) {
    topla += n;
    tween::punch(sumLine_.object(), 0.1f);
    if (topla == sayi) {
        block_.show();
        sumLine_.setText(cevapkayit_ + "+" + std::to_string(n) + "=" + std::to_string(topla));
        // Counted before the pause starts, because onTimeUp() reads it and may run during that
        // pause.
        ++dogrusayisi;
        run(yenioyun());
    } else if (topla < sayi) {
        playSound(*this, "click");
        if (kackontrol_ == 1) {
            cevapkayit_ = std::to_string(n);
            sumLine_.setText(cevapkayit_);
        } else {
            cevapkayit_ += "+" + std::to_string(n);
            sumLine_.setText(cevapkayit_ + "=" + std::to_string(topla));
        }
        ++kackontrol_;
    } else {
        block_.show();
        sumLine_.setText(cevapkayit_ + "+" + std::to_string(n) + "=" + std::to_string(topla));
        run(sifirla());
    }
}

void QuickAdditionGame::clearAttempt() {
    topla = 0;
    cevapkayit_.clear();
    sumLine_.setText("");
    kackontrol_ = 1;
}

Sequence QuickAdditionGame::yenioyun() {
    co_await seconds(0.3f);
    tick_.show();
    playSound(*this, "correct");
    // The first target lights index 0. The limit of 5 keeps the index inside stars_ should
    // targetsToWin be raised beyond the number of stars.
    const ui::Widget star = stars_.at(std::min(dogrusayisi, 5) - 1);
    star.show();
    look::sparkle(scene(), Vec2(star.object().worldPosition()), look::palette::gold, 1.2f);
    look::floatText(scene(), Vec2(tick_.object().worldPosition()), "+1");
    co_await seconds(1.5f);
    // On the winning target the block stays up and no new numbers are drawn.
    if (dogrusayisi == targetsToWin) {
        endRound(true);
        co_return;
    }
    tick_.hide();
    block_.hide();
    clearAttempt();
    sorucek();
}

// An overshoot costs the attempt and the pause: the numbers, the target and the stars stay as they
// were.
Sequence QuickAdditionGame::sifirla() {
    co_await seconds(0.3f);
    cross_.show();
    playSound(*this, "wrong");
    look::flash(scene(), look::palette::red.withAlpha(0.35f));
    tween::shake(sumLine_.object(), 24);
    co_await seconds(1);
    cross_.hide();
    block_.hide();
    clearAttempt();
}

void QuickAdditionGame::onTimeUp() {
    // A third target reached in time wins, even when the clock runs out in the pause that follows it.
    if (dogrusayisi < targetsToWin) endRound(false);
}

}  // namespace tembarol::quick_addition

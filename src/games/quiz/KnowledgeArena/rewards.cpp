// The arena's own reward steps: its counters, its ladder points with the 2000-point bundle, and its five tasks.

#include "games/quiz/KnowledgeArena/arena.h"
#include "shell/bundle.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/request.h"
#include "shell/player_file.h"

namespace tembarol::arena {
namespace {

/// Right-answer tasks, in the order in which they are asked.
constexpr std::array<std::string_view, 3> rightAnswerTasks{"soru250", "soru500", "soru1000"};

}  // namespace

void oyun::DosyaIceriginiDegistir(int deger) {
    const PlayerFile file(platform());
    std::optional<PlayerData> player = file.read();
    if (!player) return;
    const Counter counter = deger == 25 ? &PlayerData::bilgii : deger == 13 ? &PlayerData::bilgik : &PlayerData::bilgiy;
    const bool result = deger >= 1 && deger <= 13;
    if (result) puan = ladderPoints(deger, player->os);
    if (deger == 13) settings().add(key::gunlukGorev);
    // The ladder points and the bonus only decide whether a bundle is due; they never enter `jpuan`.
    const int total = saturatingSum(saturatingSum(player->jpuan, result ? puan : 0), dailyBonus(settings(), *player));
    kept<DontDestroy2>(*this).puani = total;
    if (!online(*this)) return;
    if (total >= arenaBundlePoints) {
        run(puanona());
        return;
    }
    player->count(counter);
    if (result) increase(player->bespuanSkor, 20);
    file.write(*player);
}

Sequence oyun::puanona() {
    const Pending<Reply> reply = bankBundle(*this, Bundle::GameWithToken);
    widgets.bekle2.hide();
    const Reply answered = co_await reply;
    if (answered.says("0")) widgets.dikkat.show();
}

Sequence oyun::taskStep(DailyTask task) {
    const std::optional<PlayerData> player = PlayerFile(platform()).read();
    if (!player || (*player).*task.done == 1) co_return;
    if ((*player).*task.count + 1 != task.goal) {
        PlayerFile(platform()).change([&](PlayerData& fresh) { increase(fresh.*task.count); });
        co_return;
    }
    co_await completeTask(task);
}

Sequence oyun::completeTask(DailyTask task) {
    ++openRequests_;
    widgets.bekle2.show();
    const Reply reply = co_await request(*this, Server::Main, "t1a2/gorev2.php")
                            .with("id", userId(*this))
                            .with("gorev", task.key)
                            .send();
    // The overlay goes when the request ends, whatever it brought.
    if (--openRequests_ == 0) widgets.bekle2.hide();
    // Read at once by a step that awaits this one, before any other sequence resumes.
    taskAnswered_ = !reply.body().empty();
    const bool rewarded = reply.says("1");
    if (!rewarded && !reply.says("2")) co_return;
    // Read again: other steps may have written the file while the request was out.
    PlayerFile(platform()).change([&](PlayerData& fresh) {
        fresh.*task.done = 1;
        if (rewarded) increase(fresh.oj);
    });
}

Sequence oyun::soruartir(int gelendeger) {
    const int answered = gelendeger - 1;
    if (answered <= 0) co_return;
    const std::optional<PlayerData> player = PlayerFile(platform()).read();
    if (!player) co_return;
    // The counts below their goals are written together once the last report is answered, so a round whose report
    // fails, or is still out when the screen goes, counts no right answers.
    std::vector<Counter> counted;
    for (const std::string_view key : rightAnswerTasks) {
        const DailyTask& task = dailyTask(key);
        if ((*player).*task.done == 1) continue;
        if ((*player).*task.count + answered < task.goal) {
            counted.push_back(task.count);
            continue;
        }
        co_await completeTask(task);
        // A request that brought nothing ends the step: this round's counts are not written.
        if (!taskAnswered_) co_return;
    }
    if (counted.empty()) co_return;
    PlayerFile(platform()).change([&](PlayerData& fresh) {
        for (const Counter count : counted) increase(fresh.*count, answered);
    });
}

}  // namespace tembarol::arena
